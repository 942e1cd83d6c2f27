// IntegerPower: exact powers, the reciprocal, and where the squarings leave
// the extended range.
#include "calc/integer_power.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

#include "calc/exception.h"
#include "calc/tenth.h"
#include "tests/calc/extended_bits.h"
#include "tests/calc/outcome.h"

namespace calc {
namespace {

const Extended kTen = Extended::FromInt(10);

// 10^n = 5^n x 2^n, exact in extended while 5^n fits 64 bits (n <= 27).
ExtendedBits ExactPowerOfTen(int n) {
  std::uint64_t five_power = 1;
  for (int i = 0; i < n; ++i) five_power *= 5;
  const int shift = std::countl_zero(five_power);
  return {false, static_cast<std::uint16_t>(Extended::kExponentBias + n + 63 - shift), five_power << shift};
}

std::string FailureOf(std::int32_t exponent) {
  return Capture([&] { return BitsOf(IntegerPower(exponent, kTen)); }).failure;
}

TEST(IntegerPower, ExactPowersOfTen) {
  for (int n = 0; n <= 27; ++n) EXPECT_EQ(BitsOf(IntegerPower(n, kTen)), ExactPowerOfTen(n)) << n;
}

TEST(IntegerPower, NegativeExponentIsTheReciprocal) {
  EXPECT_EQ(BitsOf(IntegerPower(-1, kTen)), BitsOf(kTenth)) << "1/10 rounds to the tenth constant";
  EXPECT_EQ(BitsOf(IntegerPower(-3, kTen)), BitsOf(Extended::FromInt(1) / Extended::FromInt(1000)));
  EXPECT_EQ(BitsOf(IntegerPower(-2, Extended::FromInt(-2))), BitsOf(Extended::FromDouble(0.25)));
  EXPECT_EQ(BitsOf(IntegerPower(3, Extended::FromInt(-2))), BitsOf(Extended::FromInt(-8)));
}

TEST(IntegerPower, RangeEnds) {
  EXPECT_EQ(FailureOf(4932), "") << "about 1e4932, below the largest extended";
  EXPECT_EQ(FailureOf(-4932), "") << "its reciprocal is an extended denormal";
  EXPECT_EQ(IntegerPower(-4932, kTen).BiasedExponent(), 0) << "denormal";
  EXPECT_EQ(FailureOf(4933), kOverflowMessage);
  EXPECT_EQ(FailureOf(-4933), kOverflowMessage) << "the power overflows before the reciprocal";
  EXPECT_EQ(FailureOf(INT32_MIN), kOverflowMessage) << "|n| = 2^31 as unsigned";
  EXPECT_EQ(FailureOf(INT32_MAX), kOverflowMessage);
  // Only the squarings that a set bit needs happen: 2^16383 is the largest
  // power of two, reached without squaring past it.
  EXPECT_EQ(BitsOf(IntegerPower(16383, Extended::FromInt(2))),
            (ExtendedBits{false, Extended::kMaxBiasedExponent, Extended::kLeadingBit}));
  EXPECT_EQ(BitsOf(IntegerPower(16384, Extended::FromDouble(0.5))), (ExtendedBits{false, 0, 1ull << 61}))
      << "2^-16384 is a denormal";
}

}  // namespace
}  // namespace calc
