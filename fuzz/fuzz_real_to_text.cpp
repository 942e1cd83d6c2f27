// Any eight bytes are a double: RealToText shows it in the program's number
// format, and reading the text back lands within a few units of its
// fifteenth digit.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "fuzz/number_text_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size != sizeof(double)) return 0;
  double value;
  std::memcpy(&value, data, sizeof value);
  if (!std::isfinite(value)) return 0;

  calc::Text text = calc::RealToText(value);
  fuzz::CheckShownNumber(text.View());

  // Below about 1e-292 the place values that TextToReal forms lose digits
  // to the denormal range, so the text can no longer be read back closely.
  if (std::fabs(value) < 1e-292) return 0;
  double back;
  if (!fuzz::FiniteOrOverflow([&] { return calc::TextToReal(text); }, back)) {
    // Only a value rounded up past the largest double may overflow.
    if (std::fabs(value) < 1.7976931348623e308) std::abort();
    return 0;
  }
  // The fifteenth digit of the larger of the two, so that a value just
  // below a power of ten that the text rounds up to it is measured fairly.
  double larger = std::fmax(std::fabs(value), std::fabs(back));
  double fifteenth_digit = std::pow(10.0, std::floor(std::log10(larger)) - 14);
  if (std::fabs(back - value) > 4 * fifteenth_digit) std::abort();
  return 0;
}
