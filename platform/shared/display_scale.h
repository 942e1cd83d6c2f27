// The display's scale, applied the way Windows treats a program that
// declares no resolution awareness: the elements lay out in 96-dpi units,
// and the backend makes every rectangle, font and picture that many times
// larger on the device. At 96 dpi every conversion is the identity.
#pragma once

#include "platform/window.h"

namespace platform {

class DisplayScale {
 public:
  static constexpr int kLayoutDpi = 96;

  // A dpi below the layout's counts as the layout's: the window never shrinks.
  explicit DisplayScale(int dpi);

  int Dpi() const { return dpi_; }

  // A position or an edge, rounded to the nearest device pixel.
  int ToDevice(int units) const;
  // Both edges are scaled, so that neighbours stay neighbours; a size alone
  // (a window's client area) is scaled as a rectangle at the origin.
  Rect ToDevice(const Rect& units) const;
  Size ToDevice(const Size& units) const;
  // The exact inverse for every rectangle that ToDevice gives.
  Rect FromDevice(const Rect& pixels) const;
  Size FromDevice(const Size& pixels) const;

  // A font's pixel height, rounded down: scaled text never outgrows the
  // scaled box that was made to hold it.
  int FontToDevice(int pixel_height) const;
  // A measured text extent, rounded up: a box sized to it holds the text.
  int ExtentFromDevice(int pixels) const;

 private:
  int dpi_;
};

}  // namespace platform
