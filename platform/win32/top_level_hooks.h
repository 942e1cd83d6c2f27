// The two top-level kinds: the main window, whose element hears its
// activation and close requests, and the application window, which only
// carries the taskbar entry and hands both on to the main window.
#pragma once

#include "platform/win32/native_handle.h"

namespace platform::win32 {

extern const KindHooks kFormHooks;
extern const KindHooks kApplicationHooks;

}  // namespace platform::win32
