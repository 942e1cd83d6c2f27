/*
 * Loads bitmaps and icons from the program's own resources and prepares bitmap pixels for drawing.
 * LoadBitmapResource checks the header and size once, and NativeBitmap's methods rely on that when
 * they compute addresses from the header. A bitmap reads its pixels straight from the resource
 * memory; only the averaged copy, kept for repeated drawing at one size, is a GDI object that it
 * must delete.
 */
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
  // The negative height is what makes the rows run top-down; a positive one would turn the scaled
  // image upside down.
  format.bmiHeader.biHeight = -height;
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  return format;
}

}  // namespace

NativeBitmap::~NativeBitmap() {
  if (averaged_ != nullptr) DeleteObject(averaged_);
}

PixelView NativeBitmap::Pixels() const {
  const BITMAPINFOHEADER& header = packed_->bmiHeader;
  const auto* bits = reinterpret_cast<const std::uint8_t*>(packed_) + header.biSize;
  // At 32 bits a pixel rows need no padding. For a 10 by 5 bitmap the stride is 40, so the view
  // starts 160 bytes in and steps back 40 bytes a row.
  const std::ptrdiff_t stride = static_cast<std::ptrdiff_t>(header.biWidth) * 4;
  // Stored bottom-up: the top row is the last one.
  return {bits + (header.biHeight - 1) * stride, -stride, header.biWidth, header.biHeight, 4};
}

// Keeps one scaled copy, for the last source and size asked for. The bitmap stays this object's:
// the caller must not delete it, nor use it after a call with another source or size, which
// deletes it. Null means that the source reaches outside the bitmap or that the system made no
// copy.
HBITMAP NativeBitmap::AveragedCopy(HDC like, const Rect& source, int width, int height) const {
  const bool same_source = source.Left == averaged_source_.Left && source.Top == averaged_source_.Top &&
                           source.Width == averaged_source_.Width && source.Height == averaged_source_.Height;
  if (averaged_ != nullptr && same_source && averaged_size_.Width == width && averaged_size_.Height == height) {
    return averaged_;
  }
  if (averaged_ != nullptr) DeleteObject(averaged_);
  // Cleared at once, so that an early return leaves no deleted handle behind for the next call or
  // the destructor.
  averaged_ = nullptr;
  averaged_source_ = source;
  averaged_size_ = {width, height};
  const PixelView pixels = Pixels();
  if (source.Left < 0 || source.Top < 0 || source.Left + source.Width > pixels.Width ||
      source.Top + source.Height > pixels.Height) {
    return nullptr;
  }
  const PixelImage scaled = ScaleImage(pixels, source, width, height, StretchMode::Average);
  void* bits = nullptr;
  const BITMAPINFO format = TopDownFormat(width, height);
  averaged_ = CreateDIBSection(like, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (averaged_ != nullptr) std::memcpy(bits, scaled.Pixels.data(), scaled.Pixels.size());
  return averaged_;
}

void NativeBitmap::DropCopy(HDC dc, const Rect& source, const Rect& target) const {
  const int height = packed_->bmiHeader.biHeight;
  const auto* bits = reinterpret_cast<const std::uint8_t*>(packed_) + packed_->bmiHeader.biSize;
  // A bottom-up bitmap counts its source rows from the bottom.
  StretchDIBits(dc, target.Left, target.Top, target.Width, target.Height, source.Left,
                height - (source.Top + source.Height), source.Width, source.Height, bits, packed_, DIB_RGB_COLORS,
                SRCCOPY);
}

std::optional<Size> NativeBitmap::Describe() const {
  return Size{static_cast<int>(packed_->bmiHeader.biWidth), static_cast<int>(packed_->bmiHeader.biHeight)};
}

}  // namespace platform::win32

namespace platform {

std::unique_ptr<Bitmap> LoadBitmapResource(std::string_view name) {
  HMODULE program = GetModuleHandleW(nullptr);
  HRSRC found = FindResourceW(program, win32::Widen(name).c_str(), MAKEINTRESOURCEW(2));  // RT_BITMAP
  if (found == nullptr) return nullptr;
  const DWORD size = SizeofResource(program, found);
  const auto* packed = static_cast<const BITMAPINFO*>(LockResource(LoadResource(program, found)));
  // Only what the program carries: 32 bits a pixel, uncompressed, bottom-up.
  if (packed == nullptr || size < sizeof(BITMAPINFOHEADER)) return nullptr;
  const BITMAPINFOHEADER& header = packed->bmiHeader;
  // The pixels must follow the header directly and in full: 16 by 16 with a 40-byte header needs
  // 40 + 1024 = 1064 bytes. A negative height, which would mean top-down rows, is refused because
  // Pixels and DropCopy count from the bottom.
  if (header.biBitCount != 32 || header.biCompression != BI_RGB || header.biWidth <= 0 || header.biHeight <= 0 ||
      size < header.biSize + static_cast<DWORD>(header.biWidth) * static_cast<DWORD>(header.biHeight) * 4) {
    return nullptr;
  }
  // The resource stays in memory as long as the program's module is loaded, so the bitmap can keep
  // the bare pointer and nothing frees it.
  return std::make_unique<win32::NativeBitmap>(packed);
}

std::unique_ptr<Icon> LoadIconResource(std::string_view name) {
  // The standard large-icon size; a copy of our own, so it may be destroyed.
  auto icon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), win32::Widen(name).c_str(), IMAGE_ICON,
                                            GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), 0));
  if (icon == nullptr) return nullptr;
  return std::make_unique<win32::NativeIcon>(icon);
}

}  // namespace platform
