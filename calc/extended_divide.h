// Extended division. Internal to calc/extended.h, which includes it.
#pragma once

#include "calc/extended_rounding.h"
#include "calc/extended_type.h"
#include "calc/wide_division.h"
#include "calc/wide_integer.h"

namespace calc {

namespace extended_internal {

// The rounding bits that the remainder stands for: whether it is below, at
// or above half the divisor, and whether it is zero.
constexpr std::uint64_t ExtraFromRemainder(std::uint64_t remainder, std::uint64_t divisor) {
  if (remainder == 0) return 0;
  const std::uint64_t rest = divisor - remainder;  // 2 * remainder vs divisor without overflow
  if (remainder == rest) return Extended::kLeadingBit;
  return remainder > rest ? Extended::kLeadingBit | 1u : 1u;
}

}  // namespace extended_internal

inline Extended operator/(Extended a, Extended b) {
  using extended_internal::Unpacked;
  const Unpacked x = extended_internal::Unpack(a);
  const Unpacked y = extended_internal::Unpack(b);
  const bool negative = x.negative != y.negative;
  if (y.significand == 0) [[unlikely]] {
    if (x.significand == 0) extended_internal::ThrowInvalidOperation();
    extended_internal::ThrowDivisionByZero();
  }
  if (x.significand == 0) return extended_internal::Zero(negative);

  // Scale the dividend so that the quotient has exactly 64 bits (exactly:
  // the bit shifted out lands in the low half); the divisor is normalised,
  // as the division needs. Either case is as likely, so no branch.
  const unsigned scale = x.significand >= y.significand ? 1u : 0u;
  const std::int32_t exponent =
      x.exponent - y.exponent + Extended::kExponentBias - 1 + static_cast<std::int32_t>(scale);
  const Uint128 dividend = ShiftRightJamming({x.significand, 0}, scale);
  const Quotient64 division = DivideWide(dividend, y.significand);
  return extended_internal::RoundAndPack(negative, exponent, division.quotient,
                                         extended_internal::ExtraFromRemainder(division.remainder, y.significand));
}

}  // namespace calc
