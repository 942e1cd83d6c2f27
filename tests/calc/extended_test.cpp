// The extended type's rules on cases whose exact answer is known by hand:
// the encodings of the loads, each rounding boundary (ties, carries,
// denormals) and where overflow and the invalid cases begin. The
// comparison with the x87 unit over random operands is in the
// differential test.
#include "calc/extended.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <limits>
#include <string>

#include "calc/exception.h"
#include "tests/calc/extended_bits.h"

namespace calc {
namespace {

// The leading bit is stored, not implied, so 1.0 has bit 63 set. At exponent kBias, kOne | n means
// 1 + n * 2^-63, which is how the tables below place operands a few units above one.
constexpr std::uint64_t kOne = Extended::kLeadingBit;  // significand of 1.0
constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};
// Has to stay constexpr: kBias + 1 is an int, and the braced ExtendedBits in the tables accept it
// as a 16-bit field only because it is a constant that fits.
constexpr std::uint16_t kBias = Extended::kExponentBias;
constexpr std::uint16_t kMax = Extended::kMaxBiasedExponent;

const Extended kUnit = Ext(false, kBias, kOne);
const Extended kLargest = Ext(false, kMax, kAllOnes);
const Extended kSmallestNormal = Ext(false, 1, kOne);
// Exponent field 0 has the same scale as field 1, so the lowest significand bit is worth 2^-16445.
// That is the fixed unit of all denormals.
const Extended kSmallestDenormal = Ext(false, 0, 1);

// Takes a plain function pointer, so the lambdas passed in cannot capture; their operands must be
// literals or the constants above. A call that raises nothing returns a text that matches no
// expected message, and an exception of another type escapes to gtest.
std::string FailureOf(void (*operation)()) {
  try {
    operation();
  } catch (const Exception& failure) {
    return failure.Message();
  }
  return "no failure";
}

TEST(ExtendedLoad, FromDoubleIsExact) {
  struct Case {
    const char* why;
    double value;
    ExtendedBits expected;
  };
  // The double's 53 significant bits move to the top of 64, leaving the low 11 bits zero: 0.1 ends
  // in D000. Double denormals gain a leading bit, because the wider exponent reaches them: 2^-1074
  // has exponent 16383 - 1074 = 0x3BCD.
  const Case cases[] = {
      {"one", 1.0, {false, kBias, kOne}},
      {"negative zero keeps its sign", -0.0, {true, 0, 0}},
      {"0.1 keeps the double's 53 bits", 0.1, {false, 0x3FFB, 0xCCCCCCCCCCCCD000}},
      {"largest double", DBL_MAX, {false, 0x43FE, 0xFFFFFFFFFFFFF800}},
      {"smallest double denormal is normal in extended", DoubleFromBits(1), {false, 0x3BCD, kOne}},
      {"largest double denormal", DoubleFromBits(0x000FFFFFFFFFFFFF), {false, 0x3C00, 0xFFFFFFFFFFFFF000}},
      {"negative", -6.28, {true, 0x4001, 0xC8F5C28F5C28F800}},
  };
  for (const Case& c : cases) EXPECT_EQ(BitsOf(Extended::FromDouble(c.value)), c.expected) << c.why;
}

TEST(ExtendedLoad, FromIntIsExact) {
  EXPECT_EQ(BitsOf(Extended::FromInt(0)), (ExtendedBits{false, 0, 0}));
  // 10 is 1010 in binary with its top bit at 2^3, so the exponent is 0x3FFF + 3 and the
  // significand starts with A.
  EXPECT_EQ(BitsOf(Extended::FromInt(10)), (ExtendedBits{false, 0x4002, 0xA000000000000000}));
  EXPECT_EQ(BitsOf(Extended::FromInt(-48)), (ExtendedBits{true, 0x4004, 0xC000000000000000}));
  // The magnitude 2^31 does not fit a positive int32, so negating the value in 32 bits would
  // overflow.
  EXPECT_EQ(BitsOf(Extended::FromInt(INT32_MIN)), (ExtendedBits{true, 0x401E, kOne}));
  EXPECT_EQ(BitsOf(Extended::FromInt(INT32_MAX)), (ExtendedBits{false, 0x401D, 0xFFFFFFFE00000000}));
}

TEST(ExtendedLoad, EncodingsTheSystemNeverHoldsAreInvalid) {
  // Exponent 0x7FFF is kept for infinities and NaNs. The next case has a normal exponent without
  // the leading bit. Both are refused when the value is built, before any arithmetic.
  EXPECT_EQ(FailureOf([] { Ext(false, 0x7FFF, kOne); }), kInvalidOperationMessage);
  EXPECT_EQ(FailureOf([] { Ext(false, kBias, 0x4000000000000000); }), kInvalidOperationMessage)
      << "unnormal";
  EXPECT_EQ(FailureOf([] { Extended::FromDouble(std::numeric_limits<double>::infinity()); }),
            kInvalidOperationMessage);
  EXPECT_EQ(FailureOf([] { Extended::FromDouble(std::numeric_limits<double>::quiet_NaN()); }),
            kInvalidOperationMessage);
  // Exponent 0 with the leading bit is the smallest normal under another name.
  EXPECT_EQ(BitsOf(Ext(false, 0, kOne)), BitsOf(kSmallestNormal));
}

TEST(ExtendedToDouble, RoundsToNearestWithTiesToEven) {
  struct Case {
    const char* why;
    Extended value;
    std::uint64_t expected;
  };
  // A double keeps 53 of the 64 bits, so its unit is 0x800 and a tie is 0x400. With 0x400 the kept
  // part is even and stays; with 0xC00 it is odd and goes up to 0x1000, two units. All ones
  // carries through to 2.0.
  const Case cases[] = {
      {"exact", kUnit, 0x3FF0000000000000},
      {"tie, even below", Ext(false, kBias, kOne | 0x400), 0x3FF0000000000000},
      {"tie, odd below goes up", Ext(false, kBias, kOne | 0xC00), 0x3FF0000000000002},
      {"just above the tie", Ext(false, kBias, kOne | 0x401), 0x3FF0000000000001},
      {"just below the tie", Ext(false, kBias, kOne | 0x3FF), 0x3FF0000000000000},
      {"carry into the exponent", Ext(false, kBias, kAllOnes), 0x4000000000000000},
      {"negative", Ext(true, kBias, kOne | 0xC00), 0xBFF0000000000002},
      {"zero keeps its sign", Ext(true, 0, 0), 0x8000000000000000},
  };
  for (const Case& c : cases) EXPECT_EQ(DoubleBits(c.value.ToDouble()), c.expected) << c.why;
}

TEST(ExtendedToDouble, DenormalResultsRoundOnceAtTheirPrecision) {
  // 2^-1074 is the smallest double denormal; extended exponent 0x3BCD.
  struct Case {
    const char* why;
    Extended value;
    std::uint64_t expected;
  };
  // The unit here is fixed at 2^-1074, so fewer than 53 bits survive. Rounding to 53 bits first
  // would go wrong on "just over half a unit": the low 1 would vanish, the rest would look like an
  // exact tie, and the result would be 0 instead of 1.
  const Case cases[] = {
      {"smallest denormal", Ext(false, 0x3BCD, kOne), 0x1},
      {"1.5 units ties to 2", Ext(false, 0x3BCD, 0xC000000000000000), 0x2},
      {"half a unit ties to zero", Ext(false, 0x3BCC, kOne), 0x0},
      {"just over half a unit", Ext(false, 0x3BCC, kOne | 1), 0x1},
      {"far below: signed zero", Ext(true, 0x0001, kOne), 0x8000000000000000},
      {"extended denormal", Ext(false, 0, 0x1234), 0x0},
      {"largest denormal rounds up to the smallest normal",
       Ext(false, 0x3C00, 0xFFFFFFFFFFFFF800), 0x0010000000000000},
      {"largest denormal stays", Ext(false, 0x3C00, 0xFFFFFFFFFFFFF000), 0x000FFFFFFFFFFFFF},
  };
  for (const Case& c : cases) EXPECT_EQ(DoubleBits(c.value.ToDouble()), c.expected) << c.why;
}

TEST(ExtendedToDouble, OverflowStartsWhereRoundingPassesTheLargestDouble) {
  // The largest double is 0x43FE:FFFFFFFFFFFFF800; its last bit is odd, so
  // the tie above it rounds up, out of range.
  EXPECT_EQ(DoubleBits(Ext(false, 0x43FE, 0xFFFFFFFFFFFFFBFF).ToDouble()), DoubleBits(DBL_MAX));
  EXPECT_EQ(FailureOf([] { Ext(false, 0x43FE, 0xFFFFFFFFFFFFFC00).ToDouble(); }), kOverflowMessage);
  // 2^1024 is out of range before any rounding, and the negative side raises the same message.
  EXPECT_EQ(FailureOf([] { Ext(true, 0x43FF, kOne).ToDouble(); }), kOverflowMessage);
  EXPECT_EQ(FailureOf([] { kLargest.ToDouble(); }), kOverflowMessage);
}

TEST(ExtendedRoundToInt64, NearestWithTiesToEven) {
  struct Case {
    const char* why;
    Extended value;
    std::int64_t expected;
  };
  // At exponent kBias + 1 the significand 0xA000000000000000 is 1.25 * 2 = 2.5. At kBias + 62 the
  // lowest bit is worth one half, so kOne | 1 is 2^62 + 0.5 and kAllOnes - 1 is exactly 2^63 - 1.
  const Case cases[] = {
      {"2.5 to even", Ext(false, kBias + 1, 0xA000000000000000), 2},
      {"3.5 to even", Ext(false, kBias + 1, 0xE000000000000000), 4},
      {"-2.5 to even", Ext(true, kBias + 1, 0xA000000000000000), -2},
      {"0.5 to zero", Ext(false, kBias - 1, kOne), 0},
      {"just over 0.5", Ext(false, kBias - 1, kOne | 1), 1},
      {"below one half", Ext(false, kBias - 2, kAllOnes), 0},
      {"2^62 + 0.5 uses all 64 bits", Ext(false, kBias + 62, kOne | 1), std::int64_t{1} << 62},
      {"2^62 + 1.5", Ext(false, kBias + 62, kOne | 3), (std::int64_t{1} << 62) + 2},
      {"largest int64", Ext(false, kBias + 62, kAllOnes - 1), INT64_MAX},
      {"smallest int64", Ext(true, kBias + 63, kOne), INT64_MIN},
      {"denormal", kSmallestDenormal, 0},
      {"negative zero", Ext(true, 0, 0), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(c.value.RoundToInt64(), c.expected) << c.why;
}

TEST(ExtendedRoundToInt64, OutsideInt64IsInvalid) {
  // The range is lopsided: 2^63 is refused here, while -2^63 is accepted in the table above. The
  // negative case below is -(2^63 + 1), one past the end.
  EXPECT_EQ(FailureOf([] { Ext(false, kBias + 63, kOne).RoundToInt64(); }), kInvalidOperationMessage);
  EXPECT_EQ(FailureOf([] { Ext(true, kBias + 63, kOne | 1).RoundToInt64(); }), kInvalidOperationMessage);
  EXPECT_EQ(FailureOf([] { Ext(false, kBias + 62, kAllOnes).RoundToInt64(); }), kInvalidOperationMessage)
      << "rounds up to 2^63";
  EXPECT_EQ(FailureOf([] { kLargest.RoundToInt64(); }), kInvalidOperationMessage);
}

// The expected result is held as fields, not as an Extended, because == on Extended treats -0 and
// +0 as equal and would hide a wrong zero sign.
struct BinaryCase {
  const char* why;
  Extended a;
  Extended b;
  ExtendedBits expected;
};

TEST(ExtendedMultiply, RoundsTheFullProductOnce) {
  // With u = 2^-63, 1.5 * (1 + u) is 1.5 + 1.5u, a tie between one and two units that goes to the
  // even two. 1.5 * (1 + 3u) is 1.5 + 4.5u, which goes to four. Both need product bits below the
  // 64 that are kept.
  const BinaryCase cases[] = {
      {"exact", Extended::FromInt(10), Extended::FromInt(10), BitsOf(Extended::FromInt(100))},
      {"tie rounds up to even", Ext(false, kBias, 0xC000000000000000), Ext(false, kBias, kOne | 1),
       {false, kBias, 0xC000000000000002}},
      {"tie stays on even", Ext(false, kBias, 0xC000000000000000), Ext(false, kBias, kOne | 3),
       {false, kBias, 0xC000000000000004}},
      {"carry from rounding", Ext(false, kBias, kAllOnes), Ext(false, kBias, kAllOnes),
       {false, kBias + 1, kAllOnes - 1}},
      {"sign of a zero product", Ext(true, 0, 0), kLargest, {true, 0, 0}},
      {"largest times one", kLargest, kUnit, BitsOf(kLargest)},
  };
  for (const BinaryCase& c : cases) EXPECT_EQ(BitsOf(c.a * c.b), c.expected) << c.why;
}

TEST(ExtendedMultiply, UnderflowIsSilent) {
  // Results below the normal range are rounded to whole denormal units and raise nothing. In the
  // last case (2^63 - 1) units * (1 + 2^-63) is just under 2^63 units; it rounds up to 2^63, which
  // sets the leading bit, so the exponent field has to become 1.
  const BinaryCase cases[] = {
      {"smallest normal halved is denormal", kSmallestNormal, Ext(false, kBias - 1, kOne),
       {false, 0, 0x4000000000000000}},
      {"half the smallest denormal ties to zero", kSmallestDenormal, Ext(true, kBias - 1, kOne),
       {true, 0, 0}},
      {"three quarters of it rounds up", kSmallestDenormal, Ext(false, kBias - 1, 0xC000000000000000),
       {false, 0, 1}},
      {"far below the range", kSmallestNormal, kSmallestNormal, {false, 0, 0}},
      {"rounds up into the normal range", Ext(false, 0, kAllOnes >> 1),
       Ext(false, kBias, kOne | 1), {false, 1, kOne}},
  };
  for (const BinaryCase& c : cases) EXPECT_EQ(BitsOf(c.a * c.b), c.expected) << c.why;
}

TEST(ExtendedMultiply, OverflowIsRaised) {
  EXPECT_EQ(FailureOf([] { kLargest* Ext(false, kBias, kOne | 1); }), kOverflowMessage);
  EXPECT_EQ(FailureOf([] { Ext(false, kMax, kOne) * Ext(true, kBias + 1, kOne); }), kOverflowMessage);
  // The exponents add up to 0xC000; less the bias that is 0x8001, above the largest exponent
  // 0x7FFE.
  EXPECT_EQ(FailureOf([] { Ext(false, 0x6000, kOne) * Ext(false, 0x6000, kOne); }), kOverflowMessage);
}

TEST(ExtendedDivide, RoundsTheQuotient) {
  // One tenth ends in CCCD here, while the load from the double 0.1 ends in D000: the quotient is
  // rounded at 64 bits. In the denormal range 1 / 2 units ties to 0 and 3 / 2 units ties to 2.
  const BinaryCase cases[] = {
      {"one tenth", kUnit, Extended::FromInt(10), {false, 0x3FFB, 0xCCCCCCCCCCCCCCCD}},
      {"one third", kUnit, Extended::FromInt(3), {false, 0x3FFD, 0xAAAAAAAAAAAAAAAB}},
      {"two thirds", Extended::FromInt(-2), Extended::FromInt(3), {true, 0x3FFE, 0xAAAAAAAAAAAAAAAB}},
      {"exact", Extended::FromInt(100), Extended::FromInt(10), BitsOf(Extended::FromInt(10))},
      {"zero dividend", Ext(false, 0, 0), Ext(true, kBias, kOne), {true, 0, 0}},
      {"denormal tie to zero", kSmallestDenormal, Extended::FromInt(2), {false, 0, 0}},
      {"denormal tie to two", Ext(false, 0, 3), Extended::FromInt(2), {false, 0, 2}},
      {"denormal quotient", kSmallestNormal, Extended::FromInt(-4), {true, 0, 0x2000000000000000}},
  };
  for (const BinaryCase& c : cases) EXPECT_EQ(BitsOf(c.a / c.b), c.expected) << c.why;
}

TEST(ExtendedDivide, FailuresAreRaised) {
  EXPECT_EQ(FailureOf([] { kUnit / Ext(true, 0, 0); }), kDivisionByZeroMessage);
  // Zero over zero has its own message, so a zero divisor alone does not decide which failure is
  // raised.
  EXPECT_EQ(FailureOf([] { Ext(false, 0, 0) / Ext(false, 0, 0); }), kInvalidOperationMessage);
  EXPECT_EQ(FailureOf([] { kLargest / Ext(false, kBias - 1, kOne); }), kOverflowMessage);
}

TEST(ExtendedAdd, RoundsTheExactSum) {
  const Extended ulp_half = Ext(false, kBias - 64, kOne);  // 2^-64, half a unit of 1.0
  // The sign of a zero sum depends on both operands: it is negative only when both zeros are. Two
  // denormals of 2^62 units add up to 2^63 units, the smallest normal, so the exponent field moves
  // from 0 to 1.
  const BinaryCase cases[] = {
      {"tie stays on even", kUnit, ulp_half, BitsOf(kUnit)},
      {"tie rounds up to even", Ext(false, kBias, kOne | 1), ulp_half, {false, kBias, kOne | 2}},
      {"carry out of the top", Ext(false, kBias, kAllOnes), Ext(false, kBias - 63, kOne),
       {false, kBias + 1, kOne}},
      {"far smaller operand", kUnit, Ext(false, kBias - 200, kOne), BitsOf(kUnit)},
      {"denormals add exactly", Ext(false, 0, 5), Ext(false, 0, 7), {false, 0, 12}},
      {"denormals reach the normal range", Ext(false, 0, kOne >> 1), Ext(false, 0, kOne >> 1),
       {false, 1, kOne}},
      {"zero plus x is x", Ext(true, 0, 0), Ext(true, 0, 9), {true, 0, 9}},
      {"minus zero plus minus zero", Ext(true, 0, 0), Ext(true, 0, 0), {true, 0, 0}},
      {"zero plus minus zero", Ext(false, 0, 0), Ext(true, 0, 0), {false, 0, 0}},
  };
  for (const BinaryCase& c : cases) EXPECT_EQ(BitsOf(c.a + c.b), c.expected) << c.why;
}

TEST(ExtendedSubtract, CancellationAndSigns) {
  // Below 1.0 the unit shrinks to 2^-64, so 1 - 2^-64 is exact. 1 - 2^-65 ties between all ones
  // and 1.0 and goes to the even 1.0. One more bit at the bottom of that operand, worth 2^-128,
  // breaks the tie downward, so bits shifted far out must still count.
  const BinaryCase cases[] = {
      {"exact cancellation is +0", Ext(true, kBias, kOne | 5), Ext(true, kBias, kOne | 5), {false, 0, 0}},
      {"long cancellation is exact", Ext(false, kBias, kOne | 1), kUnit, {false, kBias - 63, kOne}},
      {"one below one", kUnit, Ext(false, kBias - 64, kOne), {false, kBias - 1, kAllOnes}},
      {"tie below one goes to even", kUnit, Ext(false, kBias - 65, kOne), BitsOf(kUnit)},
      {"just over the tie", kUnit, Ext(false, kBias - 65, kOne | 1), {false, kBias - 1, kAllOnes}},
      {"far smaller operand", kUnit, Ext(false, kBias - 300, kOne), BitsOf(kUnit)},
      {"smaller minus larger is negative", Extended::FromInt(2), Extended::FromInt(5),
       BitsOf(Extended::FromInt(-3))},
      {"normal minus denormal gives denormal", kSmallestNormal, kSmallestDenormal,
       {false, 0, kAllOnes >> 1}},
      {"minus zero minus zero", Ext(true, 0, 0), Ext(false, 0, 0), {true, 0, 0}},
      {"zero minus zero", Ext(false, 0, 0), Ext(false, 0, 0), {false, 0, 0}},
  };
  for (const BinaryCase& c : cases) EXPECT_EQ(BitsOf(c.a - c.b), c.expected) << c.why;
}

TEST(ExtendedAdd, OverflowIsRaised) {
  EXPECT_EQ(FailureOf([] { kLargest + kLargest; }), kOverflowMessage);
  // Half a unit of the largest value ties upward, since its last bit is odd.
  EXPECT_EQ(FailureOf([] { kLargest + Ext(false, kMax - 64, kOne); }), kOverflowMessage);
  // A quarter of a unit is below the tie, so the sum rounds back to the largest value and nothing
  // is raised.
  EXPECT_EQ(BitsOf(kLargest + Ext(false, kMax - 65, kOne)), BitsOf(kLargest));
  EXPECT_EQ(FailureOf([] { -kLargest - kLargest; }), kOverflowMessage);
}

TEST(ExtendedCompare, IeeeOrdering) {
  const Extended negative_zero = Ext(true, 0, 0);
  // A default-constructed value is +0, the counterpart to the negative zero above.
  const Extended zero;
  EXPECT_TRUE(negative_zero == zero);
  EXPECT_FALSE(negative_zero < zero);
  EXPECT_TRUE(negative_zero <= zero && negative_zero >= zero);
  EXPECT_TRUE(kSmallestDenormal > negative_zero);
  EXPECT_TRUE(kSmallestDenormal < kSmallestNormal);
  // Between negatives the order of magnitudes is reversed, also when one is denormal and the other
  // normal.
  EXPECT_TRUE(-kSmallestDenormal > -kSmallestNormal);
  EXPECT_TRUE(Extended::FromInt(-3) < Extended::FromInt(2));
  EXPECT_TRUE(Extended::FromInt(-3) < Extended::FromInt(-2));
  EXPECT_TRUE(Extended::FromInt(7) != Extended::FromInt(-7));
  // Same exponent, significands one unit apart: the comparison has to reach the last bit.
  EXPECT_TRUE(kLargest > Ext(false, kMax, kAllOnes - 1));
  EXPECT_FALSE(kLargest < kLargest);
}

}  // namespace
}  // namespace calc
