/*
 * Parses text into a double, prints a double as decimal text and raises a base to an integer
 * power, with the working values held in long double. The exponent part of a parsed text and
 * IntegerPower both run through Power; TextToReal turns any failure from it into overflow, while
 * IntegerPower passes the message on. Results leave as bits or text in an Outcome, so a caller can
 * compare them exactly. The order of the steps and the narrowings to double between them decide
 * the last bits, so merging or reordering them changes results.
 */
#include "tests/calc/x87_conversions.h"

#include <cmath>
#include <cstdio>

#include "calc/tenth.h"
#include "tests/calc/x87_reference.h"

namespace calc::x87 {

namespace {

// A written-out TextToInt, independent of the software one.
std::int32_t LenientInt(std::string_view text) {
  // Stops at the first character that is not a digit: "-12x" gives -12 and "+" gives 0. Unsigned
  // arithmetic makes a long run of digits wrap modulo 2^32, so 4294967297 gives 1.
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  std::uint32_t value = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') value = value * 10 + (text[i++] - '0');
  return static_cast<std::int32_t>(negative ? 0u - value : value);
}

// An overflowing step gives an infinity on the masked unit; the working
// mode would raise the failure there instead.
Outcome<long double> Power(std::int32_t exponent, long double base) {
  // Negated as unsigned, because the magnitude of -2^31 does not fit an int32.
  std::uint32_t m = exponent < 0 ? 0u - static_cast<std::uint32_t>(exponent) : static_cast<std::uint32_t>(exponent);
  long double result = 1.0L;
  if (m == 0) return Gave(result);
  while (true) {
    const bool bit = (m & 1u) != 0;
    m >>= 1;
    if (bit) {
      result = result * base;
      if (std::isinf(result)) return Failed<long double>(kOverflowMessage);
      // Leaves before the next squaring, which could overflow though nobody needs it. For exponent
      // 5 (binary 101) the result takes base, skips base^2 and takes base^4, and base^8 is never
      // formed.
      if (m == 0) break;
    }
    base = base * base;
    if (std::isinf(base)) return Failed<long double>(kOverflowMessage);
  }
  if (exponent >= 0) return Gave(result);
  if (result == 0) return Failed<long double>(kDivisionByZeroMessage);
  const long double reciprocal = 1.0L / result;  // of an extended denormal, past the range
  if (std::isinf(reciprocal)) return Failed<long double>(kOverflowMessage);
  return Gave(reciprocal);
}

}  // namespace

Outcome<std::uint64_t> TextToReal(std::string_view text) {
  const auto overflow = Failed<std::uint64_t>(kOverflowMessage);
  const long double tenth = ToHardware(kTenth);
  double r = 0;
  double s = 1;
  bool point = false;
  std::size_t i = !text.empty() && text[0] == '-' ? 1 : 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.') {
      if (point) break;
      point = true;
    } else if (c >= '0' && c <= '9' && !point) {
      long double t = static_cast<long double>(r) * 10.0L;
      // The character code goes in whole and 48 comes off in a second step, each with its own
      // rounding: after "12", a '7' gives 120 + 55 - 48 = 127.
      t = t + static_cast<long double>(c);
      t = t - 48.0L;
      r = static_cast<double>(t);
    } else if (c >= '0' && c <= '9') {
      // The weight of the current decimal place, narrowed to double each time: "1.25" adds 2 times
      // about 0.1, then 5 times about 0.01.
      s = static_cast<double>(static_cast<long double>(s) * tenth);
      long double t = static_cast<long double>(c - '0') * static_cast<long double>(s);
      t = t + static_cast<long double>(r);
      r = static_cast<double>(t);
    } else if (c == 'e' || c == 'E') {
      // The exponent ends the scan, so text after its digits is ignored. Power builds the positive
      // power before inverting it, so "1e-5000" also ends as overflow.
      const Outcome<long double> p = Power(LenientInt(text.substr(i + 1)), 10.0L);
      if (!p.failure.empty()) return overflow;
      r = static_cast<double>(p.value * static_cast<long double>(r));
      break;
    }
    if (std::isinf(r)) return overflow;
  }
  if (std::isinf(r)) return overflow;
  if (!text.empty() && text[0] == '-') r = -r;
  return Gave(DoubleBits(r));
}

Outcome<std::string> RealToText(double value) {
  if (value == 0) return Gave(std::string("0"));
  long double x = std::fabs(static_cast<long double>(value));
  // Throughout the scaling, value is about x * 10^(e - 15), so e ends up as the number of digits
  // before the decimal point.
  int e = 15;
  while (x < 5e12L) x = x * 10.0L, --e;
  // Only a value that was not scaled up may be scaled down. 1.5 has just become 1.5e13, and
  // dividing it again would add a rounding.
  if (e == 15) {
    while (x >= 1e13L) x = x / 10.0L, ++e;
  }
  // Leaves n with exactly 15 digits: an x that rounds below 10^14 is under 99999999999999.5, and
  // ten times that is still below 10^15.
  long long n;
  while ((n = std::llrint(x)) < 100000000000000LL) x = x * 10.0L, --e;

  char digits[32];
  std::snprintf(digits, sizeof digits, "%lld", n);
  const std::string d = digits;
  std::string text;
  if (e >= 15) {
    text = d + std::string(static_cast<std::size_t>(e - 15), '0');
  } else {
    text = e > 0 ? d.substr(0, static_cast<std::size_t>(e)) + "." + d.substr(static_cast<std::size_t>(e))
                 : "0." + std::string(static_cast<std::size_t>(-e), '0') + d;
    // Trims trailing zeros, and the point too if nothing follows it: "12.0000" becomes "12". Whole
    // numbers from the branch above keep their zeros, which are significant there.
    const std::size_t last = text.find_last_not_of('0');
    text.erase(text[last] == '.' ? last : last + 1);
  }
  return Gave((value < 0 ? "-" : "") + text);
}

Outcome<ExtendedBits> IntegerPower(std::int32_t exponent, long double base) {
  const Outcome<long double> p = Power(exponent, base);
  if (!p.failure.empty()) return Failed<ExtendedBits>(p.failure);
  return Gave(BitsOfHardware(p.value));
}

}  // namespace calc::x87
