/*
 * Multiplies two extended values by forming the exact 128-bit product of their significands,
 * shifting it until the leading bit is set, and leaving the single rounding, overflow and
 * denormals to RoundAndPack.
 */
#include "calc/extended.h"
#include "calc/extended_rounding.h"
#include "calc/wide_integer.h"

namespace calc {

using extended_internal::RoundAndPack;
using extended_internal::Unpack;
using extended_internal::Unpacked;

Extended operator*(Extended a, Extended b) {
  const Unpacked x = Unpack(a);
  const Unpacked y = Unpack(b);
  const bool negative = x.negative != y.negative;
  if (x.significand == 0 || y.significand == 0) return extended_internal::Zero(negative);

  // Both significands lie in [2^63, 2^64), so the product lies in
  // [2^126, 2^128): at most one normalising shift.
  Uint128 product = MultiplyWide(x.significand, y.significand);
  // Both exponents carry the bias, so one is taken off. The 1 suits a product of 2^127 or more:
  // 1.5 x 1.5 = 2.25 keeps it, 1 x 1 gives it back below.
  std::int32_t exponent = x.exponent + y.exponent - Extended::kExponentBias + 1;
  if ((product.high & Extended::kLeadingBit) == 0) {
    product = ShiftLeft(product, 1);
    --exponent;
  }
  return RoundAndPack(negative, exponent, product.high, product.low);
}

}  // namespace calc
