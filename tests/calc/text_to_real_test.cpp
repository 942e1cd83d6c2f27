// TextToReal, by property: the exact doubles that the digit-by-digit
// rounding gives, the lenient reading, exponents, the range's ends, and
// texts long enough to expose slow or unbounded scanning.
#include "calc/text_to_real.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "calc/exception.h"
#include "tests/calc/extended_bits.h"
#include "tests/calc/outcome.h"

namespace calc {
namespace {

// Comparing bits rather than doubles tells -0.0 from 0.0, which compare equal as doubles, and
// shows a result that is off by one unit in the last place.
struct Case {
  const char* why;
  std::string text;
  std::uint64_t expected;  // the double's bits
};

template <std::size_t N>
void ExpectAll(const Case (&cases)[N]) {
  for (const Case& c : cases) {
    // Capture turns a raised failure into part of the outcome, so an unexpected overflow is
    // reported with its row's reason.
    EXPECT_EQ(Capture([&] { return DoubleBits(TextToReal(Text(c.text))); }), Gave(c.expected))
        << c.why << ": \"" << c.text << '"';
  }
}

// The failure's message, or an empty string when the text converts, so a row that wrongly succeeds
// cannot match kOverflowMessage.
std::string OutcomeOf(const std::string& text) {
  return Capture([&] { return TextToReal(Text(text)); }).failure;
}

// Expected values are written as hexadecimal bits where the result is not the nearest double,
// because a literal such as 0.47 would compile to the nearest one, ending in 14 instead of 15.
// DoubleBits of a literal serves only where the two agree.
TEST(TextToReal, DigitRoundingGivesTheseDoubles) {
  const Case cases[] = {
      {"integer", "220", DoubleBits(220)},
      {"one above the nearest (3FDE147AE147AE14)", "0.47", 0x3FDE147AE147AE15},
      {"one above the nearest", "3.14159", 0x400921F9F01B866F},
      {"one above the nearest", "0.33", 0x3FD51EB851EB8520},
      {"the nearest", "0.1", 0x3FB999999999999A},
      {"the capacitance's example", "2.2", DoubleBits(2.2)},
      {"an exact binary fraction", "0.5", DoubleBits(0.5)},
  };
  ExpectAll(cases);
}

// Stray characters are skipped without ending the number, but an "e" among them still starts the
// exponent: "12abe3" reads 12, passes over "ab", then scales by 10^3 to 12000. A minus counts only
// as the very first character, so " -5" is 5 and the second minus of "--5" is ignored.
TEST(TextToReal, ReadsLeniently) {
  const Case cases[] = {
      {"empty", "", DoubleBits(0)},
      {"comma passed over", "1,5", DoubleBits(15)},
      {"comma passed over", "0,47", DoubleBits(47)},
      {"second point ends", "1.2.3", DoubleBits(TextToReal("1.2"))},
      {"leading minus", "-5", DoubleBits(-5)},
      {"minus not first", " -5", DoubleBits(5)},
      {"minus alone", "-", DoubleBits(-0.0)},
      {"plus passed over", "+5", DoubleBits(5)},
      {"trailing point", "5.", DoubleBits(5)},
      {"leading point", ".5", DoubleBits(0.5)},
      {"space passed over", "1 000", DoubleBits(1000)},
      {"Cyrillic letter", "220\xC2", DoubleBits(220)},
      {"letters", "12abc", DoubleBits(12)},
      {"e in letters", "12abe3", DoubleBits(12000)},
      {"minus inside", "5-3", DoubleBits(53)},
      {"double minus", "--5", DoubleBits(-5)},
  };
  ExpectAll(cases);
}

// The exponent keeps only its low 32 bits: 4294967306 is 2^32 + 10, so it scales by 10^10. An
// exponent without digits counts as 0.
TEST(TextToReal, Exponents) {
  const Case cases[] = {
      {"positive", "1e3", DoubleBits(1000)},
      {"after a fraction", "2.5e2", DoubleBits(250)},
      {"negative, capital: the nearest to 0.001", "1E-3", 0x3F50624DD2F1A9FC},
      {"empty exponent", "1e", DoubleBits(1)},
      {"no digits before", "e5", DoubleBits(0)},
      {"plus sign", "1e+2", DoubleBits(100)},
      {"exponent stops at the point", "1e2.5", DoubleBits(100)},
      {"zero exponent", "7e0", DoubleBits(7)},
      {"exponent text wraps around to 10", "1e4294967306", DoubleBits(1e10)},
  };
  ExpectAll(cases);
  const double largest_power = TextToReal("1e308");
  EXPECT_NEAR(largest_power / 1e308, 1.0, 1e-15) << "inside the range, no overflow";
}

// The power of ten is formed before it is applied, so it can fail whatever the digits are:
// "0e4933" overflows although its value would be zero. A negative exponent divides by the positive
// power, which is why "1e-4933" overflows instead of giving zero.
TEST(TextToReal, BeyondTheDoubleRangeIsOverflow) {
  const struct {
    const char* why;
    std::string text;
  } cases[] = {
      {"exponent past the largest double", "1e309"},
      {"power of ten past the extended range", "0e4933"},
      {"reciprocal of a power past the range", "1e-4933"},
      {"309 digits", "1" + std::string(309, '0')},
      {"digits, then a point", std::string(400, '9') + ".5"},
      {"most negative exponent", "1e-2147483648"},
      {"negative value", "-1e309"},
  };
  for (const auto& c : cases) EXPECT_EQ(OutcomeOf(c.text), kOverflowMessage) << c.why;
}

TEST(TextToReal, BelowTheDoubleRangeIsDenormalOrZero) {
  const Case cases[] = {
      {"the deepest exponent that does not fail", "1e-4932", DoubleBits(0)},
      {"zero times a huge power", "0e4932", DoubleBits(0)},
      {"far below the denormals", "1e-400", DoubleBits(0)},
      {"negative keeps the sign", "-1e-400", DoubleBits(-0.0)},
  };
  ExpectAll(cases);
  // Only the range is checked here: the result must be nonzero yet too small for a normal double.
  const double denormal = TextToReal("1e-310");
  EXPECT_GT(denormal, 0);
  EXPECT_LT(denormal, 2.2250738585072014e-308) << "below the smallest normal double";
  // Place values underflow to zero deep in a fraction, so later digits add nothing.
  EXPECT_EQ(DoubleBits(TextToReal(Text("0." + std::string(400, '0') + "9"))), DoubleBits(0));
}

// A scan that copied the rest of the text per character, or ran the
// exponent through anything but TextToInt's wrap-around, would take hours
// or fail on these.
TEST(TextToReal, LongTexts) {
  // The long fraction is compared with a 400-digit one because further digits no longer change the
  // double. In the last row, 10^1000000 is a multiple of 2^32, so its low 32 bits are zero and the
  // 3 is scaled by 10^0.
  const Case cases[] = {
      {"a million fraction digits", "0." + std::string(1'000'000, '3'),
       DoubleBits(TextToReal(Text("0." + std::string(400, '3'))))},
      {"a million leading zeros", std::string(1'000'000, '0') + "12", DoubleBits(12)},
      {"a million-digit exponent that wraps to 10", "1e" + std::string(1'000'000, '0') + "10",
       DoubleBits(1e10)},
      {"10^1000000 wraps to exponent 0", "3e1" + std::string(1'000'000, '0'), DoubleBits(3)},
  };
  ExpectAll(cases);
}

}  // namespace
}  // namespace calc
