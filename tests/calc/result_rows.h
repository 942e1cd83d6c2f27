// The line format of tests/calc/data/x87_results.txt, results recorded on
// the x87 unit: "kind operand... = result", one operation per line, every
// value as exact bits so that the file reads back the same on any CPU.
//   extended  +3fff:8000000000000000 (sign, biased exponent, significand)
//   double    3fde147ae147ae15       (its bits)
//   text      x302e3437              ("x" and the bytes in hexadecimal)
//   failure   !Floating_point_overflow
// Kinds: mul div add sub (two extendeds), cmp (the six comparisons as a
// bit mask), dbl (to double), int (round to int64), pow (exponent and
// base), t2r (TextToReal), r2t (RealToText, the text as it stands).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calc/extended.h"
#include "tests/calc/extended_bits.h"
#include "tests/calc/outcome.h"

namespace calc {

std::string ExtendedToken(const ExtendedBits& bits);
std::string DoubleToken(std::uint64_t bits);
std::string TextToken(std::string_view bytes);
std::string FailureToken(const std::string& message);

Extended ParseExtended(std::string_view token);
std::uint64_t ParseDoubleBits(std::string_view token);
std::string ParseText(std::string_view token);

// A result token for an outcome, the value formatted by format.
template <class Value, class Format>
std::string ResultToken(const Outcome<Value>& outcome, Format format) {
  return outcome.failure.empty() ? format(outcome.value) : FailureToken(outcome.failure);
}

// The space-separated tokens of a line.
std::vector<std::string> SplitTokens(std::string_view line);

}  // namespace calc
