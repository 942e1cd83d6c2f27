// A push button: the page's button, pressed by a click or by the space bar
// while it has the focus.
#include "platform/web/element.h"

namespace platform::web {

namespace {

class WebButton final : public ControlElementWindow<ButtonWindow> {
 public:
  WebButton(const Element& parent, std::string_view caption) : ControlElementWindow(kDomButton, &parent) {
    SetTabStop(true);
    ledcalc_dom_set_text(Id(), caption.data(), caption.size());
  }

  // A button draws its own face whatever edge it is given.
  void SetEdge(Edge) override {}

  void SetDefault(bool is_default) override {
    default_ = is_default;
    ApplyOptions();
  }

  void SetMultiline(bool multiline) override {
    multiline_ = multiline;
    ApplyOptions();
  }

 private:
  void ApplyOptions() { ledcalc_dom_set_button_options(Id(), default_ ? 1 : 0, multiline_ ? 1 : 0); }

  bool default_ = false;
  bool multiline_ = false;
};

}  // namespace

}  // namespace platform::web

namespace platform {

std::unique_ptr<ButtonWindow> CreateButton(Window& parent, std::string_view caption) {
  return std::make_unique<web::WebButton>(dynamic_cast<const web::Element&>(parent), caption);
}

}  // namespace platform
