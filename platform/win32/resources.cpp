#include "platform/win32/resources.h"

#include <memory>

#include "platform/win32/text_encoding.h"

namespace platform::win32 {

NativeBitmap::~NativeBitmap() {
  if (averaged_ != nullptr) DeleteObject(averaged_);
  DeleteObject(bitmap_);
}

HBITMAP NativeBitmap::AveragedCopy(HDC like, const Rect& source, int width, int height) const {
  const bool same_source = source.Left == averaged_source_.Left && source.Top == averaged_source_.Top &&
                           source.Width == averaged_source_.Width && source.Height == averaged_source_.Height;
  if (averaged_ != nullptr && same_source && averaged_size_.Width == width && averaged_size_.Height == height) {
    return averaged_;
  }
  if (averaged_ != nullptr) DeleteObject(averaged_);
  averaged_ = CreateCompatibleBitmap(like, width, height);
  averaged_source_ = source;
  averaged_size_ = {width, height};
  if (averaged_ == nullptr) return nullptr;
  HDC from = CreateCompatibleDC(like);
  HDC to = CreateCompatibleDC(like);
  HGDIOBJ previous_from = SelectObject(from, bitmap_);
  HGDIOBJ previous_to = SelectObject(to, averaged_);
  SetStretchBltMode(to, HALFTONE);
  // Required after choosing HALFTONE.
  SetBrushOrgEx(to, 0, 0, nullptr);
  StretchBlt(to, 0, 0, width, height, from, source.Left, source.Top, source.Width, source.Height, SRCCOPY);
  SelectObject(to, previous_to);
  SelectObject(from, previous_from);
  DeleteDC(to);
  DeleteDC(from);
  return averaged_;
}

std::optional<Size> NativeBitmap::Describe() const {
  BITMAP description{};
  if (GetObjectW(bitmap_, sizeof description, &description) == 0) return std::nullopt;
  return Size{description.bmWidth, description.bmHeight};
}

}  // namespace platform::win32

namespace platform {

std::unique_ptr<Bitmap> LoadBitmapResource(std::string_view name) {
  HBITMAP bitmap = LoadBitmapW(GetModuleHandleW(nullptr), win32::Widen(name).c_str());
  if (bitmap == nullptr) return nullptr;
  return std::make_unique<win32::NativeBitmap>(bitmap);
}

std::unique_ptr<Icon> LoadIconResource(std::string_view name) {
  // The standard large-icon size; a copy of our own, so it may be destroyed.
  auto icon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), win32::Widen(name).c_str(), IMAGE_ICON,
                                            GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), 0));
  if (icon == nullptr) return nullptr;
  return std::make_unique<win32::NativeIcon>(icon);
}

}  // namespace platform
