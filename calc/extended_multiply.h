// Extended multiplication. Internal to calc/extended.h, which includes it.
#pragma once

#include "calc/extended_rounding.h"
#include "calc/extended_type.h"
#include "calc/wide_integer.h"

namespace calc {

inline Extended operator*(Extended a, Extended b) {
  using extended_internal::Unpacked;
  const Unpacked x = extended_internal::Unpack(a);
  const Unpacked y = extended_internal::Unpack(b);
  const bool negative = x.negative != y.negative;
  if (x.significand == 0 || y.significand == 0) return extended_internal::Zero(negative);

  // Both significands lie in [2^63, 2^64), so the product lies in
  // [2^126, 2^128): at most one normalising shift, taken without a branch
  // since either case is as likely.
  const Uint128 product = MultiplyWide(x.significand, y.significand);
  const unsigned shift = static_cast<unsigned>(~product.high >> 63);
  const Uint128 normalised = ShiftLeft(product, shift);
  const std::int32_t exponent =
      x.exponent + y.exponent - Extended::kExponentBias + 1 - static_cast<std::int32_t>(shift);
  return extended_internal::RoundAndPack(negative, exponent, normalised.high, normalised.low);
}

}  // namespace calc
