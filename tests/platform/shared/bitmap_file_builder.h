// Bitmap files built in memory, stored as the format lays them out: a
// 14-byte file header, a 40-byte information header, then the rows, each
// padded to four bytes, bottom-up unless the height is negative.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>

namespace platform::fixtures {

// `pixel(x, y)` gives the top-down pixel (x, y) as 0xAARRGGBB; a 24-bit
// file keeps only its low three bytes.
inline std::vector<std::uint8_t> BitmapFile(int width, int height, int bits,
                                            const std::function<std::uint32_t(int x, int y)>& pixel) {
  const int rows = std::abs(height);
  const int pixel_bytes = bits / 8;
  const int stride = (width * pixel_bytes + 3) / 4 * 4;
  std::vector<std::uint8_t> file(54 + static_cast<std::size_t>(stride) * rows);
  auto put = [&file](std::size_t at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) file[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
  };
  file[0] = 'B';
  file[1] = 'M';
  put(2, static_cast<std::uint32_t>(file.size()), 4);
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, static_cast<std::uint32_t>(width), 4);
  put(22, static_cast<std::uint32_t>(height), 4);
  put(26, 1, 2);
  put(28, static_cast<std::uint32_t>(bits), 2);
  for (int y = 0; y < rows; ++y) {
    const int stored_row = height > 0 ? rows - 1 - y : y;
    for (int x = 0; x < width; ++x) put(54 + static_cast<std::size_t>(stored_row) * stride + x * pixel_bytes, pixel(x, y), pixel_bytes);
  }
  return file;
}

}  // namespace platform::fixtures
