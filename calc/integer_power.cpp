/*
 * Walks the exponent's bits from the lowest up, squaring base between bits and multiplying it into
 * power where one is set.
 */
#include "calc/integer_power.h"

namespace calc {

Extended IntegerPower(std::int32_t exponent, Extended base) {
  const Extended one = Extended::FromInt(1);
  // The magnitude as unsigned, so that -2^31 has one.
  std::uint32_t remaining =
      exponent < 0 ? 0u - static_cast<std::uint32_t>(exponent) : static_cast<std::uint32_t>(exponent);
  // Zero must leave here, since the loop ends only after a set bit.
  if (remaining == 0) return one;
  Extended power = one;
  for (;;) {
    const bool bit = (remaining & 1u) != 0;
    remaining >>= 1;
    if (bit) {
      power = power * base;
      // Leaving before the next squaring matters: 10^4932 has 4096 as its top bit, and 10^8192
      // would overflow.
      if (remaining == 0) break;
    }
    base = base * base;
  }
  return exponent < 0 ? one / power : power;
}

}  // namespace calc
