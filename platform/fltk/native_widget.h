// The FLTK widget under a window of this backend, for code that must talk
// to FLTK or X about it (the message box's owner, the tests' driver).
#pragma once

#include <FL/Fl_Widget.H>

#include "platform/window.h"

namespace platform::fltk {

class NativeWidget {
 public:
  virtual Fl_Widget& FlWidget() const = 0;

 protected:
  ~NativeWidget() = default;
};

// Null for a window that has no widget (the application window).
Fl_Widget* WidgetOf(const Window& window);

}  // namespace platform::fltk
