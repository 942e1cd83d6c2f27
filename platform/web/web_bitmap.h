// A bitmap read in place from a picture file that the page unpacked into
// the program's memory; it owns the file, which the page allocated. Each bitmap has its own serial
// number, so that a scaled copy made from it is never taken for a copy of
// another bitmap that later gets the same address.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "platform/shared/pixel_image.h"
#include "platform/window.h"

namespace platform::web {

struct PageMemoryRelease {
  void operator()(std::uint8_t* bytes) const { std::free(bytes); }
};
using PageBytes = std::unique_ptr<std::uint8_t[], PageMemoryRelease>;

class WebBitmap final : public Bitmap {
 public:
  WebBitmap(PageBytes file, const PixelView& pixels);

  std::optional<Size> Describe() const override { return Size{pixels_.Width, pixels_.Height}; }

  const PixelView& Pixels() const { return pixels_; }
  std::uint64_t Serial() const { return serial_; }

 private:
  PageBytes file_;
  PixelView pixels_;  // inside file_
  std::uint64_t serial_;
};

}  // namespace platform::web
