// Scaled copies of a picture for the two stretch modes, made here so that
// every backend shows the same pixels: the toolkits' own smooth scaling is
// bilinear or drops rows, which is not an average (a one-pixel line shrunk
// by four either vanishes or stays black). Averaging gives every target pixel
// the mean of the source pixels under it, partly covered ones weighted by
// the part that they cover, rounded to the nearest (halves up); dropping
// takes the source pixel under each target pixel's centre.
#pragma once

#include <functional>

#include "platform/shared/pixel_image.h"
#include "platform/window.h"

namespace platform {

// Told, as the copy is made, that no source row above `row` is read again;
// the rows are read from the top down.
using RowsPassed = std::function<void(int row)>;

// The part `source` of `image`, scaled to width × height; all four bytes of
// a pixel are scaled alike (a three-byte pixel's fourth is 0). `source`
// must lie inside the image and every size must be above 0.
PixelImage ScaleImage(const PixelView& image, const Rect& source, int width, int height, StretchMode mode,
                      const RowsPassed& rows_passed = {});

}  // namespace platform
