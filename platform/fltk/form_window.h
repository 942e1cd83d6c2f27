// The main window (one FLTK window) and the application window, which on
// X11 is no window at all: the main window itself carries the caption, the
// icon and the taskbar entry, so the application window only keeps what it
// is told and hands the taskbar setting to the windows it owns.
#pragma once

#include <memory>

#include "platform/window.h"

namespace platform::fltk {

class FormWidget;

// The FLTK window of a main window made by CreateForm; null for anything else.
FormWidget* FormWidgetOf(Window& window);

}  // namespace platform::fltk
