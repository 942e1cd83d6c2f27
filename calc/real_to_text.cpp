#include "calc/real_to_text.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "calc/extended.h"

namespace calc {

namespace {

constexpr int kDigits = 15;
constexpr std::int64_t kSmallestFifteenDigits = 100'000'000'000'000;  // 10^14
// The place of the first digit (value ~ n x 10^(place - 15)) lies in
// [-323, 309] for a finite double: the longest text is the smallest
// denormal's, "-0." with 323 zeros and the fifteen digits.
constexpr std::size_t kLongestText = 3 + 323 + kDigits;

// The fifteen digits of n, which lies in [10^14, 10^15).
void WriteFifteenDigits(std::int64_t n, char* digits) {
  for (int i = kDigits - 1; i >= 0; --i) {
    digits[i] = static_cast<char>('0' + n % 10);
    n /= 10;
  }
}

// The text's length without the fraction's trailing zeros, and without the
// point when nothing is left behind it.
std::size_t TrimmedLength(const char* text, std::size_t point, std::size_t length) {
  while (length > point + 1 && text[length - 1] == '0') --length;
  return length == point + 1 ? point : length;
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
  char text[kLongestText];
  std::size_t length = 0;
  if (negative) text[length++] = '-';
  if (exponent >= kDigits) {
    WriteFifteenDigits(n, text + length);
    length += kDigits;
    const auto zeros = static_cast<std::size_t>(exponent - kDigits);
    std::fill_n(text + length, zeros, '0');
    length += zeros;
  } else {
    // A fraction: "ddd.ddd" or "0.000ddd", then without trailing zeros.
    char digits[kDigits];
    WriteFifteenDigits(n, digits);
    const std::size_t whole = exponent > 0 ? static_cast<std::size_t>(exponent) : 0;
    if (whole == 0) text[length++] = '0';
    std::copy_n(digits, whole, text + length);
    length += whole;
    const std::size_t point = length;
    text[length++] = '.';
    const std::size_t zeros = exponent < 0 ? static_cast<std::size_t>(-exponent) : 0;
    std::fill_n(text + length, zeros, '0');
    length += zeros;
    std::copy_n(digits + whole, kDigits - whole, text + length);
    length = TrimmedLength(text, point, length + (kDigits - whole));
  }
  return Text(std::string_view(text, length));
}

}  // namespace calc
