// A picture held as 32-bit pixels, four bytes each in the order blue, green,
// red, fourth byte (alpha for an icon, unused for a bitmap); rows top-down.
#pragma once

#include <cstdint>
#include <vector>

namespace platform::fltk {

struct PixelImage {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Pixels;  // Width * Height * 4 bytes

  const std::uint8_t* At(int x, int y) const { return &Pixels[(static_cast<std::size_t>(y) * Width + x) * 4]; }
  std::uint8_t* At(int x, int y) { return &Pixels[(static_cast<std::size_t>(y) * Width + x) * 4]; }
};

}  // namespace platform::fltk
