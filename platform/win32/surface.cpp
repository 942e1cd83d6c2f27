#include "platform/win32/surface.h"

#include "platform/win32/gdi.h"
#include "platform/win32/resources.h"

namespace platform::win32 {

void DcSurface::FillRect(const Rect& area, Colour colour) {
  const RECT rect{area.Left, area.Top, area.Left + area.Width, area.Top + area.Height};
  const Brush brush(colour);
  ::FillRect(dc_, &rect, brush.Get());
}

void DcSurface::SetStretchMode(StretchMode mode) {
  if (mode == StretchMode::Average) {
    SetStretchBltMode(dc_, HALFTONE);
    // Required after choosing HALFTONE.
    SetBrushOrgEx(dc_, 0, 0, nullptr);
  } else {
    SetStretchBltMode(dc_, COLORONCOLOR);
  }
}

void DcSurface::StretchBitmap(const Bitmap& bitmap, const Rect& source, const Rect& target) {
  HDC memory = CreateCompatibleDC(dc_);
  HGDIOBJ previous = SelectObject(memory, static_cast<const NativeBitmap&>(bitmap).Handle());
  StretchBlt(dc_, target.Left, target.Top, target.Width, target.Height, memory, source.Left, source.Top,
             source.Width, source.Height, SRCCOPY);
  SelectObject(memory, previous);
  DeleteDC(memory);
}

}  // namespace platform::win32
