#include <windows.h>

#include "platform/window.h"

namespace platform {

bool OffersAveraging() {
  // The high bit of the version is clear on the NT family.
  return (GetVersion() & 0x80000000u) == 0;
}

int ScreenDpiY() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi;
}

}  // namespace platform
