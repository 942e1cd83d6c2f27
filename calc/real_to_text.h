// RealToText: double to the text that the user reads: at most fifteen
// significant digits, rounded in extended, never an exponent, no trailing
// zeros after a point. Cannot fail on a finite value.
//   0, -0 -> "0"    0.5 -> "0.5"    100 -> "100"    -32.467600000000004 -> "-32.4676"
//   1381.6000000000001 -> "1381.6"    0.30000000000000004 -> "0.3"
//   1/3 -> "0.333333333333333"    2/3 -> "0.666666666666667"
//   9.999999999999998 -> "10"    0.9999999999999999 -> "1"
//   123456789012345.6 -> "123456789012346"
//   1.2345678901234568e18 -> "1234567890123460000" (zeros, not digits, past fifteen)
//   1e-20 -> "0.00000000000000000001"
//   the largest double -> "179769313486232" and 294 zeros
#pragma once

#include "calc/text.h"

namespace calc {

Text RealToText(double value);

}  // namespace calc
