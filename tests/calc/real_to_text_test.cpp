// RealToText, by property: the fifteen-digit rounding, where the point and
// the zeros go, the ends of the double range, and round trips of exact
// integers and short decimals.
#include "calc/real_to_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <random>
#include <string>

#include "calc/text_to_real.h"
#include "tests/calc/extended_bits.h"

namespace calc {
namespace {

struct Case {
  const char* why;
  double value;
  std::string expected;
};

template <std::size_t N>
void ExpectAll(const Case (&cases)[N]) {
  for (const Case& c : cases) {
    EXPECT_EQ(RealToText(c.value).View(), c.expected) << c.why << ": bits " << std::hex << DoubleBits(c.value);
  }
}

TEST(RealToText, FifteenSignificantDigits) {
  const Case cases[] = {
      {"zero", 0.0, "0"},
      {"negative zero", -0.0, "0"},
      {"one", 1.0, "1"},
      {"half", 0.5, "0.5"},
      {"integer", 100.0, "100"},
      {"noise past fifteen digits", 1381.6000000000001, "1381.6"},
      {"noise past fifteen digits", 0.30000000000000004, "0.3"},
      {"rounds down", 1.0 / 3.0, "0.333333333333333"},
      {"rounds up", 2.0 / 3.0, "0.666666666666667"},
      {"rounds up to a power of ten", 9.999999999999998, "10"},
      {"rounds up to one", 0.9999999999999999, "1"},
      {"fourteen digits before the point", 12345678901234.56, "12345678901234.6"},
      {"fifteen digits before the point", 123456789012345.6, "123456789012346"},
      {"negative", -32.467600000000004, "-32.4676"},
      {"the chain's result", 105.27792000000002, "105.27792"},
  };
  ExpectAll(cases);
}

TEST(RealToText, ZerosInsteadOfAnExponent) {
  const Case cases[] = {
      {"sixteen digits", 1e15, "1000000000000000"},
      {"digits past fifteen become zeros", 1.2345678901234568e18, "1234567890123460000"},
      {"large power of ten", 1e20, "100000000000000000000"},
      {"small power of ten", 1e-5, "0.00001"},
      {"smaller power of ten", 1e-20, "0.00000000000000000001"},
      {"largest double", DBL_MAX, "179769313486232" + std::string(294, '0')},
      {"most negative double", -DBL_MAX, "-179769313486232" + std::string(294, '0')},
  };
  ExpectAll(cases);
}

TEST(RealToText, DenormalsPrintInFull) {
  // 2^-1074 is about 4.94e-324: 323 zeros after the point, then the digits.
  const std::string smallest(RealToText(DoubleFromBits(1)).View());
  ASSERT_EQ(smallest.size(), 2 + 323 + 15u);
  EXPECT_EQ(smallest.substr(0, 325), "0." + std::string(323, '0'));
  EXPECT_EQ(smallest.substr(325, 12), "494065645841");
  const std::string negative(RealToText(-DoubleFromBits(1)).View());
  EXPECT_EQ(negative, "-" + smallest);
}

TEST(RealToText, IntegersBelowTenToTheFifteenAreExact) {
  std::mt19937_64 random(11);
  for (int i = 0; i < 20000; ++i) {
    const std::int64_t n = static_cast<std::int64_t>(random() % 1'000'000'000'000'000) >> (random() % 50);
    const double value = static_cast<double>(i % 2 == 0 ? n : -n);
    const std::string expected = n == 0 ? "0" : std::to_string(static_cast<std::int64_t>(value));
    ASSERT_EQ(RealToText(value).View(), expected);
  }
}

TEST(RealToText, ShortDecimalsComeBackAsTyped) {
  // TextToReal is a few units off the nearest double at most; fifteen
  // digits hide that for decimals of up to twelve digits.
  std::mt19937_64 random(12);
  for (int i = 0; i < 20000; ++i) {
    const int digit_count = 1 + static_cast<int>(random() % 12);
    std::string digits;
    for (int d = 0; d < digit_count; ++d) digits += static_cast<char>('0' + random() % 10);
    digits.back() = static_cast<char>('1' + random() % 9);  // no trailing zero to trim
    const std::size_t point = random() % (digits.size() + 1);
    std::string text = point == 0 ? "0." + digits : digits.substr(0, point) + "." + digits.substr(point);
    if (point == digits.size()) text.pop_back();  // a whole number has no point
    while (text.size() > 1 && text[0] == '0' && text[1] != '.') text.erase(0, 1);
    ASSERT_EQ(RealToText(TextToReal(Text(text))).View(), text);
  }
}

}  // namespace
}  // namespace calc
