// The paint surface of a picture window: a device context for the length
// of one paint.
#pragma once

#include <windows.h>

#include "platform/window.h"

namespace platform::win32 {

class DcSurface : public Surface {
 public:
  explicit DcSurface(HDC dc) : dc_(dc) {}
  void FillRect(const Rect& area, Colour colour) override;
  void SetStretchMode(StretchMode mode) override;
  void StretchBitmap(const Bitmap& bitmap, const Rect& source, const Rect& target) override;

 private:
  HDC dc_;  // not owned
  StretchMode mode_ = StretchMode::Drop;
};

}  // namespace platform::win32
