// The FLTK window under a main window: one X window that carries the
// caption, the icon and the taskbar entry. It reports to its element what
// happens to it, asks it before a close, and, like every widget here,
// keeps FLTK's keyboard habits (Tab and arrow navigation, Escape closing
// the window) out.
#pragma once

#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>

#include "platform/shared/frame_metrics.h"
#include "platform/fltk/reporting_widget.h"
#include "platform/window.h"

namespace platform::fltk {

class FormWidget : public Fl_Double_Window {
 public:
  FormWidget();

  WidgetReport Report;
  FrameInsets Insets;
  Fl_Button* DefaultButton = nullptr;  // not owned; the button unregisters itself

  // The X window gained or lost the input focus (also: it was just shown,
  // which activates a window on Windows).
  void ReportActivation(bool active);
  // Focus on the window itself, when no child can take it.
  void FocusSelf();
  void PressDefaultButton();

  int handle(int event) override;
  void resize(int x, int y, int w, int h) override;

 private:
  static void CloseRequested(Fl_Widget* widget, void* data);

  bool active_ = false;
  bool has_own_focus_ = false;
};

// From now on the windows hear when the X focus enters or leaves them.
void WatchActivation();

}  // namespace platform::fltk
