// The conversions' algorithms transcribed onto long double, step for step,
// as the reference for the software ones: the x87 unit does each rounding,
// and an infinity stands for the overflow failure. x86 hosts only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tests/calc/extended_bits.h"
#include "tests/calc/outcome.h"

namespace calc::x87 {

Outcome<std::uint64_t> TextToReal(std::string_view text);  // the double's bits
Outcome<std::string> RealToText(double value);
// 10 or another base to a power, as IntegerPower; the result as 80-bit bits.
Outcome<ExtendedBits> IntegerPower(std::int32_t exponent, long double base);

}  // namespace calc::x87
