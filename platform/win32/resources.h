// The program's bitmap and a system icon, each freed with its object.
#pragma once

#include <windows.h>

#include "platform/shared/pixel_image.h"
#include "platform/window.h"

namespace platform::win32 {

// The bitmap resource read where the loader mapped it: no device bitmap and
// no copy of its pixels, only the averaged copy that the display needs.
class NativeBitmap : public Bitmap {
 public:
  // A packed bitmap: its info header, then its pixels (32 bits, bottom-up).
  explicit NativeBitmap(const BITMAPINFO* packed) : packed_(packed) {}
  NativeBitmap(const NativeBitmap&) = delete;
  NativeBitmap& operator=(const NativeBitmap&) = delete;
  ~NativeBitmap() override;
  std::optional<Size> Describe() const override;

  // The part of the bitmap averaged down (or up) to the given size, by the
  // exact area average that every backend uses (image_scaling.h): the
  // system's own averaging stretch drops rows and columns on some systems.
  // Averaging a large picture is slow, so the copy is made on first use and
  // kept until another part or size is asked for.
  HBITMAP AveragedCopy(HDC like, const Rect& source, int width, int height) const;
  // The part stretched by the system's nearest-pixel copy.
  void DropCopy(HDC dc, const Rect& source, const Rect& target) const;

 private:
  PixelView Pixels() const;

  const BITMAPINFO* packed_;  // inside the program's mapped image; not owned
  mutable HBITMAP averaged_ = nullptr;
  mutable Rect averaged_source_{};
  mutable Size averaged_size_{};
};

class NativeIcon : public Icon {
 public:
  explicit NativeIcon(HICON icon) : icon_(icon) {}
  NativeIcon(const NativeIcon&) = delete;
  NativeIcon& operator=(const NativeIcon&) = delete;
  ~NativeIcon() override { DestroyIcon(icon_); }
  HICON Handle() const { return icon_; }

 private:
  HICON icon_;
};

}  // namespace platform::win32
