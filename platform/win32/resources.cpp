#include "platform/win32/resources.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/shared/image_scaling.h"

#include "platform/win32/text_encoding.h"

namespace platform::win32 {

namespace {

// 32-bit pixels, rows top-down: the order of PixelImage.
BITMAPINFO TopDownFormat(int width, int height) {
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof format.bmiHeader;
  format.bmiHeader.biWidth = width;
  format.bmiHeader.biHeight = -height;
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  return format;
}

std::optional<PixelImage> TopDownPixels(HDC like, HBITMAP bitmap) {
  BITMAP description{};
  if (GetObjectW(bitmap, sizeof description, &description) == 0) return std::nullopt;
  PixelImage image{description.bmWidth, description.bmHeight,
                   std::vector<std::uint8_t>(static_cast<std::size_t>(description.bmWidth) * description.bmHeight * 4)};
  BITMAPINFO format = TopDownFormat(image.Width, image.Height);
  if (GetDIBits(like, bitmap, 0, static_cast<UINT>(image.Height), image.Pixels.data(), &format, DIB_RGB_COLORS) !=
      image.Height) {
    return std::nullopt;
  }
  return image;
}

}  // namespace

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
  averaged_ = nullptr;
  averaged_source_ = source;
  averaged_size_ = {width, height};
  const std::optional<PixelImage> pixels = TopDownPixels(like, bitmap_);
  if (!pixels || source.Left < 0 || source.Top < 0 || source.Left + source.Width > pixels->Width ||
      source.Top + source.Height > pixels->Height) {
    return nullptr;
  }
  const PixelImage scaled = ScaleImage(pixels->View(), source, width, height, StretchMode::Average);
  void* bits = nullptr;
  const BITMAPINFO format = TopDownFormat(width, height);
  averaged_ = CreateDIBSection(like, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (averaged_ != nullptr) std::memcpy(bits, scaled.Pixels.data(), scaled.Pixels.size());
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
