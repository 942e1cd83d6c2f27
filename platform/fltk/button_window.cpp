// A push button on FLTK's button: raised face, caption centred, pressed by
// a click or by the space bar while it has the focus.
#include <FL/Fl_Button.H>
#include "platform/fltk/fl_draw.h"

#include <string>

#include "platform/fltk/form_widget.h"
#include "platform/fltk/reporting_widget.h"
#include "platform/fltk/text_encoding.h"
#include "platform/fltk/widget_window.h"

namespace platform::fltk {

namespace {

// FLTK reads a caption that starts with "@" as a symbol; Windows shows it.
std::string PlainCaption(std::string_view cp1251) {
  std::string caption;
  for (const char c : Cp1251ToUtf8(cp1251)) {
    caption += c;
    if (c == '@') caption += '@';
  }
  return caption;
}

class ButtonWidget final : public ReportingWidget<Fl_Button> {
 public:
  ButtonWidget() : ReportingWidget<Fl_Button>(0, 0, 1, 1) {
    box(FL_UP_BOX);
    down_box(FL_DOWN_BOX);
    callback(&ButtonWidget::Pressed, this);
  }
  ~ButtonWidget() override { SetDefault(false); }

  // The pressed face keeps the button's own colour. A button draws its own
  // face whatever edge it is given.
  void ApplyBack() { selection_color(color()); }

  void ApplyFlatStyle() {
    box(FL_BORDER_BOX);
    down_box(FL_BORDER_BOX);
  }

  void ApplyFont(const FlFont& font) {
    labelfont(font.Face);
    labelsize(font.Size);
    labelcolor(font.Colour);
  }

  void SetDefault(bool is_default) {
    auto* form = dynamic_cast<FormWidget*>(window());
    if (form == nullptr) return;
    if (is_default) {
      form->DefaultButton = this;
    } else if (form->DefaultButton == this) {
      form->DefaultButton = nullptr;
    }
    redraw();
  }

 protected:
  void draw() override {
    Fl_Button::draw();
    // The default button's heavier frame.
    auto* form = dynamic_cast<FormWidget*>(window());
    if (form != nullptr && form->DefaultButton == this) {
      fl_color(FL_FOREGROUND_COLOR);
      fl_rect(x(), y(), w(), h());
    }
  }

 private:
  static void Pressed(Fl_Widget*, void* data) {
    auto& button = *static_cast<ButtonWidget*>(data);
    if (button.Report.Events != nullptr) Deliver([&] { button.Report.Events->OnClicked(); });
  }
};

class FltkButton final : public WidgetWindow<ButtonWindow, ButtonWidget> {
 public:
  FltkButton(Window& parent, std::string_view caption) : WidgetWindow(parent) {
    SetTabStop(true);
    widget().copy_label(PlainCaption(caption).c_str());
  }

  void SetDefault(bool is_default) override { widget().SetDefault(is_default); }

  void SetMultiline(bool multiline) override {
    widget().align(multiline ? FL_ALIGN_CENTER | FL_ALIGN_WRAP : FL_ALIGN_CENTER);
    widget().redraw();
  }
};

}  // namespace

}  // namespace platform::fltk

namespace platform {

std::unique_ptr<ButtonWindow> CreateButton(Window& parent, std::string_view caption) {
  return std::make_unique<fltk::FltkButton>(parent, caption);
}

}  // namespace platform
