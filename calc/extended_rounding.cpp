#include "calc/extended_rounding.h"

#include <bit>

#include "calc/exception.h"
#include "calc/wide_integer.h"

namespace calc::extended_internal {

namespace {

constexpr std::uint64_t kHalf = Extended::kLeadingBit;

bool RoundsUp(std::uint64_t significand, std::uint64_t extra) {
  return extra > kHalf || (extra == kHalf && (significand & 1u) != 0);
}

}  // namespace

Unpacked Unpack(const Extended& value) {
  Unpacked unpacked{value.Negative(), value.BiasedExponent(), value.Significand()};
  if (unpacked.significand == 0) return unpacked;
  if (unpacked.exponent == 0) {
    // A denormal has the exponent of the smallest normal, 1.
    const int shift = std::countl_zero(unpacked.significand);
    unpacked.significand <<= shift;
    unpacked.exponent = 1 - shift;
  }
  return unpacked;
}

Extended Zero(bool negative) { return Extended::FromParts(negative, 0, 0); }

Extended RoundAndPack(bool negative, std::int32_t exponent, std::uint64_t significand,
                      std::uint64_t extra) {
  if (exponent < 1) {
    // Below the normal range: denormalise first, so that the one rounding
    // happens at the denormal's own precision.
    const std::int64_t shift = 1 - static_cast<std::int64_t>(exponent);
    const Uint128 shifted = ShiftRightJamming({significand, extra},
                                              shift > 128 ? 128u : static_cast<unsigned>(shift));
    significand = shifted.high;
    extra = shifted.low;
    exponent = 0;
  }
  if (RoundsUp(significand, extra)) {
    ++significand;
    if (significand == 0) {
      significand = Extended::kLeadingBit;
      ++exponent;
    }
  }
  // A denormal that rounded up to the leading bit is the smallest normal.
  if (exponent == 0 && (significand & Extended::kLeadingBit) != 0) exponent = 1;
  if (exponent > Extended::kMaxBiasedExponent) throw Exception(kOverflowMessage);
  return Extended::FromParts(negative, static_cast<std::uint16_t>(exponent), significand);
}

}  // namespace calc::extended_internal
