// What every window of this backend does with its FLTK widget, the main
// window's included: the element's event target, colour, enabled state,
// cursor, hover, mouse capture, font, focus and redrawing. Where a main
// window and a child differ (geometry, visibility, taking the focus), the
// main window (form_window.cpp) and the children (widget_window.h) each
// have their own.
// `Widget` carries a WidgetReport `Report`; a kind whose widget has more to
// do for a setting offers the step, and a kind without it does nothing
// more: ApplyBack(), ApplyFont(const FlFont&).
#pragma once

#include <FL/Fl.H>

#include <string_view>

#include "platform/fltk/colours.h"
#include "platform/shared/failure_relay.h"
#include "platform/fltk/fonts.h"
#include "platform/fltk/native_widget.h"
#include "platform/fltk/text_measure.h"
#include "platform/window.h"

namespace platform::fltk {

template <class Interface, class Widget>
class WindowBase : public Interface, public NativeWidget {
 public:
  WindowBase(const WindowBase&) = delete;
  WindowBase& operator=(const WindowBase&) = delete;
  // A child's widget leaves its parent as it goes.
  ~WindowBase() override { delete widget_; }

  void SetEvents(WindowEvents* events) override { widget_->Report.Events = events; }

  Colour BackColour() const override { return back_colour_; }

  void SetBackColour(Colour colour) override {
    back_colour_ = colour;
    widget_->color(ToFlColour(colour));
    if constexpr (requires { widget_->ApplyBack(); }) widget_->ApplyBack();
    widget_->redraw();
  }

  bool IsEnabled() const override { return widget_->active() != 0; }

  void SetEnabled(bool enabled) override {
    if (enabled) {
      widget_->activate();
    } else {
      widget_->deactivate();
    }
  }

  void SetCursor(int cursor_id) override { widget_->Report.CursorId = cursor_id; }
  void WatchMouseHover() override { widget_->Report.WatchHover = true; }
  void CaptureMouse() override { Fl::pushed(widget_); }

  void ReleaseMouse() override {
    if (Fl::pushed() == widget_) Fl::pushed(nullptr);
  }

  // A main window's title bar keeps the window manager's font; its font is
  // there for the children that take their parent's.
  FontSpec Font() const override { return font_; }

  void SetFont(const FontSpec& font) override {
    font_ = font;
    if constexpr (requires { widget_->ApplyFont(FlFont{}); }) {
      widget_->ApplyFont(DeviceFont(font));
      widget_->redraw();
    }
  }

  Size MeasureText(std::string_view text) const override { return MeasureInUnits(font_, text); }

  bool HasFocus() const override { return Fl::focus() == widget_; }
  void Invalidate() override { widget_->redraw(); }

  Fl_Widget& FlWidget() const override { return *widget_; }

 protected:
  // Takes the widget, which the kind has made hidden, as every window is.
  explicit WindowBase(Widget* widget) : widget_(widget) {}

  Widget& widget() const { return *widget_; }

  template <class Call>
  void Report(Call&& call) {
    if (widget_->Report.Events != nullptr) Deliver([&] { call(*widget_->Report.Events); });
  }

 private:
  Widget* widget_;
  Colour back_colour_ = 0;
  FontSpec font_;
};

}  // namespace platform::fltk
