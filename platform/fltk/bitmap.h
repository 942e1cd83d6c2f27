// A bitmap read in place from a picture file built into the program: it
// holds no pixels of its own. Each bitmap has its own serial number, so that
// a scaled copy made from it is never taken for a copy of another bitmap
// that later gets the same address.
#pragma once

#include <cstdint>
#include <span>

#include "platform/shared/pixel_image.h"
#include "platform/window.h"

namespace platform::fltk {

class FltkBitmap final : public Bitmap {
 public:
  // `pixels` lie in an embedded file; `prescaled_rows`, when given, are the
  // pixels averaged by the build (prescaled_circuit.h).
  explicit FltkBitmap(const PixelView& pixels, std::span<const std::uint8_t> prescaled_rows = {});

  std::optional<Size> Describe() const override { return Size{pixels_.Width, pixels_.Height}; }

  const PixelView& Pixels() const { return pixels_; }
  std::uint64_t Serial() const { return serial_; }
  // The build's copy when it is exactly this scaling of the bitmap, as FLTK
  // draws it; null otherwise.
  const std::uint8_t* PreScaledRows(const Rect& source, Size target, StretchMode mode) const;

  // Once a scaled copy has read the rows above `row`, their memory can go
  // back to the file: the picture is scaled once and kept as the copy.
  void ReleaseRowsAbove(int row) const;

 private:
  PixelView pixels_;
  std::span<const std::uint8_t> prescaled_rows_;
  std::uint64_t serial_;
};

}  // namespace platform::fltk
