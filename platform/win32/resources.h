// A system bitmap and a system icon, each freed with its object.
#pragma once

#include <windows.h>

#include "platform/window.h"

namespace platform::win32 {

class NativeBitmap : public Bitmap {
 public:
  explicit NativeBitmap(HBITMAP bitmap) : bitmap_(bitmap) {}
  NativeBitmap(const NativeBitmap&) = delete;
  NativeBitmap& operator=(const NativeBitmap&) = delete;
  ~NativeBitmap() override { DeleteObject(bitmap_); }
  std::optional<Size> Describe() const override;
  HBITMAP Handle() const { return bitmap_; }

 private:
  HBITMAP bitmap_;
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
