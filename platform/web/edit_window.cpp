// A single-line text box: the page's text input.
#include "platform/web/element.h"
#include "platform/web/page_bytes.h"

namespace platform::web {

namespace {

// The text and selection live in the page and are asked for on each call; only the four options
// are kept here, because the page takes them together.
class WebEdit final : public ControlElementWindow<EditWindow> {
 public:
  explicit WebEdit(const Element& parent) : ControlElementWindow(kDomEdit, &parent) { SetTabStop(true); }

  std::string Text() const override {
    int length = 0;
    char* text = ledcalc_dom_text(Id(), &length);
    return TakePageBytes(text, length);
  }

  // Every setting of the text is a change, as on Windows.
  void SetText(std::string_view text) override {
    // The page gets the text before the report, so a handler that reads Text() meets the new one.
    ledcalc_dom_set_text(Id(), text.data(), text.size());
    Report([](WindowEvents& events) { events.OnTextChanged(); });
  }

  int SelectionStart() const override { return ledcalc_dom_selection_start(Id()); }
  void SetSelection(int start, int end) override { ledcalc_dom_set_selection(Id(), start, end); }

  void SetJustification(Justification justification) override {
    justification_ = justification;
    ApplyOptions();
  }
  void SetReadOnly(bool read_only) override {
    read_only_ = read_only;
    ApplyOptions();
  }
  void SetPasswordMask(bool masked) override {
    masked_ = masked;
    ApplyOptions();
  }
  void SetTextLimit(int limit) override {
    limit_ = limit;
    ApplyOptions();
  }

 private:
  // Every option setter ends here and sends all four: SetReadOnly(true) followed by
  // SetTextLimit(10) sends 1, 0, 10 and the unchanged justification.
  void ApplyOptions() {
    ledcalc_dom_set_edit_options(Id(), read_only_ ? 1 : 0, masked_ ? 1 : 0, limit_,
                                 static_cast<int>(justification_));
  }

  // The constructor does not send these defaults; they first reach the page with the first option
  // set.
  Justification justification_ = Justification::Left;
  bool read_only_ = false;
  bool masked_ = false;
  int limit_ = 0;
};

}  // namespace

}  // namespace platform::web

namespace platform {

std::unique_ptr<EditWindow> CreateEdit(Window& parent) {
  // A parent that is not an element of this backend makes the cast throw std::bad_cast.
  return std::make_unique<web::WebEdit>(dynamic_cast<const web::Element&>(parent));
}

}  // namespace platform
