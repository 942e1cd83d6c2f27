// Scaled copies of a picture for the two stretch modes. FLTK's own scaling
// is bilinear, which is not an average: a one-pixel line shrunk by four
// either vanishes or stays black. Averaging here gives every target pixel
// the mean of the source pixels under it, partly covered ones weighted by
// the part that they cover; dropping takes the source pixel under each
// target pixel's centre.
#pragma once

#include "platform/fltk/pixel_image.h"
#include "platform/window.h"

namespace platform::fltk {

// The part `source` of `image`, scaled to width × height; all four bytes of
// a pixel are scaled alike. `source` must lie inside the image and every
// size must be above 0.
PixelImage ScaleImage(const PixelImage& image, const Rect& source, int width, int height, StretchMode mode);

}  // namespace platform::fltk
