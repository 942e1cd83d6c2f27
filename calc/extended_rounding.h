// The pieces that every extended operation shares: unpacking into a
// normalised significand with an unbounded exponent, and the one routine
// that rounds a result to 64 bits and packs it, deciding overflow and
// denormals. Internal to the extended arithmetic.
#pragma once

#include <cstdint>

#include "calc/extended.h"

namespace calc::extended_internal {

// sign, exponent and significand of a finite value. Nonzero values have the
// leading bit set; a denormal's exponent is then 0 or below.
struct Unpacked {
  bool negative = false;
  std::int32_t exponent = 0;
  std::uint64_t significand = 0;
};

Unpacked Unpack(const Extended& value);

Extended Zero(bool negative);

// Rounds (significand + extra / 2^64) x 2^(exponent - bias - 63) to
// extended, ties to even. significand has its leading bit set; extra holds
// the bits below it (the top bit of extra is the half, the rest only need to
// be nonzero when anything below the half is). Raises overflow beyond the
// largest extended; gives a denormal or zero below the normal range.
Extended RoundAndPack(bool negative, std::int32_t exponent, std::uint64_t significand,
                      std::uint64_t extra);

}  // namespace calc::extended_internal
