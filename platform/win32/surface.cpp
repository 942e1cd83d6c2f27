#include "platform/win32/surface.h"

#include "platform/win32/device_scale.h"
#include "platform/win32/gdi.h"
#include "platform/win32/resources.h"

namespace platform::win32 {

void DcSurface::FillRect(const Rect& area, Colour colour) {
  const Rect device = DeviceScale().ToDevice(area);
  const RECT rect{device.Left, device.Top, device.Left + device.Width, device.Top + device.Height};
  const Brush brush(colour);
  ::FillRect(dc_, &rect, brush.Get());
}

// The average is made by the copy itself (StretchBitmap); the system's
// stretch only ever drops.
void DcSurface::SetStretchMode(StretchMode mode) {
  mode_ = mode;
  SetStretchBltMode(dc_, COLORONCOLOR);
}

void DcSurface::StretchBitmap(const Bitmap& bitmap, const Rect& source, const Rect& target_units) {
  const auto& native = static_cast<const NativeBitmap&>(bitmap);
  const Rect target = DeviceScale().ToDevice(target_units);
  if (target.Width <= 0 || target.Height <= 0) return;
  // Averaged once, straight from the bitmap to its size on the display,
  // then copied pixel for pixel at every paint.
  HBITMAP averaged =
      mode_ == StretchMode::Average ? native.AveragedCopy(dc_, source, target.Width, target.Height) : nullptr;
  if (averaged == nullptr) {
    native.DropCopy(dc_, source, target);
    return;
  }
  HDC memory = CreateCompatibleDC(dc_);
  HGDIOBJ previous = SelectObject(memory, averaged);
  BitBlt(dc_, target.Left, target.Top, target.Width, target.Height, memory, 0, 0, SRCCOPY);
  SelectObject(memory, previous);
  DeleteDC(memory);
}

}  // namespace platform::win32
