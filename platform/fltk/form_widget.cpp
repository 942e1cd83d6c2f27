#include "platform/fltk/form_widget.h"

#include <FL/Fl.H>

#include "platform/fltk/device_scale.h"
#include "platform/shared/failure_relay.h"
#include "platform/fltk/message_queue.h"
#include "platform/fltk/program_stop.h"

namespace platform::fltk {

namespace {

bool IsMouseEvent(int event) {
  return event == FL_PUSH || event == FL_RELEASE || event == FL_MOVE || event == FL_DRAG ||
         event == FL_MOUSEWHEEL;
}

// Stopped for a failure report: a window other than the box is shown and
// hidden as it is told and takes nothing else; a close request to it ends
// the program with exit code 1.
int WhileStopped(int event, Fl_Window* window) {
  if (event == FL_CLOSE) EndStoppedProgram();
  if (event == FL_SHOW || event == FL_HIDE) return Fl::handle_(event, window);
  return 1;
}

// Every event passes here; FL_FOCUS and FL_UNFOCUS come here only from the
// X server, when the input focus enters or leaves one of the windows.
int DispatchEvent(int event, Fl_Window* window) {
  if (ProgramStopped() && (window == nullptr || window != Fl::modal())) return WhileStopped(event, window);
  const int handled = Fl::handle_(event, window);
  if (event == FL_FOCUS || event == FL_UNFOCUS) {
    if (auto* form = dynamic_cast<FormWidget*>(window)) form->ReportActivation(event == FL_FOCUS);
  }
  return handled;
}

}  // namespace

void WatchActivation() { Fl::event_dispatch(DispatchEvent); }

FormWidget::FormWidget() : Fl_Double_Window(0, 0, 100, 100) {
  end();
  xclass("ledcalc");
  callback(&FormWidget::CloseRequested, this);
}

void FormWidget::ReportActivation(bool active) {
  if (active == active_) return;
  active_ = active;
  if (Report.Events == nullptr) return;
  if (active) {
    Deliver([&] { Report.Events->OnActivated(); });
  } else {
    Deliver([&] { Report.Events->OnDeactivated(); });
  }
}

void FormWidget::FocusSelf() {
  Fl::focus(this);
  if (has_own_focus_ || Fl::focus() != this) return;
  has_own_focus_ = true;
  if (Report.Events != nullptr) DeliverFocusChange(*Report.Events, true);
}

void FormWidget::PressDefaultButton() {
  if (DefaultButton != nullptr && DefaultButton->active_r()) DefaultButton->do_callback();
}

int FormWidget::handle(int event) {
  switch (event) {
    case FL_KEYBOARD:
    case FL_KEYUP:
      // A child's keys stay with the child; these are the window's own,
      // when no child has the focus.
      if (Fl::focus() != this && Fl::focus() != nullptr) return 1;
      if (!ElementTakesKey(Report.Events, event) && event == FL_KEYBOARD && Fl::event_key() == FL_Enter) {
        PressDefaultButton();
      }
      return 1;
    case FL_SHORTCUT:
      return 1;
    case FL_FOCUS:
      // The element decides where the focus goes when the window is activated.
      return 1;
    case FL_UNFOCUS:
      // FLTK tells every parent of the widget that loses the focus.
      if (has_own_focus_) {
        has_own_focus_ = false;
        if (Report.Events != nullptr) DeliverFocusChange(*Report.Events, false);
      }
      return Fl_Double_Window::handle(event);
    default:
      break;
  }
  const int handled = Fl_Double_Window::handle(event);
  if (!IsMouseEvent(event) || handled) return handled;
  // The mouse is over the window's own client area, not over a child.
  ReportMouse(*this, Report, event);
  return event == FL_PUSH ? 1 : handled;
}

void FormWidget::resize(int x, int y, int w, int h) {
  const bool moved = x != this->x() || y != this->y();
  const bool sized = w != this->w() || h != this->h();
  if (sized && Report.Events != nullptr) {
    // The element sees the outer size in 96-dpi units.
    const int frame_width = Insets.Left + Insets.Right;
    const int frame_height = Insets.Top + Insets.Bottom;
    const Size client = DeviceScale().FromDevice(Size{w, h});
    Size proposed{client.Width + frame_width, client.Height + frame_height};
    Deliver([&] { Report.Events->OnResizing(proposed); });
    const Size corrected{proposed.Width - frame_width, proposed.Height - frame_height};
    if (corrected != client) {
      const Size device = DeviceScale().ToDevice(corrected);
      w = device.Width;
      h = device.Height;
    }
  }
  Fl_Double_Window::resize(x, y, w, h);
  if (Report.Events == nullptr) return;
  if (moved) Deliver([&] { Report.Events->OnMoved(); });
  if (sized) Deliver([&] { Report.Events->OnResized(); });
}

void FormWidget::CloseRequested(Fl_Widget*, void* data) {
  auto& form = *static_cast<FormWidget*>(data);
  // FLTK closes a window on Escape; a Windows main window does not.
  if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) return;
  const bool allowed =
      form.Report.Events == nullptr || DeliverAnswer([&] { return form.Report.Events->OnCloseRequested(); }, false);
  if (!allowed) return;
  form.hide();
  if (form.Report.Events != nullptr) Deliver([&] { form.Report.Events->OnHidden(); });
  PostQuit();
}

}  // namespace platform::fltk
