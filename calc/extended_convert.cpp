#include <bit>

#include "calc/exception.h"
#include "calc/extended.h"
#include "calc/extended_rounding.h"
#include "calc/wide_integer.h"

namespace calc {

using extended_internal::Unpack;
using extended_internal::Unpacked;

namespace {

constexpr int kDoubleExponentBias = 0x3FF;
constexpr int kDoubleMaxExponentField = 0x7FF;  // infinity and NaN
constexpr int kDoubleFractionBits = 52;
constexpr std::uint64_t kDoubleFractionMask = (std::uint64_t{1} << kDoubleFractionBits) - 1;
// Of a normalised 64-bit significand, the bits below a double's 53.
constexpr unsigned kBitsBelowDouble = 64 - (kDoubleFractionBits + 1);

}  // namespace

Extended Extended::FromParts(bool negative, std::uint16_t biased_exponent, std::uint64_t significand) {
  const bool leading = (significand & kLeadingBit) != 0;
  if (biased_exponent > kMaxBiasedExponent || (biased_exponent != 0 && !leading)) {
    throw Exception(kInvalidOperationMessage);
  }
  Extended value;
  value.negative_ = negative;
  // The one legal value with exponent 0 and the leading bit is 2^-16382,
  // the smallest normal; keep one encoding per value.
  value.biased_exponent_ = biased_exponent == 0 && leading ? 1 : biased_exponent;
  value.significand_ = significand;
  return value;
}

Extended Extended::FromDouble(double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const bool negative = (bits >> 63) != 0;
  const int exponent_field = static_cast<int>((bits >> kDoubleFractionBits) & 0x7FF);
  const std::uint64_t fraction = bits & kDoubleFractionMask;
  if (exponent_field == kDoubleMaxExponentField) throw Exception(kInvalidOperationMessage);
  if (exponent_field == 0) {
    if (fraction == 0) return FromParts(negative, 0, 0);
    // A double denormal is fraction x 2^-1074, a normal number in extended.
    const int shift = std::countl_zero(fraction);
    return FromParts(negative,
                     static_cast<std::uint16_t>(kExponentBias + 63 - 1074 - shift),
                     fraction << shift);
  }
  return FromParts(negative,
                   static_cast<std::uint16_t>(exponent_field - kDoubleExponentBias + kExponentBias),
                   ((fraction | (std::uint64_t{1} << kDoubleFractionBits)) << kBitsBelowDouble));
}

Extended Extended::FromInt(std::int32_t value) {
  if (value == 0) return Extended();
  const std::uint32_t magnitude =
      value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
  const int shift = std::countl_zero(magnitude);
  return FromParts(value < 0, static_cast<std::uint16_t>(kExponentBias + 31 - shift),
                   static_cast<std::uint64_t>(magnitude) << (32 + shift));
}

Extended Extended::operator-() const { return FromParts(!negative_, biased_exponent_, significand_); }

double Extended::ToDouble() const {
  const Unpacked x = Unpack(*this);
  const std::uint64_t sign = x.negative ? std::uint64_t{1} << 63 : 0;
  if (x.significand == 0) return std::bit_cast<double>(sign);

  const std::int32_t exponent = x.exponent - kExponentBias + kDoubleExponentBias;
  if (exponent >= kDoubleMaxExponentField) throw Exception(kOverflowMessage);
  // Keep 53 bits, fewer for a double denormal, and round on the rest.
  const std::int64_t shift = kBitsBelowDouble + (exponent < 1 ? 1 - static_cast<std::int64_t>(exponent) : 0);
  const Uint128 split =
      ShiftRightJamming({x.significand, 0}, shift > 128 ? 128u : static_cast<unsigned>(shift));
  std::uint64_t mantissa = split.high;
  if (split.low > kLeadingBit || (split.low == kLeadingBit && (mantissa & 1u) != 0)) ++mantissa;
  // The hidden bit adds into the exponent field, so a mantissa that rounds
  // up to the next power of two (or a denormal that becomes normal) carries
  // into it by itself.
  const std::uint64_t exponent_part =
      exponent < 1 ? 0 : static_cast<std::uint64_t>(exponent - 1) << kDoubleFractionBits;
  const std::uint64_t magnitude = exponent_part + mantissa;
  if ((magnitude >> kDoubleFractionBits) >= kDoubleMaxExponentField) throw Exception(kOverflowMessage);
  return std::bit_cast<double>(sign | magnitude);
}

std::int64_t Extended::RoundToInt64() const {
  const Unpacked x = Unpack(*this);
  if (x.significand == 0) return 0;
  // The value is significand x 2^(power - 63).
  const std::int32_t power = x.exponent - kExponentBias;
  if (power >= 63) {
    if (x.negative && power == 63 && x.significand == kLeadingBit) return INT64_MIN;
    throw Exception(kInvalidOperationMessage);
  }
  if (power < -1) return 0;  // below one half
  const unsigned shift = static_cast<unsigned>(63 - power);  // 1 ... 64
  std::uint64_t magnitude = shift == 64 ? 0 : x.significand >> shift;
  const std::uint64_t fraction = x.significand << (64 - shift);
  if (fraction > kLeadingBit || (fraction == kLeadingBit && (magnitude & 1u) != 0)) ++magnitude;
  if (magnitude > static_cast<std::uint64_t>(INT64_MAX)) {
    if (x.negative && magnitude == kLeadingBit) return INT64_MIN;
    throw Exception(kInvalidOperationMessage);
  }
  const auto result = static_cast<std::int64_t>(magnitude);
  return x.negative ? -result : result;
}

}  // namespace calc
