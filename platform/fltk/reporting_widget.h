// The part that every child widget shares: it tells its element what
// happens (keys, mouse, focus) and keeps FLTK's own keyboard habits out of
// the window. FLTK moves the focus with Tab, arrows and an unclaimed Enter,
// and closes the window on Escape; the program's own Tab navigation lives
// in its elements, so here every key stays with the widget that has the
// focus and never travels on to the window's navigation or shortcuts.
#pragma once

#include <FL/Fl.H>
#include <FL/Fl_Widget.H>

#include <utility>

#include "platform/window.h"

namespace platform::fltk {

struct WidgetReport {
  WindowEvents* Events = nullptr;  // not owned
  int CursorId = 0;
  bool WatchHover = false;
  bool FocusReported = false;
};

// Whether the element consumed the key of a keyboard event (key down with
// the character that it types, or key up).
bool ElementTakesKey(WindowEvents* events, int event);
// Mouse happenings of `event` for the element; `widget` gets the cursor.
void ReportMouse(Fl_Widget& widget, WidgetReport& report, int event);
// Keeps an unclaimed Enter for the window's default button, if it has one.
void OfferToDefaultButton(Fl_Widget& widget);
void DeliverFocusChange(WindowEvents& events, bool gained);
// The mouse handling of a static text or picture: a left press is a click
// (reported as the button goes down, as a static control does), and the
// other mouse events stay with the widget.
int HandleClicksOnly(const WidgetReport& report, int event);

template <class Base>
class ReportingWidget : public Base {
 public:
  template <class... Arguments>
  explicit ReportingWidget(Arguments&&... arguments) : Base(std::forward<Arguments>(arguments)...) {}

  WidgetReport Report;

  int handle(int event) override {
    if ((event == FL_KEYBOARD || event == FL_KEYUP) && ElementTakesKey(Report.Events, event)) return 1;
    ReportMouse(*this, Report, event);
    const int handled = OwnHandle(event);
    switch (event) {
      case FL_FOCUS:
        if (handled) ReportFocusGained();
        return handled;
      case FL_UNFOCUS:
        ReportFocusLost();
        return handled;
      case FL_KEYBOARD:
        if (!handled && Fl::event_key() == FL_Enter) OfferToDefaultButton(*this);
        return 1;
      case FL_KEYUP:
        return 1;
      default:
        return handled;
    }
  }

 protected:
  virtual int OwnHandle(int event) { return Base::handle(event); }

 private:
  // The widget becomes FLTK's focus before the gain is reported, so that
  // the widget that had the focus hears of its loss first, as on Windows.
  void ReportFocusGained() {
    Fl::focus(this);
    if (Report.FocusReported) return;
    Report.FocusReported = true;
    if (Report.Events != nullptr) DeliverFocusChange(*Report.Events, true);
  }

  void ReportFocusLost() {
    if (!Report.FocusReported) return;
    Report.FocusReported = false;
    if (Report.Events != nullptr) DeliverFocusChange(*Report.Events, false);
  }
};

}  // namespace platform::fltk
