// IntegerPower: x to the power n in extended, by repeated squaring, every
// product rounded to extended; a negative n gives the reciprocal of the
// positive power. The squaring stops with the highest bit of |n|, so the
// largest power formed is x to that bit.
//   (0, x) -> 1    (3, 10) -> 1000 (exact)    (-1, 10) -> the extended nearest 0.1
//   (4932, 10) -> about 1e4932     (4933, 10) -> overflow (past the extended range)
//   (-4933, 10) -> overflow too: 10^4933 is formed before the reciprocal
#pragma once

#include <cstdint>

#include "calc/extended.h"

namespace calc {

Extended IntegerPower(std::int32_t exponent, Extended base);

}  // namespace calc
