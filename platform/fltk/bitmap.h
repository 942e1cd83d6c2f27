// A bitmap held as its decoded pixels. Each bitmap has its own serial
// number, so that a scaled copy made from it is never taken for a copy of
// another bitmap that later gets the same address.
#pragma once

#include <cstdint>

#include "platform/fltk/pixel_image.h"
#include "platform/window.h"

namespace platform::fltk {

class FltkBitmap final : public Bitmap {
 public:
  explicit FltkBitmap(PixelImage pixels);

  std::optional<Size> Describe() const override { return Size{pixels_.Width, pixels_.Height}; }

  const PixelImage& Pixels() const { return pixels_; }
  std::uint64_t Serial() const { return serial_; }

 private:
  PixelImage pixels_;
  std::uint64_t serial_;
};

}  // namespace platform::fltk
