// The extended constant nearest to one tenth, CCCCCCCCCCCCCCCD x 2^-67
// (0.1 plus about 1.36e-21), by which fraction digits get their place value.
#pragma once

#include "calc/extended.h"

namespace calc {

inline constexpr Extended kTenth = Extended::FromParts(false, 0x3FFB, 0xCCCCCCCCCCCCCCCD);

}  // namespace calc
