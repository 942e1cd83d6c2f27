#include "calc/extended.h"

namespace calc {

namespace {

// Encodings are canonical (a normal number has its leading bit, a denormal
// has exponent 0), so magnitudes order as (exponent, significand).
std::weak_ordering CompareMagnitudes(const Extended& a, const Extended& b) {
  if (a.BiasedExponent() != b.BiasedExponent()) return a.BiasedExponent() <=> b.BiasedExponent();
  return a.Significand() <=> b.Significand();
}

}  // namespace

bool operator==(const Extended& a, const Extended& b) {
  return (a <=> b) == std::weak_ordering::equivalent;
}

std::weak_ordering operator<=>(const Extended& a, const Extended& b) {
  if (a.IsZero() && b.IsZero()) return std::weak_ordering::equivalent;  // -0 == +0
  if (a.Negative() != b.Negative()) {
    return a.Negative() ? std::weak_ordering::less : std::weak_ordering::greater;
  }
  const std::weak_ordering magnitudes = CompareMagnitudes(a, b);
  return a.Negative() ? 0 <=> magnitudes : magnitudes;
}

}  // namespace calc
