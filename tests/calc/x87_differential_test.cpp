// The extended arithmetic against the x87 unit, bit for bit, failures
// included, over random operands (tests/calc/random_operands.h); and the
// conversions against their algorithms transcribed onto long double, over
// random texts and doubles. LEDCALC_DIFF_PAIRS sets the count per operation
// (default one million); a conversion, tens of operations on average, gets
// a tenth of it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <type_traits>
#include <utility>

#include "calc/extended.h"
#include "tests/calc/extended_bits.h"
#include "tests/calc/outcome.h"
#include "calc/conversions.h"
#include "tests/calc/random_operands.h"
#include "tests/calc/random_texts.h"
#include "tests/calc/x87_conversions.h"
#include "tests/calc/x87_reference.h"

namespace calc {
namespace {

std::uint64_t PairCount() {
  // A setting that is not a number parses as 0, so no operands are drawn: the four arithmetic
  // tests then fail on their Reached counts, while the others have nothing to compare. A setting
  // below 10 leaves the conversions without inputs.
  const char* setting = std::getenv("LEDCALC_DIFF_PAIRS");
  return setting != nullptr ? std::strtoull(setting, nullptr, 10) : 1'000'000;
}

// How often the random operands reached the outcomes that matter, so that a
// generator that drifted away from them fails instead of passing vacuously.
struct Reached {
  std::uint64_t failures = 0;
  std::uint64_t denormals = 0;

  // Only an outcome that holds extended bits can be tested for a denormal, which is a zero
  // exponent with a nonzero significand. For the other value types the branch is dropped at
  // compile time, since they have no such fields, and just failures count.
  template <class Value>
  void Count(const Outcome<Value>& outcome) {
    if (!outcome.failure.empty()) {
      ++failures;
    } else if constexpr (std::is_same_v<Value, ExtendedBits>) {
      if (outcome.value.exponent == 0 && outcome.value.significand != 0) ++denormals;
    }
  }
};

// Runs both sides on the same pair. The hardware callable returns an Outcome, while the software
// one returns a plain value, which Capture brings into the same form, so a failure on one side has
// to be matched by the same failure on the other. Each test passes its own seed, so the tests do
// not depend on the order they run in.
template <class Software, class Hardware>
Reached ExpectSameOnPairs(std::uint64_t seed, Software software, Hardware hardware) {
  RandomOperands operands(seed);
  Reached reached;
  std::uint64_t mismatches = 0;
  const std::uint64_t count = PairCount();
  for (std::uint64_t i = 0; i < count; ++i) {
    // Named copies, not a structured binding: clang 14 cannot capture one.
    const std::pair<Extended, Extended> pair = operands.NextPair();
    const Extended a = pair.first, b = pair.second;
    const auto expected = hardware(a, b);
    const auto actual = Capture([&] { return software(a, b); });
    // Counted from the expected side and before the comparison, so that matching pairs count too
    // and a wrong software result cannot feed the coverage checks.
    reached.Count(expected);
    if (actual == expected) continue;
    // Only the first ten mismatches are printed; the rest still add to the total checked after the
    // loop.
    if (++mismatches <= 10) {
      ADD_FAILURE() << BitsOf(a) << " and " << BitsOf(b) << ": software " << actual << ", x87 " << expected;
    }
  }
  EXPECT_EQ(mismatches, 0u) << "of " << count;
  return reached;
}

class X87Differential : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so a unit set to a lower
    // precision gives one clear message instead of a flood of mismatches.
    ASSERT_TRUE(x87::HasExtendedPrecision()) << "long double does not round to 64 bits here";
  }
};

TEST_F(X87Differential, Multiply) {
  const Reached reached = ExpectSameOnPairs(
      1, [](Extended a, Extended b) { return BitsOf(a * b); }, x87::Multiply);
  EXPECT_GT(reached.failures, 0u) << "no overflow reached";
  EXPECT_GT(reached.denormals, 0u) << "no denormal result reached";
}

TEST_F(X87Differential, Divide) {
  const Reached reached = ExpectSameOnPairs(
      2, [](Extended a, Extended b) { return BitsOf(a / b); }, x87::Divide);
  EXPECT_GT(reached.failures, 0u);
  EXPECT_GT(reached.denormals, 0u);
}

// A nonzero sum is denormal only if both operands lie near the bottom of the range, and it
// overflows only if at least one lies near the top. The two checks below therefore need pairs from
// both ends.
TEST_F(X87Differential, Add) {
  const Reached reached = ExpectSameOnPairs(
      3, [](Extended a, Extended b) { return BitsOf(a + b); }, x87::Add);
  EXPECT_GT(reached.failures, 0u);
  EXPECT_GT(reached.denormals, 0u);
}

TEST_F(X87Differential, Subtract) {
  const Reached reached = ExpectSameOnPairs(
      4, [](Extended a, Extended b) { return BitsOf(a - b); }, x87::Subtract);
  EXPECT_GT(reached.failures, 0u);
  EXPECT_GT(reached.denormals, 0u);
}

TEST_F(X87Differential, Compare) {
  ExpectSameOnPairs(
      5,
      [](Extended a, Extended b) {
        // All six operators are evaluated, so one that contradicts the others shows up. Equal
        // operands give 1 + 8 + 32 = 41, and a smaller first operand gives 2 + 4 + 8 = 14.
        return (a == b ? 1u : 0u) | (a != b ? 2u : 0u) | (a < b ? 4u : 0u) | (a <= b ? 8u : 0u) |
               (a > b ? 16u : 0u) | (a >= b ? 32u : 0u);
      },
      [](Extended a, Extended b) { return Gave(x87::Compare(a, b)); });
}

TEST_F(X87Differential, ToDouble) {
  // The product of a pair spreads the values around the double range's ends.
  ExpectSameOnPairs(
      6, [](Extended a, Extended) { return DoubleBits(a.ToDouble()); },
      [](Extended a, Extended) { return x87::ToDouble(a); });
}

// Half of the operands moved to magnitudes between 1/4 and 2^64, where the
// rounding and the int64 range check both matter.
Extended NearTheInt64Range(const Extended& a, const Extended& b) {
  // The parity of b's exponent serves as the coin toss, so a itself stays unchanged when it is
  // passed through.
  if (b.BiasedExponent() % 2 == 0) return a;
  // The remainder runs from 0 to 65, which gives true exponents from -2 to 63. The top one covers
  // 2^63 up to 2^64, where values fall outside int64.
  const auto exponent = static_cast<std::uint16_t>(Extended::kExponentBias - 2 + a.BiasedExponent() % 66);
  // The leading bit is forced because a may be denormal or zero, and its significand would not
  // suit the normal exponent given here.
  return Extended::FromParts(a.Negative(), exponent, a.Significand() | Extended::kLeadingBit);
}

TEST_F(X87Differential, RoundToInt64) {
  // Both sides derive the operand from the same pair by the same function, so they round the same
  // number.
  ExpectSameOnPairs(
      7, [](Extended a, Extended b) { return NearTheInt64Range(a, b).RoundToInt64(); },
      [](Extended a, Extended b) { return x87::RoundToInt64(NearTheInt64Range(a, b)); });
}

TEST_F(X87Differential, FromDouble) {
  RandomOperands operands(8);
  std::uint64_t mismatches = 0;
  for (std::uint64_t i = 0; i < PairCount(); ++i) {
    const double value = operands.NextDouble();
    // Widening a double has no failure to capture, so the bits are compared directly. The count
    // goes up only after a difference, because the second condition is skipped when the bits
    // agree.
    if (BitsOf(Extended::FromDouble(value)) != x87::FromDouble(value) && ++mismatches <= 10) {
      ADD_FAILURE() << std::hex << DoubleBits(value);
    }
  }
  EXPECT_EQ(mismatches, 0u);
}

// The one-operand counterpart of ExpectSameOnPairs. The generator is called once per round and its
// input is handed to both sides; calling it for each side would compare different inputs.
template <class Input, class Software, class Hardware>
void ExpectSameOnInputs(Input next, Software software, Hardware hardware) {
  std::uint64_t mismatches = 0;
  const std::uint64_t count = PairCount() / 10;
  for (std::uint64_t i = 0; i < count; ++i) {
    const auto input = next();
    const auto expected = hardware(input);
    const auto actual = Capture([&] { return software(input); });
    if (actual == expected) continue;
    if (++mismatches <= 10) ADD_FAILURE() << testing::PrintToString(input) << ": software " << actual << ", x87 " << expected;
  }
  EXPECT_EQ(mismatches, 0u) << "of " << count;
}

TEST_F(X87Differential, TextToReal) {
  RandomTexts texts(9);
  ExpectSameOnInputs([&] { return texts.NextText(); },
                     [](const std::string& text) { return DoubleBits(TextToReal(Text(text))); },
                     [](const std::string& text) { return x87::TextToReal(text); });
}

TEST_F(X87Differential, RealToText) {
  RandomTexts values(10);
  // The text is copied into a string within the same expression, while the temporary that View
  // reads from still exists.
  ExpectSameOnInputs([&] { return values.NextValue(); },
                     [](double value) { return std::string(RealToText(value).View()); }, x87::RealToText);
}

TEST_F(X87Differential, IntegerPower) {
  RandomOperands operands(11);
  std::mt19937_64 random(11);
  ExpectSameOnInputs(
      [&] {
        // Exponents run from -5000 to 4999. Powers of ten pass the largest extended value, about
        // 1.19e4932, near both ends, so overflow is reached in either direction. Three quarters of
        // the bases are ten on average.
        const auto exponent = static_cast<std::int32_t>(random() % 10000) - 5000;
        return std::pair(exponent, random() % 4 == 0 ? operands.Next() : Extended::FromInt(10));
      },
      [](const std::pair<std::int32_t, Extended>& input) { return BitsOf(IntegerPower(input.first, input.second)); },
      [](const std::pair<std::int32_t, Extended>& input) {
        return x87::IntegerPower(input.first, x87::ToHardware(input.second));
      });
}

}  // namespace
}  // namespace calc
