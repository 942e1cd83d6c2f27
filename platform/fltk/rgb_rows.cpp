/*
 * Copies each four-byte pixel, stored blue first, into three bytes in the opposite order, so 10 20
 * 30 255 becomes 30 20 10.
 */
#include "platform/fltk/rgb_rows.h"

namespace platform::fltk {

std::vector<std::uint8_t> ToRgbRows(const PixelImage& image) {
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(image.Width) * image.Height * 3);
  for (std::size_t pixel = 0; pixel * 3 < rgb.size(); ++pixel) {
    rgb[pixel * 3] = image.Pixels[pixel * 4 + 2];
    rgb[pixel * 3 + 1] = image.Pixels[pixel * 4 + 1];
    rgb[pixel * 3 + 2] = image.Pixels[pixel * 4];
  }
  return rgb;
}

}  // namespace platform::fltk
