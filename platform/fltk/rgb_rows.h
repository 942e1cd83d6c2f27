// A picture as FLTK draws it from memory: three bytes a pixel, red, green,
// blue, rows top-down with nothing between them.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/shared/pixel_image.h"

namespace platform::fltk {

// The fourth byte of each pixel is left out: the pictures are opaque.
std::vector<std::uint8_t> ToRgbRows(const PixelImage& image);

}  // namespace platform::fltk
