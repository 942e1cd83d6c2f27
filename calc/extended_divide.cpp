#include "calc/exception.h"
#include "calc/extended.h"
#include "calc/extended_rounding.h"
#include "calc/wide_integer.h"

namespace calc {

using extended_internal::RoundAndPack;
using extended_internal::Unpack;
using extended_internal::Unpacked;

namespace {

// The rounding bits that the remainder stands for: whether it is below, at
// or above half the divisor, and whether it is zero.
std::uint64_t ExtraFromRemainder(std::uint64_t remainder, std::uint64_t divisor) {
  if (remainder == 0) return 0;
  const std::uint64_t rest = divisor - remainder;  // 2 * remainder vs divisor without overflow
  if (remainder == rest) return Extended::kLeadingBit;
  return remainder > rest ? Extended::kLeadingBit | 1u : 1u;
}

}  // namespace

Extended operator/(Extended a, Extended b) {
  const Unpacked x = Unpack(a);
  const Unpacked y = Unpack(b);
  const bool negative = x.negative != y.negative;
  if (y.significand == 0) {
    throw Exception(x.significand == 0 ? kInvalidOperationMessage : kDivisionByZeroMessage);
  }
  if (x.significand == 0) return extended_internal::Zero(negative);

  // Scale the dividend so that the quotient has exactly 64 bits.
  std::int32_t exponent = x.exponent - y.exponent + Extended::kExponentBias;
  Uint128 dividend{x.significand, 0};
  if (x.significand < y.significand) {
    --exponent;
  } else {
    dividend = ShiftRightJamming(dividend, 1);  // exact: the low bit lands in dividend.low
  }
  const Quotient64 division = DivideWide(dividend, y.significand);
  return RoundAndPack(negative, exponent, division.quotient,
                      ExtraFromRemainder(division.remainder, y.significand));
}

}  // namespace calc
