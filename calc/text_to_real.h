// TextToReal: text to double, leniently; the only failure is a number
// beyond the range of a double (Exception(kOverflowMessage)).
//
// Digits accumulate into a double, each step in extended and rounded back
// to a double; the place value of fraction digits is itself a double. So
// the result is often not the double nearest to the text:
//   "0.47"    -> 0.47000000000000003 (3FDE147AE147AE15; nearest is ...14)
//   "3.14159" -> 400921F9F01B866F, one unit above the nearest
//   "0.1"     -> 3FB999999999999A, the nearest
// A "-" counts only as the first character; every character other than
// digits, the first ".", "e" and "E" is passed over; a second "." ends the
// number; "e"/"E" takes the rest of the text as a TextToInt exponent:
//   "1,5" -> 15    "0,47" -> 47    "1 000" -> 1000    "1.2.3" -> 1.2
//   " -5" -> 5     "-" -> -0       "+5", "5.", ".5" -> 5, 5, 0.5
//   "12abe3" -> 12000    "1e" -> 1    "e5" -> 0    "1e2.5" -> 100
// Overflow: "1e309", digits past the largest double, and any exponent of
// magnitude 4933 or more ("0e4933", "1e-4933"); "1e-4932" gives 0.
#pragma once

#include "calc/text.h"

namespace calc {

double TextToReal(const Text& text);

}  // namespace calc
