/*
 * Performs arithmetic, comparisons and conversions on the processor's long double and reports what
 * came out as bits, a number or a failure message. Operands pass through ToHardware, one native
 * operation follows, and ArithmeticOutcome or a check of its own sorts the result. Failures are
 * recognised afterwards, from an infinity, a NaN or the invalid flag, so the unit's exceptions
 * must stay masked.
 */
#include "tests/calc/x87_reference.h"

#include <cfenv>
#include <cmath>
#include <cstring>
#include <limits>

namespace calc::x87 {

// A compiler whose long double is a double would compare the software
// against 53-bit results.
static_assert(std::numeric_limits<long double>::digits == 64, "long double is not the x87 80-bit format");

namespace {

// An infinity is read as overflow, which holds for finite operands; a division by zero has to be
// picked out before the result gets here.
Outcome<ExtendedBits> ArithmeticOutcome(long double result) {
  if (std::isnan(result)) return Failed<ExtendedBits>(kInvalidOperationMessage);
  if (std::isinf(result)) return Failed<ExtendedBits>(kOverflowMessage);
  return Gave(BitsOfHardware(result));
}

}  // namespace

// The x87 memory layout: 8 bytes of significand, then sign and exponent.
long double ToHardware(const Extended& value) {
  // Zeroed because a long double occupies more than the ten bytes filled below, and the rest is
  // padding.
  unsigned char bytes[sizeof(long double)] = {};
  const std::uint64_t significand = value.Significand();
  // The sign goes above the 15 exponent bits: 1.0 has 0x3FFF here and -1.0 has 0xBFFF, both with
  // significand 0x8000000000000000.
  const std::uint16_t sign_exponent =
      static_cast<std::uint16_t>(value.BiasedExponent() | (value.Negative() ? 0x8000 : 0));
  std::memcpy(bytes, &significand, 8);
  std::memcpy(bytes + 8, &sign_exponent, 2);
  long double result;
  std::memcpy(&result, bytes, sizeof result);
  return result;
}

ExtendedBits BitsOfHardware(long double value) {
  unsigned char bytes[sizeof(long double)];
  std::memcpy(bytes, &value, sizeof bytes);
  std::uint64_t significand;
  std::uint16_t sign_exponent;
  // Only the ten meaningful bytes are read; padding could differ between equal values.
  std::memcpy(&significand, bytes, 8);
  std::memcpy(&sign_exponent, bytes + 8, 2);
  return {(sign_exponent & 0x8000) != 0, static_cast<std::uint16_t>(sign_exponent & 0x7FFF), significand};
}

bool HasExtendedPrecision() {
  // 2^-63 is the last significand bit of 1.0 at 64 bits, while at 53 bits the sum rounds back to
  // 1.0. Volatile forces the addition to happen at run time, under the precision actually set.
  volatile long double tiny = 0x1p-63L;
  const long double sum = 1.0L + tiny;
  return sum != 1.0L;
}

Outcome<ExtendedBits> Multiply(const Extended& a, const Extended& b) {
  return ArithmeticOutcome(ToHardware(a) * ToHardware(b));
}

Outcome<ExtendedBits> Divide(const Extended& a, const Extended& b) {
  const long double quotient = ToHardware(a) / ToHardware(b);
  // Must come before the general check, which would call this infinity an overflow. Zero divided
  // by zero gives a NaN instead and falls through to the invalid operation.
  if (std::isinf(quotient) && b.IsZero()) return Failed<ExtendedBits>(kDivisionByZeroMessage);
  return ArithmeticOutcome(quotient);
}

Outcome<ExtendedBits> Add(const Extended& a, const Extended& b) {
  return ArithmeticOutcome(ToHardware(a) + ToHardware(b));
}

Outcome<ExtendedBits> Subtract(const Extended& a, const Extended& b) {
  return ArithmeticOutcome(ToHardware(a) - ToHardware(b));
}

unsigned Compare(const Extended& a, const Extended& b) {
  const long double x = ToHardware(a);
  const long double y = ToHardware(b);
  return (x == y ? 1u : 0u) | (x != y ? 2u : 0u) | (x < y ? 4u : 0u) | (x <= y ? 8u : 0u) |
         (x > y ? 16u : 0u) | (x >= y ? 32u : 0u);
}

Outcome<std::uint64_t> ToDouble(const Extended& value) {
  const double result = static_cast<double>(ToHardware(value));
  // A finite extended value becomes infinite here when it rounds past the largest double.
  if (std::isinf(result)) return Failed<std::uint64_t>(kOverflowMessage);
  return Gave(DoubleBits(result));
}

Outcome<std::int64_t> RoundToInt64(const Extended& value) {
  // The flag is sticky, so an earlier operation could have left it set. Once cleared, it alone
  // tells whether the conversion failed, because the number llrint returns for a value out of
  // range means nothing.
  std::feclearexcept(FE_INVALID);
  const long long result = std::llrint(ToHardware(value));
  if (std::fetestexcept(FE_INVALID) != 0) return Failed<std::int64_t>(kInvalidOperationMessage);
  return Gave(static_cast<std::int64_t>(result));
}

ExtendedBits FromDouble(double value) { return BitsOfHardware(static_cast<long double>(value)); }

}  // namespace calc::x87
