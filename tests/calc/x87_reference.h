// The x87 unit as the reference for the extended arithmetic: each
// operation done on long double and read back as bits, with the failure
// that the program's working mode (overflow, invalid and division by zero
// unmasked) would raise in place of the masked result. Built only for x86
// (x86-64, and the 32-bit Windows build), where long double is the 80-bit
// format; the unit must round to nearest and to 64 bits (the runtime sets
// the precision at start-up; HasExtendedPrecision checks it).
#pragma once

#include <cstdint>

#include "calc/extended.h"
#include "tests/calc/extended_bits.h"
#include "tests/calc/outcome.h"

namespace calc::x87 {

long double ToHardware(const Extended& value);
ExtendedBits BitsOfHardware(long double value);

// True when long double really rounds to 64 bits here (precision control).
bool HasExtendedPrecision();

Outcome<ExtendedBits> Multiply(const Extended& a, const Extended& b);
Outcome<ExtendedBits> Divide(const Extended& a, const Extended& b);
Outcome<ExtendedBits> Add(const Extended& a, const Extended& b);
Outcome<ExtendedBits> Subtract(const Extended& a, const Extended& b);
// The six comparisons ==, !=, <, <=, >, >= as bits 0 to 5.
unsigned Compare(const Extended& a, const Extended& b);
Outcome<std::uint64_t> ToDouble(const Extended& value);  // the double's bits
Outcome<std::int64_t> RoundToInt64(const Extended& value);
ExtendedBits FromDouble(double value);

}  // namespace calc::x87
