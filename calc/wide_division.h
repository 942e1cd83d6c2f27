// The 128 / 64 quotient that the extended division needs, by a reciprocal
// of the divisor and two products instead of a hardware divide: the
// 128-bit divide instruction (where there is one) costs tens of cycles,
// and the 32-bit Windows build has none at all. The method is the
// reciprocal word and the 2-by-1 division of Moller and Granlund,
// "Improved division by invariant integers" (2011); it is exact, and it is
// tested against the compiler's 128-bit division.
#pragma once

#include <array>
#include <cstdint>

#include "calc/wide_integer.h"

namespace calc {

struct Quotient64 {
  std::uint64_t quotient = 0;
  std::uint64_t remainder = 0;

  friend bool operator==(const Quotient64&, const Quotient64&) = default;
};

namespace wide_division_internal {

// floor((2^19 - 3 x 2^8) / d9) for each 9-bit divisor head d9 in [256, 512):
// the 11-bit first estimate of the reciprocal.
constexpr std::array<std::uint16_t, 256> FirstEstimates() {
  std::array<std::uint16_t, 256> estimates{};
  for (unsigned head = 256; head < 512; ++head) {
    estimates[head - 256] = static_cast<std::uint16_t>(((1u << 19) - 3 * (1u << 8)) / head);
  }
  return estimates;
}

inline constexpr std::array<std::uint16_t, 256> kFirstEstimates = FirstEstimates();

}  // namespace wide_division_internal

// floor((2^128 - 1) / divisor) - 2^64, for a divisor with its top bit set:
// the table estimate refined by two Newton steps and one exact correction.
constexpr std::uint64_t Reciprocal(std::uint64_t divisor) {
  const std::uint64_t odd = divisor & 1u;
  const std::uint64_t head = divisor >> 55;
  const std::uint64_t top40 = (divisor >> 24) + 1;
  const std::uint64_t half_up = (divisor >> 1) + odd;
  const std::uint64_t v0 = wide_division_internal::kFirstEstimates[head - 256];
  const std::uint64_t v1 = (v0 << 11) - ((v0 * v0 * top40) >> 40) - 1;
  const std::uint64_t v2 = (v1 << 13) + ((v1 * ((std::uint64_t{1} << 60) - v1 * top40)) >> 47);
  // The error of v2, 2^96 - v2 x divisor, modulo 2^64.
  const std::uint64_t error = ((v2 >> 1) & (0 - odd)) - v2 * half_up;
  const std::uint64_t v3 = (v2 << 31) + (MultiplyHigh(v2, error) >> 1);
  // v3 may be one too small; (v3 + 2^64 + 1) x divisor tells.
  const Uint128 check = Add(MultiplyWide(v3, divisor), {0, divisor});
  return v3 - check.high - divisor;
}

// dividend / divisor, for a divisor with its top bit set and
// dividend.high < divisor (so the quotient fits in 64 bits).
constexpr Quotient64 DivideWide(Uint128 dividend, std::uint64_t divisor) {
  const std::uint64_t reciprocal = Reciprocal(divisor);
  const Uint128 estimate = Add(MultiplyWide(reciprocal, dividend.high), dividend);
  std::uint64_t quotient = estimate.high + 1;
  std::uint64_t remainder = dividend.low - quotient * divisor;
  // The estimate is at most one too large, or (rarely) one too small.
  if (remainder > estimate.low) {
    --quotient;
    remainder += divisor;
  }
  if (remainder >= divisor) {
    ++quotient;
    remainder -= divisor;
  }
  return {quotient, remainder};
}

}  // namespace calc
