// The extended type itself: its fields, its exact loads and its checked
// constructor. Include calc/extended.h for the type with its arithmetic.
#pragma once

#include <bit>
#include <compare>
#include <cstdint>

#include "calc/bit_cast.h"

namespace calc {

class Extended;

namespace extended_internal {
// The value with fields that are canonical by construction (what the
// operations form), without FromParts' check.
constexpr Extended Pack(bool negative, std::uint16_t biased_exponent, std::uint64_t significand);
[[noreturn]] void ThrowInvalidOperation();
}  // namespace extended_internal

class Extended {
 public:
  static constexpr std::uint16_t kExponentBias = 0x3FFF;
  static constexpr std::uint16_t kMaxBiasedExponent = 0x7FFE;  // 0x7FFF would be infinity
  static constexpr std::uint64_t kLeadingBit = std::uint64_t{1} << 63;

  constexpr Extended() = default;  // +0

  // The value with these fields. Denormals have exponent 0 and a clear
  // leading bit; an encoding this system never holds (exponent 0x7FFF, or a
  // nonzero exponent without the leading bit) raises kInvalidOperationMessage.
  static constexpr Extended FromParts(bool negative, std::uint16_t biased_exponent, std::uint64_t significand);
  static constexpr Extended FromDouble(double value);     // exact; infinity and NaN are invalid
  static constexpr Extended FromInt(std::int32_t value);  // exact

  constexpr bool Negative() const { return negative_; }
  constexpr std::uint16_t BiasedExponent() const { return biased_exponent_; }
  constexpr std::uint64_t Significand() const { return significand_; }
  constexpr bool IsZero() const { return significand_ == 0; }

  constexpr Extended operator-() const { return Extended(!negative_, biased_exponent_, significand_); }

  double ToDouble() const;            // nearest, ties to even, denormals; raises overflow
  std::int64_t RoundToInt64() const;  // nearest, ties to even; outside int64 is invalid

  friend constexpr bool operator==(const Extended& a, const Extended& b);
  friend constexpr std::weak_ordering operator<=>(const Extended& a, const Extended& b);

 private:
  friend constexpr Extended extended_internal::Pack(bool negative, std::uint16_t biased_exponent,
                                                    std::uint64_t significand);

  constexpr Extended(bool negative, std::uint16_t biased_exponent, std::uint64_t significand)
      : negative_(negative), biased_exponent_(biased_exponent), significand_(significand) {}

  bool negative_ = false;
  std::uint16_t biased_exponent_ = 0;
  std::uint64_t significand_ = 0;
};

constexpr Extended extended_internal::Pack(bool negative, std::uint16_t biased_exponent,
                                           std::uint64_t significand) {
  return Extended(negative, biased_exponent, significand);
}

constexpr Extended Extended::FromParts(bool negative, std::uint16_t biased_exponent, std::uint64_t significand) {
  const bool leading = (significand & kLeadingBit) != 0;
  if (biased_exponent > kMaxBiasedExponent || (biased_exponent != 0 && !leading)) {
    extended_internal::ThrowInvalidOperation();
  }
  // The one legal value with exponent 0 and the leading bit is 2^-16382,
  // the smallest normal; keep one encoding per value.
  return Extended(negative, biased_exponent == 0 && leading ? 1 : biased_exponent, significand);
}

constexpr Extended Extended::FromDouble(double value) {
  constexpr int kFractionBits = 52;
  constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << kFractionBits) - 1;
  constexpr int kDoubleExponentBias = 0x3FF;
  const auto bits = BitCast<std::uint64_t>(value);
  const bool negative = (bits >> 63) != 0;
  const int exponent_field = static_cast<int>((bits >> kFractionBits) & 0x7FF);
  const std::uint64_t fraction = bits & kFractionMask;
  if (exponent_field == 0x7FF) extended_internal::ThrowInvalidOperation();  // infinity, NaN
  if (exponent_field == 0) {
    if (fraction == 0) return Extended(negative, 0, 0);
    // A double denormal is fraction x 2^-1074, a normal number in extended.
    const int shift = std::countl_zero(fraction);
    return Extended(negative, static_cast<std::uint16_t>(kExponentBias + 63 - 1074 - shift), fraction << shift);
  }
  return Extended(negative, static_cast<std::uint16_t>(exponent_field - kDoubleExponentBias + kExponentBias),
                  (fraction | (std::uint64_t{1} << kFractionBits)) << (63 - kFractionBits));
}

constexpr Extended Extended::FromInt(std::int32_t value) {
  if (value == 0) return Extended();
  const std::uint32_t magnitude =
      value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
  const int shift = std::countl_zero(magnitude);
  return Extended(value < 0, static_cast<std::uint16_t>(kExponentBias + 31 - shift),
                  static_cast<std::uint64_t>(magnitude) << (32 + shift));
}

// Encodings are canonical (a normal number has its leading bit, a denormal
// has exponent 0), so magnitudes order as (exponent, significand).
constexpr std::weak_ordering operator<=>(const Extended& a, const Extended& b) {
  if (a.IsZero() && b.IsZero()) return std::weak_ordering::equivalent;  // -0 == +0
  if (a.Negative() != b.Negative()) {
    return a.Negative() ? std::weak_ordering::less : std::weak_ordering::greater;
  }
  const std::weak_ordering magnitudes = a.BiasedExponent() != b.BiasedExponent()
                                            ? a.BiasedExponent() <=> b.BiasedExponent()
                                            : a.Significand() <=> b.Significand();
  return a.Negative() ? 0 <=> magnitudes : magnitudes;
}

constexpr bool operator==(const Extended& a, const Extended& b) {
  return (a <=> b) == std::weak_ordering::equivalent;
}

}  // namespace calc
