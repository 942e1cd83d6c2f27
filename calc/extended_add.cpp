#include <utility>

#include "calc/extended.h"
#include "calc/extended_rounding.h"
#include "calc/wide_integer.h"

namespace calc {

using extended_internal::RoundAndPack;
using extended_internal::Unpack;
using extended_internal::Unpacked;

namespace {

bool MagnitudeBelow(const Unpacked& x, const Unpacked& y) {
  return x.exponent != y.exponent ? x.exponent < y.exponent : x.significand < y.significand;
}

// The smaller operand's significand lined up under the larger one's, with
// what falls off the 128 bits jammed into the lowest bit.
Uint128 AlignedSmaller(const Unpacked& larger, const Unpacked& smaller) {
  const std::int64_t shift = static_cast<std::int64_t>(larger.exponent) - smaller.exponent;
  return ShiftRightJamming({smaller.significand, 0},
                           shift > 128 ? 128u : static_cast<unsigned>(shift));
}

Extended AddMagnitudes(bool negative, const Unpacked& larger, const Unpacked& smaller) {
  const Uint128 aligned = AlignedSmaller(larger, smaller);
  Uint128 sum = Add({larger.significand, 0}, aligned);
  std::int32_t exponent = larger.exponent;
  if (sum.high < larger.significand) {
    // Carry out of the top: bring it back in and keep the lost bit sticky.
    sum = ShiftRightJamming(sum, 1);
    sum.high |= Extended::kLeadingBit;
    ++exponent;
  }
  return RoundAndPack(negative, exponent, sum.high, sum.low);
}

Extended SubtractMagnitudes(bool negative, const Unpacked& larger, const Unpacked& smaller) {
  const Uint128 difference = Subtract({larger.significand, 0}, AlignedSmaller(larger, smaller));
  // Nonzero, since larger is strictly larger. A long cancellation happens
  // only when the exponents differ by at most one, and then nothing was
  // jammed, so the shift is exact.
  const unsigned shift = CountLeadingZeros(difference);
  const Uint128 normalised = ShiftLeft(difference, shift);
  return RoundAndPack(negative, larger.exponent - static_cast<std::int32_t>(shift), normalised.high,
                      normalised.low);
}

// a + b, with b's sign given separately so that subtraction is the same sum.
Extended AddSigned(Extended a, bool b_negative, Extended b) {
  Unpacked x = Unpack(a);
  Unpacked y = Unpack(b);
  y.negative = b_negative;
  if (y.significand == 0) {
    // x + 0 is x; (-0) + (-0) is the only sum of zeros that stays negative.
    if (x.significand == 0) return extended_internal::Zero(x.negative && y.negative);
    return a;
  }
  if (x.significand == 0) return Extended::FromParts(y.negative, b.BiasedExponent(), b.Significand());

  if (MagnitudeBelow(x, y)) std::swap(x, y);
  if (x.negative == y.negative) return AddMagnitudes(x.negative, x, y);
  if (!MagnitudeBelow(y, x)) return extended_internal::Zero(false);  // exact cancellation is +0
  return SubtractMagnitudes(x.negative, x, y);
}

}  // namespace

Extended operator+(Extended a, Extended b) { return AddSigned(a, b.Negative(), b); }

Extended operator-(Extended a, Extended b) { return AddSigned(a, !b.Negative(), b); }

}  // namespace calc
