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
  mode_ = mode;
  SetStretchBltMode(dc_, mode == StretchMode::Average ? HALFTONE : COLORONCOLOR);
  // Required after choosing HALFTONE.
  if (mode == StretchMode::Average) SetBrushOrgEx(dc_, 0, 0, nullptr);
}

void DcSurface::StretchBitmap(const Bitmap& bitmap, const Rect& source, const Rect& target) {
  const auto& native = static_cast<const NativeBitmap&>(bitmap);
  HBITMAP drawn = native.Handle();
  Rect from = source;
  // Averaged once, then copied pixel for pixel at every paint.
  if (mode_ == StretchMode::Average) {
    if (HBITMAP averaged = native.AveragedCopy(dc_, source, target.Width, target.Height)) {
      drawn = averaged;
      from = {0, 0, target.Width, target.Height};
    }
  }
  HDC memory = CreateCompatibleDC(dc_);
  HGDIOBJ previous = SelectObject(memory, drawn);
  StretchBlt(dc_, target.Left, target.Top, target.Width, target.Height, memory, from.Left, from.Top, from.Width,
             from.Height, SRCCOPY);
  SelectObject(memory, previous);
  DeleteDC(memory);
}

}  // namespace platform::win32
