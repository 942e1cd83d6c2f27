// Integers to and from text, for the integer reads and writes of values.
//
// IntToText: decimal digits, "-" in front of a negative value, no leading
// zeros, no grouping.
//   0 -> "0"    -12 -> "-12"    -2147483648 -> "-2147483648"
//
// TextToInt: lenient, never fails. One optional sign as the very first
// character, then digits up to the first non-digit; the value wraps around
// modulo 2^32 instead of overflowing. No spaces are skipped.
//   "12abc" -> 12    "+7" -> 7    "007" -> 7    "" -> 0    "-" -> 0
//   " 5" -> 0 (a space is not a digit)    "--5" -> 0
//   "2147483648" -> -2147483648    "4294967296" -> 0 (wrap-around)
#pragma once

#include <cstdint>
#include <string_view>

#include "calc/text.h"

namespace calc {

Text IntToText(std::int32_t value);

std::int32_t TextToInt(const Text& text);

// TextToInt on a part of a text (the exponent that TextToReal reads),
// without copying it.
std::int32_t TextViewToInt(std::string_view text);

}  // namespace calc
