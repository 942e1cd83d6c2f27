#include "platform/shared/display_scale.h"

namespace platform {

namespace {

// Rounds numerator / denominator down, for either sign (denominator > 0).
int FloorDivide(long long numerator, long long denominator) {
  const long long quotient = numerator / denominator;
  return static_cast<int>(numerator % denominator < 0 ? quotient - 1 : quotient);
}

}  // namespace

DisplayScale::DisplayScale(int dpi) : dpi_(dpi > kLayoutDpi ? dpi : kLayoutDpi) {}

int DisplayScale::ToDevice(int units) const {
  return FloorDivide(2LL * units * dpi_ + kLayoutDpi, 2LL * kLayoutDpi);
}

Rect DisplayScale::ToDevice(const Rect& units) const {
  const int left = ToDevice(units.Left);
  const int top = ToDevice(units.Top);
  return {left, top, ToDevice(units.Left + units.Width) - left, ToDevice(units.Top + units.Height) - top};
}

Size DisplayScale::ToDevice(const Size& units) const { return {ToDevice(units.Width), ToDevice(units.Height)}; }

// A device edge lies within half a pixel of its unit edge times the factor,
// so it lies within half a unit divided by the factor of the unit edge once
// divided back: rounding finds the unit edge again.
Rect DisplayScale::FromDevice(const Rect& pixels) const {
  const auto back = [this](int edge) { return FloorDivide(2LL * edge * kLayoutDpi + dpi_, 2LL * dpi_); };
  const int left = back(pixels.Left);
  const int top = back(pixels.Top);
  return {left, top, back(pixels.Left + pixels.Width) - left, back(pixels.Top + pixels.Height) - top};
}

Size DisplayScale::FromDevice(const Size& pixels) const {
  const Rect units = FromDevice(Rect{0, 0, pixels.Width, pixels.Height});
  return {units.Width, units.Height};
}

int DisplayScale::FontToDevice(int pixel_height) const {
  return FloorDivide(static_cast<long long>(pixel_height) * dpi_, kLayoutDpi);
}

int DisplayScale::ExtentFromDevice(int pixels) const {
  return -FloorDivide(-static_cast<long long>(pixels) * kLayoutDpi, dpi_);
}

}  // namespace platform
