// The pieces that every extended operation shares: unpacking into a
// normalised significand with an unbounded exponent, and the one routine
// that rounds a result to 64 bits and packs it, deciding overflow and
// denormals. Inline, because they are most of each operation's work; the
// rare results below the normal range leave through an out-of-line path.
// Internal to the extended arithmetic.
#pragma once

#include <bit>
#include <cstdint>

#include "calc/extended_type.h"

namespace calc::extended_internal {

// sign, exponent and significand of a finite value. Nonzero values have the
// leading bit set; a denormal's exponent is then 0 or below.
struct Unpacked {
  bool negative = false;
  std::int32_t exponent = 0;
  std::uint64_t significand = 0;
};

constexpr Unpacked Unpack(const Extended& value) {
  Unpacked unpacked{value.Negative(), value.BiasedExponent(), value.Significand()};
  if (unpacked.exponent == 0 && unpacked.significand != 0) [[unlikely]] {
    // A denormal has the exponent of the smallest normal, 1.
    const int shift = std::countl_zero(unpacked.significand);
    unpacked.significand <<= shift;
    unpacked.exponent = 1 - shift;
  }
  return unpacked;
}

constexpr Extended Zero(bool negative) { return Pack(negative, 0, 0); }

// Whether kept + rest / 2^64 rounds up to kept + 1, to nearest with ties
// to even: the top bit of rest is the half.
constexpr bool RoundsUp(std::uint64_t kept, std::uint64_t rest) {
  // Above the half, or at it with kept odd: one comparison (half - 1 for odd).
  constexpr std::uint64_t kHalf = Extended::kLeadingBit;
  return rest > kHalf - (kept & 1u);
}

// Rounds significand + extra / 2^64 to an integer. A carry out of the top
// (only all ones can carry) leaves the leading bit and one more in the
// exponent.
constexpr void RoundToNearestEven(std::int32_t& exponent, std::uint64_t& significand, std::uint64_t extra) {
  const std::uint64_t rounded = significand + (RoundsUp(significand, extra) ? 1u : 0u);
  const std::uint64_t carry = rounded < significand ? 1u : 0u;
  significand = rounded | (carry << 63);
  exponent += static_cast<std::int32_t>(carry);
}

// RoundAndPack for an exponent below 1: denormalises, then rounds once.
Extended RoundAndPackBelowNormal(bool negative, std::int32_t exponent, std::uint64_t significand,
                                 std::uint64_t extra);

[[noreturn]] void ThrowOverflow();
[[noreturn]] void ThrowDivisionByZero();

// Rounds (significand + extra / 2^64) x 2^(exponent - bias - 63) to
// extended, ties to even. significand has its leading bit set; extra holds
// the bits below it (the top bit of extra is the half, the rest only need to
// be nonzero when anything below the half is). Raises overflow beyond the
// largest extended; gives a denormal or zero below the normal range.
inline Extended RoundAndPack(bool negative, std::int32_t exponent, std::uint64_t significand,
                             std::uint64_t extra) {
  if (exponent < 1) [[unlikely]] return RoundAndPackBelowNormal(negative, exponent, significand, extra);
  RoundToNearestEven(exponent, significand, extra);
  if (exponent > Extended::kMaxBiasedExponent) [[unlikely]] ThrowOverflow();
  return Pack(negative, static_cast<std::uint16_t>(exponent), significand);
}

}  // namespace calc::extended_internal
