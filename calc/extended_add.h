// Extended addition and subtraction. Internal to calc/extended.h, which
// includes it.
#pragma once

#include "calc/extended_rounding.h"
#include "calc/extended_type.h"
#include "calc/wide_integer.h"

namespace calc {

namespace extended_internal {

constexpr bool MagnitudeBelow(const Unpacked& x, const Unpacked& y) {
  return x.exponent != y.exponent ? x.exponent < y.exponent : x.significand < y.significand;
}

// The smaller operand's significand lined up under the larger one's, with
// what falls off the 128 bits jammed into the lowest bit.
constexpr Uint128 AlignedSmaller(const Unpacked& larger, const Unpacked& smaller) {
  const std::int64_t shift = static_cast<std::int64_t>(larger.exponent) - smaller.exponent;
  return ShiftRightJamming({smaller.significand, 0}, shift > 128 ? 128u : static_cast<unsigned>(shift));
}

inline Extended AddMagnitudes(bool negative, const Unpacked& larger, const Unpacked& smaller) {
  const Uint128 sum = Add({larger.significand, 0}, AlignedSmaller(larger, smaller));
  // A carry out of the top (as likely as not) is brought back in, with the
  // lost bit kept sticky.
  const unsigned carry = sum.high < larger.significand ? 1u : 0u;
  Uint128 normalised = ShiftRightJamming(sum, carry);
  normalised.high |= static_cast<std::uint64_t>(carry) << 63;
  return RoundAndPack(negative, larger.exponent + static_cast<std::int32_t>(carry), normalised.high,
                      normalised.low);
}

inline Extended SubtractMagnitudes(bool negative, const Unpacked& larger, const Unpacked& smaller) {
  const Uint128 difference = Subtract({larger.significand, 0}, AlignedSmaller(larger, smaller));
  // Zero only for equal magnitudes: exact cancellation is +0.
  if (difference.high == 0 && difference.low == 0) return Zero(false);
  // A long cancellation happens only when the exponents differ by at most
  // one, and then nothing was jammed, so the shift is exact.
  const unsigned shift = CountLeadingZeros(difference);
  const Uint128 normalised = ShiftLeft(difference, shift);
  return RoundAndPack(negative, larger.exponent - static_cast<std::int32_t>(shift), normalised.high,
                      normalised.low);
}

// a + b, with b's sign given separately so that subtraction is the same sum.
inline Extended AddSigned(Extended a, bool b_negative, Extended b) {
  const Unpacked x = Unpack(a);
  Unpacked y = Unpack(b);
  y.negative = b_negative;
  if (y.significand == 0) {
    // x + 0 is x; (-0) + (-0) is the only sum of zeros that stays negative.
    if (x.significand == 0) return Zero(x.negative && y.negative);
    return a;
  }
  if (x.significand == 0) return Pack(y.negative, b.BiasedExponent(), b.Significand());

  // Which operand is larger is as likely as not: selected, not branched on.
  const bool swap = MagnitudeBelow(x, y);
  const Unpacked larger = swap ? y : x;
  const Unpacked smaller = swap ? x : y;
  if (larger.negative == smaller.negative) return AddMagnitudes(larger.negative, larger, smaller);
  return SubtractMagnitudes(larger.negative, larger, smaller);
}

}  // namespace extended_internal

inline Extended operator+(Extended a, Extended b) { return extended_internal::AddSigned(a, b.Negative(), b); }

inline Extended operator-(Extended a, Extended b) { return extended_internal::AddSigned(a, !b.Negative(), b); }

}  // namespace calc
