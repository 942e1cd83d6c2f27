// Extended to double and to int64, the roundings out of the format.
// Internal to calc/extended.h, which includes it.
#pragma once

#include <cstdint>

#include "calc/bit_cast.h"
#include "calc/extended_rounding.h"
#include "calc/extended_type.h"
#include "calc/wide_integer.h"

namespace calc {

inline double Extended::ToDouble() const {
  using extended_internal::Unpacked;
  constexpr int kDoubleExponentBias = 0x3FF;
  constexpr int kDoubleMaxExponentField = 0x7FF;  // infinity and NaN
  constexpr int kDoubleFractionBits = 52;
  // Of a normalised 64-bit significand, the bits below a double's 53.
  constexpr unsigned kBitsBelowDouble = 64 - (kDoubleFractionBits + 1);

  const Unpacked x = extended_internal::Unpack(*this);
  const std::uint64_t sign = x.negative ? std::uint64_t{1} << 63 : 0;
  if (x.significand == 0) return BitCast<double>(sign);

  const std::int32_t exponent = x.exponent - kExponentBias + kDoubleExponentBias;
  if (exponent >= kDoubleMaxExponentField) extended_internal::ThrowOverflow();
  // Keep 53 bits, fewer for a double denormal, and round on the rest.
  const std::int64_t shift = kBitsBelowDouble + (exponent < 1 ? 1 - static_cast<std::int64_t>(exponent) : 0);
  const Uint128 split =
      ShiftRightJamming({x.significand, 0}, shift > 128 ? 128u : static_cast<unsigned>(shift));
  std::uint64_t mantissa = split.high;
  mantissa += extended_internal::RoundsUp(mantissa, split.low) ? 1u : 0u;
  // The hidden bit adds into the exponent field, so a mantissa that rounds
  // up to the next power of two (or a denormal that becomes normal) carries
  // into it by itself.
  const std::uint64_t exponent_part =
      exponent < 1 ? 0 : static_cast<std::uint64_t>(exponent - 1) << kDoubleFractionBits;
  const std::uint64_t magnitude = exponent_part + mantissa;
  if ((magnitude >> kDoubleFractionBits) >= kDoubleMaxExponentField) extended_internal::ThrowOverflow();
  return BitCast<double>(sign | magnitude);
}

inline std::int64_t Extended::RoundToInt64() const {
  using extended_internal::Unpacked;
  const Unpacked x = extended_internal::Unpack(*this);
  if (x.significand == 0) return 0;
  // The value is significand x 2^(power - 63).
  const std::int32_t power = x.exponent - kExponentBias;
  if (power >= 63) {
    if (x.negative && power == 63 && x.significand == kLeadingBit) return INT64_MIN;
    extended_internal::ThrowInvalidOperation();
  }
  if (power < -1) return 0;  // below one half
  const unsigned shift = static_cast<unsigned>(63 - power);  // 1 ... 64
  std::uint64_t magnitude = shift == 64 ? 0 : x.significand >> shift;
  const std::uint64_t fraction = x.significand << (64 - shift);
  magnitude += extended_internal::RoundsUp(magnitude, fraction) ? 1u : 0u;
  if (magnitude > static_cast<std::uint64_t>(INT64_MAX)) {
    if (x.negative && magnitude == kLeadingBit) return INT64_MIN;
    extended_internal::ThrowInvalidOperation();
  }
  const auto result = static_cast<std::int64_t>(magnitude);
  return x.negative ? -result : result;
}

}  // namespace calc
