/*
 * Turns one picture into a set of RGBA images for FLTK, the full size first and then the smaller
 * sides. Shrinking happens on alpha-weighted colour, which is divided by alpha again afterwards.
 */
#include "platform/fltk/icon.h"

#include "platform/shared/image_scaling.h"

namespace platform::fltk {

namespace {

constexpr int kSmallerSides[] = {64, 48, 32, 24, 16};

// Colour weighted by alpha, so that the transparent ground does not darken
// the edge of a shrunk picture.
PixelImage Premultiplied(const PixelImage& picture) {
  PixelImage result = picture;
  for (std::size_t i = 0; i < result.Pixels.size(); i += 4) {
    // A channel of 200 at alpha 128 becomes 100; StraightRgba brings it back as 199, the loss
    // being integer rounding.
    for (int k = 0; k < 3; ++k) result.Pixels[i + k] = static_cast<std::uint8_t>(result.Pixels[i + k] * result.Pixels[i + 3] / 255);
  }
  return result;
}

std::vector<uchar> StraightRgba(const PixelImage& premultiplied) {
  std::vector<uchar> rgba(premultiplied.Pixels.size());
  for (std::size_t i = 0; i < rgba.size(); i += 4) {
    const int alpha = premultiplied.Pixels[i + 3];
    for (int k = 0; k < 3; ++k) {
      // Index 2 - k swaps the first and third channels. Alpha 0 has no colour to recover and must
      // not be divided by.
      const int value = alpha == 0 ? 0 : premultiplied.Pixels[i + 2 - k] * 255 / alpha;
      rgba[i + k] = static_cast<uchar>(value > 255 ? 255 : value);
    }
    rgba[i + 3] = static_cast<uchar>(alpha);
  }
  return rgba;
}

}  // namespace

FltkIcon::FltkIcon(const PixelImage& picture) {
  const PixelImage weighted = Premultiplied(picture);
  std::vector<PixelImage> sizes{weighted};
  for (const int side : kSmallerSides) {
    // Never enlarges or repeats the full size: a picture 48 wide adds only 32, 24 and 16.
    if (side >= picture.Width) continue;
    sizes.push_back(ScaleImage(weighted.View(), Rect{0, 0, picture.Width, picture.Height}, side, side * picture.Height / picture.Width,
                               StretchMode::Average));
  }
  for (const PixelImage& size : sizes) {
    pixels_.push_back(StraightRgba(size));
    // The image points into the pixel buffer without copying it. Growth of pixels_ moves the inner
    // vectors, whose buffers stay where they are.
    images_.push_back(std::make_unique<Fl_RGB_Image>(pixels_.back().data(), size.Width, size.Height, 4));
    views_.push_back(images_.back().get());
  }
}

}  // namespace platform::fltk
