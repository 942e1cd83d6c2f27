/*
 * Reads bitmap and icon files straight from their bytes, checking sizes before the fields they
 * cover. Both entry points strip their own container and leave the information header and pixels
 * to ViewDib, which copies nothing and only describes where the rows lie. The icon path then
 * copies the image it picks, so its result outlives the file's bytes, while a bitmap's view does
 * not.
 */
#include "platform/shared/picture_files.h"

#include <cstdlib>

namespace platform {

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::size_t kIconDirectorySize = 6;
constexpr std::size_t kIconEntrySize = 16;
constexpr int kLargestSide = 1 << 15;

// Low byte first. The bounds are the caller's to check: at + 1 must lie inside the span, and at +
// 3 for Read32.
std::uint32_t Read16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return bytes[at] | (bytes[at + 1] << 8);
}

std::uint32_t Read32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return Read16(bytes, at) | (Read16(bytes, at + 2) << 16);
}

// The pixels that follow a 40-byte information header. An icon's header
// counts the mask below the image in its height.
std::optional<PixelView> ViewDib(std::span<const std::uint8_t> dib, bool height_includes_mask) {
  if (dib.size() < kInfoHeaderSize || Read32(dib, 0) != kInfoHeaderSize) return std::nullopt;
  const auto width = static_cast<std::int32_t>(Read32(dib, 4));
  auto height = static_cast<std::int32_t>(Read32(dib, 8));
  const std::uint32_t bits = Read16(dib, 14);
  const std::uint32_t compression = Read32(dib, 16);
  if (Read16(dib, 12) != 1 || compression != 0 || (bits != 24 && bits != 32)) return std::nullopt;
  // A 32 by 32 icon image states a height of 64. Halving comes before the range check, so the
  // limit applies to the image alone.
  if (height_includes_mask) height /= 2;
  // A positive height means that the bottom row is stored first, a negative one that the top row
  // is.
  const bool bottom_up = height > 0;
  const int rows = std::abs(height);
  if (width <= 0 || width > kLargestSide || rows == 0 || rows > kLargestSide) return std::nullopt;

  const int pixel_bytes = static_cast<int>(bits / 8);
  // Rows are padded to a multiple of four bytes: 3 pixels of 24 bits take 9 bytes and are stored
  // in 12.
  const std::size_t stride = (static_cast<std::size_t>(width) * pixel_bytes + 3) / 4 * 4;
  // Counts the image rows only; an icon's mask is never read, so it may be absent.
  if (dib.size() - kInfoHeaderSize < stride * rows) return std::nullopt;

  const std::uint8_t* first_stored = dib.data() + kInfoHeaderSize;
  const auto step = static_cast<std::ptrdiff_t>(stride);
  // For 3 rows of 12 bytes stored bottom-up, the top row starts 24 bytes in and each step goes
  // back 12.
  return bottom_up ? PixelView{first_stored + (rows - 1) * step, -step, width, rows, pixel_bytes}
                   : PixelView{first_stored, step, width, rows, pixel_bytes};
}

// A copy of the pixels, four bytes each; the fourth is 0 where the file has
// none.
PixelImage Copy(const PixelView& view) {
  PixelImage image{view.Width, view.Height, std::vector<std::uint8_t>(static_cast<std::size_t>(view.Width) * view.Height * 4)};
  for (int y = 0; y < view.Height; ++y) {
    for (int x = 0; x < view.Width; ++x) {
      const std::uint8_t* in = view.At(x, y);
      std::uint8_t* out = image.At(x, y);
      out[0] = in[0];
      out[1] = in[1];
      out[2] = in[2];
      out[3] = view.PixelBytes == 4 ? in[3] : 0;
    }
  }
  return image;
}

}  // namespace

std::optional<PixelView> ViewBitmapFile(std::span<const std::uint8_t> file) {
  if (file.size() < kFileHeaderSize || file[0] != 'B' || file[1] != 'M') return std::nullopt;
  const std::uint32_t pixels_at = Read32(file, 10);
  if (pixels_at != kFileHeaderSize + kInfoHeaderSize) return std::nullopt;  // no colour table
  return ViewDib(file.subspan(kFileHeaderSize), false);
}

std::optional<PixelImage> DecodeIconFile(std::span<const std::uint8_t> file) {
  if (file.size() < kIconDirectorySize || Read16(file, 0) != 0 || Read16(file, 2) != 1) return std::nullopt;
  const std::uint32_t count = Read16(file, 4);
  if (file.size() < kIconDirectorySize + count * kIconEntrySize) return std::nullopt;

  std::optional<PixelImage> largest;
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::size_t entry = kIconDirectorySize + i * kIconEntrySize;
    const std::uint32_t size = Read32(file, entry + 8);
    const std::uint32_t offset = Read32(file, entry + 12);
    // Compared by subtraction, since offset + size could wrap around in 32 bits. A bad entry is
    // passed over and the others still count.
    if (offset > file.size() || size > file.size() - offset) continue;
    const std::optional<PixelView> image = ViewDib(file.subspan(offset, size), true);
    // The width comes from the image's own header, not the directory entry; of equally wide images
    // the first stays.
    if (image && (!largest || image->Width > largest->Width)) largest = Copy(*image);
  }
  return largest;
}

}  // namespace platform
