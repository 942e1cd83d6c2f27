#include "calc/extended_rounding.h"

#include "calc/exception.h"
#include "calc/wide_integer.h"

namespace calc::extended_internal {

Extended RoundAndPackBelowNormal(bool negative, std::int32_t exponent, std::uint64_t significand,
                                 std::uint64_t extra) {
  // Denormalise first, so that the one rounding happens at the denormal's
  // own precision. The significand then lies below the leading bit, so the
  // rounding cannot carry out of the top.
  const std::int64_t shift = 1 - static_cast<std::int64_t>(exponent);
  const Uint128 shifted =
      ShiftRightJamming({significand, extra}, shift > 128 ? 128u : static_cast<unsigned>(shift));
  std::int32_t denormal_exponent = 0;
  significand = shifted.high;
  RoundToNearestEven(denormal_exponent, significand, shifted.low);
  // A denormal that rounded up to the leading bit is the smallest normal.
  if ((significand & Extended::kLeadingBit) != 0) denormal_exponent = 1;
  return Pack(negative, static_cast<std::uint16_t>(denormal_exponent), significand);
}

void ThrowOverflow() { throw Exception(kOverflowMessage); }

void ThrowInvalidOperation() { throw Exception(kInvalidOperationMessage); }

void ThrowDivisionByZero() { throw Exception(kDivisionByZeroMessage); }

}  // namespace calc::extended_internal
