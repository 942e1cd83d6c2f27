// How the backend finds the system window behind any of its window objects.
#pragma once

#include <windows.h>

#include "platform/window.h"

namespace platform::win32 {

HWND HwndOf(const Window& window);

}  // namespace platform::win32
