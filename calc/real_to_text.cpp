#include "calc/real_to_text.h"

#include <cstdint>
#include <string>

#include "calc/extended.h"

namespace calc {

namespace {

constexpr int kDigits = 15;
constexpr std::int64_t kSmallestFifteenDigits = 100'000'000'000'000;  // 10^14

// The fifteen digits of n, which lies in [10^14, 10^15).
std::string FifteenDigits(std::int64_t n) {
  std::string digits(kDigits, '0');
  for (int i = kDigits - 1; i >= 0; --i) {
    digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + n % 10);
    n /= 10;
  }
  return digits;
}

// Drops the fraction's trailing zeros, and the point with them when
// nothing is left behind it.
void TrimFraction(std::string& text) {
  while (text.size() > 1 && (text.back() == '0' || text.back() == '.')) {
    const bool was_point = text.back() == '.';
    text.pop_back();
    if (was_point) break;
  }
}

}  // namespace

Text RealToText(double value) {
  if (value == 0) return Text("0");
  const bool negative = value < 0;
  Extended scaled = Extended::FromDouble(negative ? -value : value);
  const Extended ten = Extended::FromInt(10);

  // Scale into [5e12, 1e13) (or just above, from below), then on until
  // rounding to an integer gives fifteen digits: value ~ n x 10^(e - 15).
  int exponent = kDigits;
  const Extended lower = Extended::FromDouble(5e12);
  const Extended upper = Extended::FromDouble(1e13);
  while (scaled < lower) {
    scaled = scaled * ten;
    --exponent;
  }
  if (exponent == kDigits) {
    while (scaled >= upper) {
      scaled = scaled / ten;
      ++exponent;
    }
  }
  std::int64_t n = scaled.RoundToInt64();
  while (n < kSmallestFifteenDigits) {
    scaled = scaled * ten;
    --exponent;
    n = scaled.RoundToInt64();
  }
  const std::string digits = FifteenDigits(n);

  std::string text;
  if (exponent >= kDigits) {
    text = digits;
    text.append(static_cast<std::size_t>(exponent - kDigits), '0');
  } else if (exponent > 0) {
    text = digits.substr(0, static_cast<std::size_t>(exponent));
    text += '.';
    text += digits.substr(static_cast<std::size_t>(exponent));
    TrimFraction(text);
  } else {
    text = "0.";
    text.append(static_cast<std::size_t>(-exponent), '0');
    text += digits;
    TrimFraction(text);
  }
  if (negative) text.insert(0, 1, '-');
  return Text(text);
}

}  // namespace calc
