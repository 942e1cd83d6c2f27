/*
 * Turns FLTK's current event into calls on a widget's WindowEvents, with keys, buttons and wheel
 * steps put into Windows terms. The calls pass through the failure relay's Deliver, or
 * DeliverAnswer where the element's answer decides whether the key is used up. A widget without
 * events reports nothing, but its cursor still changes and its clicks are still taken.
 */
#include "platform/fltk/reporting_widget.h"

#include <FL/Fl_Window.H>

#include <string>

#include "platform/fltk/cursors.h"
#include "platform/shared/failure_relay.h"
#include "platform/fltk/form_widget.h"
#include "platform/fltk/key_codes.h"
#include "platform/fltk/text_encoding.h"

namespace platform::fltk {

namespace {

constexpr int kWheelNotch = 120;
constexpr char kDeleteCharacter = 0x7F;  // Windows types no character for Delete

// The one Windows-1251 character that the key types, if it types one.
bool TypedCharacter(char& character) {
  if (Fl::event_length() == 0) return false;
  const std::string typed = Utf8ToCp1251(std::string_view(Fl::event_text(), Fl::event_length()));
  // Windows-1251 has one byte per character, so any other size means that the key typed several
  // characters or none.
  if (typed.size() != 1 || typed[0] == kDeleteCharacter) return false;
  character = typed[0];
  return true;
}

MouseButton ButtonOf(int fltk_button) {
  switch (fltk_button) {
    case FL_RIGHT_MOUSE: return MouseButton::Right;
    case FL_MIDDLE_MOUSE: return MouseButton::Middle;
    default: return MouseButton::Left;
  }
}

// 0 left alone, 1 right alone, 2 middle alone, 255 anything else.
int ButtonState(int fltk_state) {
  // The whole button mask is compared, so left and right held together give 255, and so does no
  // button at all.
  switch (fltk_state & FL_BUTTONS) {
    case FL_BUTTON1: return 0;
    case FL_BUTTON3: return 1;
    case FL_BUTTON2: return 2;
    default: return 255;
  }
}

}  // namespace

// True means that the key is used up. A key press is offered first as a key and then, if the
// element declines it, as the character that it types; a release has no second step.
bool ElementTakesKey(WindowEvents* events, int event) {
  if (events == nullptr) return false;
  const int key = VirtualKeyOf(Fl::event_key());
  const Modifiers modifiers = ModifiersOf(Fl::event_state());
  // Once a failure is pending every key is swallowed: nothing more may run.
  if (event == FL_KEYUP) return DeliverAnswer([&] { return events->OnKeyUp(key, modifiers); }, true);
  if (DeliverAnswer([&] { return events->OnKeyDown(key, modifiers); }, true)) return true;
  char character = 0;
  if (!TypedCharacter(character)) return false;
  return DeliverAnswer([&] { return events->OnKeyChar(character); }, true);
}

void ReportMouse(Fl_Widget& widget, WidgetReport& report, int event) {
  WindowEvents* events = report.Events;
  switch (event) {
    case FL_PUSH:
      if (events == nullptr) return;
      // event_clicks() is 0 for a single press and counts up with quick repeats, so the second
      // press of a double click is reported as a double click instead of a press, and a quick
      // third one is too.
      if (Fl::event_clicks() > 0) {
        Deliver([&] { events->OnMouseDoubleClick(ButtonOf(Fl::event_button())); });
      } else {
        Deliver([&] { events->OnMousePress(ButtonOf(Fl::event_button())); });
      }
      return;
    case FL_RELEASE:
      if (events != nullptr) Deliver([&] { events->OnMouseRelease(ButtonOf(Fl::event_button())); });
      return;
    case FL_MOVE:
    case FL_DRAG:
      if (events != nullptr) Deliver([&] { events->OnMouseMove(ButtonState(Fl::event_state())); });
      return;
    case FL_MOUSEWHEEL:
      if (events != nullptr && Fl::event_dy() != 0) {
        // FLTK counts downward turns as positive, Windows upward ones: one step up is -1 here and
        // is reported as 120.
        Deliver([&] { events->OnMouseWheel(-Fl::event_dy() * kWheelNotch); });
      }
      return;
    case FL_ENTER:
      // The cursor belongs to the whole window, not to the widget, so it is set on entering and
      // must be put back on leaving.
      if (report.CursorId != 0 && widget.window() != nullptr) widget.window()->cursor(CursorOf(report.CursorId));
      if (events != nullptr && report.WatchHover) Deliver([&] { events->OnMouseEnter(); });
      return;
    case FL_LEAVE:
      if (report.CursorId != 0 && widget.window() != nullptr) widget.window()->cursor(FL_CURSOR_DEFAULT);
      if (events != nullptr && report.WatchHover) Deliver([&] { events->OnMouseLeave(); });
      return;
    default:
      return;
  }
}

// Does nothing when the window directly around the widget is not a form.
void OfferToDefaultButton(Fl_Widget& widget) {
  if (auto* form = dynamic_cast<FormWidget*>(widget.window())) form->PressDefaultButton();
}

void DeliverFocusChange(WindowEvents& events, bool gained) {
  if (gained) {
    Deliver([&] { events.OnFocusGained(); });
  } else {
    Deliver([&] { events.OnFocusLost(); });
  }
}

// Only a left press is reported, and on the press, not the release. The other mouse events are
// still answered with 1: FLTK sends drags and the release to the widget that took the push, and
// moves to the one that took the enter.
int HandleClicksOnly(const WidgetReport& report, int event) {
  switch (event) {
    case FL_PUSH:
      if (Fl::event_button() == FL_LEFT_MOUSE && report.Events != nullptr) {
        Deliver([&] { report.Events->OnClicked(); });
      }
      return 1;
    case FL_ENTER:
    case FL_LEAVE:
    case FL_MOVE:
    case FL_DRAG:
    case FL_RELEASE:
      return 1;
    default:
      return 0;
  }
}

}  // namespace platform::fltk
