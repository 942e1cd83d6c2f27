#include <windows.h>

#include "platform/win32/device_scale.h"
#include "platform/window.h"

namespace platform {

bool OffersAveraging() {
  // The high bit of the version is clear on the NT family.
  return (GetVersion() & 0x80000000u) == 0;
}

// The elements lay out at 96 dpi whatever the display's scale; the windows
// take the scale on the device.
int ScreenDpiY() { return DisplayScale::kLayoutDpi; }

}  // namespace platform

namespace platform::win32 {

const DisplayScale& DeviceScale() {
  static const DisplayScale scale = [] {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return DisplayScale(dpi);
  }();
  return scale;
}

}  // namespace platform::win32
