// Static text: a positioned span whose lines the backend breaks itself, at
// blanks as a Windows static control does once it has a justification, so
// that the lines follow the same measurements as the label's size.
#include <string>
#include <vector>

#include "platform/shared/text_lines.h"
#include "platform/web/element.h"

namespace platform::web {

namespace {

class WebLabel final : public ControlElementWindow<LabelWindow> {
 public:
  explicit WebLabel(const Element& parent) : ControlElementWindow(kDomLabel, &parent) {}

  std::string Text() const override { return text_; }

  void SetText(std::string_view text) override {
    text_ = text;
    Layout();
  }

  void SetJustification(Justification justification) override {
    justification_ = justification;
    wraps_ = true;
    Layout();
  }

 protected:
  void Placed() override { Layout(); }

 private:
  void Layout() {
    const FontSpec font = Font();
    const int inner_width = bounds_.Width - 2 * EdgeWidth();
    const std::vector<std::string> lines =
        wraps_ ? BreakAtBlanks(text_, inner_width, [&](const std::string& line) { return MeasureInFont(font, line).Width; })
               : std::vector<std::string>{text_};
    std::string shown;
    for (const std::string& line : lines) {
      if (!shown.empty()) shown += '\n';
      shown += line;
    }
    ledcalc_dom_set_text(Id(), shown.data(), shown.size());
    ledcalc_dom_set_label_layout(Id(), static_cast<int>(justification_), MeasureInFont(font, "").Height);
  }

  std::string text_;
  Justification justification_ = Justification::Left;
  bool wraps_ = false;
};

}  // namespace

}  // namespace platform::web

namespace platform {

std::unique_ptr<LabelWindow> CreateLabel(Window& parent) {
  return std::make_unique<web::WebLabel>(dynamic_cast<const web::Element&>(parent));
}

}  // namespace platform
