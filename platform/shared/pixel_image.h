// Pictures as 32-bit pixels, four bytes each in the order blue, green, red,
// fourth byte (alpha for an icon, unused for a bitmap).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// Pixels read where they lie, such as inside a bitmap file, which stores
// its rows bottom-up and may have three bytes to a pixel (then there is no
// fourth byte). Owns nothing.
struct PixelView {
  const std::uint8_t* TopRow = nullptr;
  std::ptrdiff_t RowStep = 0;  // bytes from a row to the one below it; negative when stored bottom-up
  int Width = 0;
  int Height = 0;
  int PixelBytes = 4;  // 3 or 4

  const std::uint8_t* At(int x, int y) const { return TopRow + y * RowStep + static_cast<std::ptrdiff_t>(x) * PixelBytes; }
};

// Pixels of its own, rows top-down.
struct PixelImage {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Pixels;  // Width * Height * 4 bytes

  const std::uint8_t* At(int x, int y) const { return &Pixels[(static_cast<std::size_t>(y) * Width + x) * 4]; }
  std::uint8_t* At(int x, int y) { return &Pixels[(static_cast<std::size_t>(y) * Width + x) * 4]; }
  PixelView View() const { return {Pixels.data(), static_cast<std::ptrdiff_t>(Width) * 4, Width, Height, 4}; }
};

}  // namespace platform
