// Extended: the 80-bit extended format of the x87 unit, in software, so that
// every compiler and CPU gives the same bits. Sign, 15-bit biased exponent,
// 64-bit significand with an explicit leading bit. Every result is rounded
// to 64 significant bits, to nearest with ties to even; results below the
// normal range become denormals (rounded once, at their own precision) or
// zero without a failure.
//
// Values are always finite: an operation whose result would leave the
// extended range, and a rounding to double beyond the double range, raise
// Exception(kOverflowMessage) instead of giving a result. A division by
// zero raises kDivisionByZeroMessage; 0 / 0 and a round to an integer
// outside int64 raise kInvalidOperationMessage, as the hardware's working
// mode does.
#pragma once

#include <compare>
#include <cstdint>

namespace calc {

class Extended {
 public:
  static constexpr std::uint16_t kExponentBias = 0x3FFF;
  static constexpr std::uint16_t kMaxBiasedExponent = 0x7FFE;  // 0x7FFF would be infinity
  static constexpr std::uint64_t kLeadingBit = std::uint64_t{1} << 63;

  constexpr Extended() = default;  // +0

  // The value with these fields. Denormals have exponent 0 and a clear
  // leading bit; an encoding this system never holds (exponent 0x7FFF, or a
  // nonzero exponent without the leading bit) raises kInvalidOperationMessage.
  static Extended FromParts(bool negative, std::uint16_t biased_exponent, std::uint64_t significand);
  static Extended FromDouble(double value);     // exact; infinity and NaN are invalid
  static Extended FromInt(std::int32_t value);  // exact

  bool Negative() const { return negative_; }
  std::uint16_t BiasedExponent() const { return biased_exponent_; }
  std::uint64_t Significand() const { return significand_; }
  bool IsZero() const { return significand_ == 0; }

  Extended operator-() const;

  double ToDouble() const;            // nearest, ties to even, denormals; raises overflow
  std::int64_t RoundToInt64() const;  // nearest, ties to even; outside int64 is invalid

  friend bool operator==(const Extended& a, const Extended& b);
  friend std::weak_ordering operator<=>(const Extended& a, const Extended& b);

 private:
  bool negative_ = false;
  std::uint16_t biased_exponent_ = 0;
  std::uint64_t significand_ = 0;
};

Extended operator*(Extended a, Extended b);
Extended operator/(Extended a, Extended b);
Extended operator+(Extended a, Extended b);
Extended operator-(Extended a, Extended b);

}  // namespace calc
