// The main window (one FLTK window) and the application window, which on
// X11 is no window at all: the main window itself carries the taskbar
// entry, so the application window keeps its bounds and hands what it is
// told of the entry (whether there is one, its caption, its icon) to the
// windows it owns.
#pragma once

#include <memory>

#include "platform/window.h"

namespace platform::fltk {

class FormWidget;

// The FLTK window of a main window made by CreateForm; null for anything else.
FormWidget* FormWidgetOf(Window& window);

}  // namespace platform::fltk
