// The 128-bit steps against the compiler's 128-bit arithmetic: the portable
// product (the only one the 32-bit Windows build has), the reciprocal
// division that every build uses, and the shifts' edges.
#include "calc/wide_integer.h"

#include <gtest/gtest.h>

#include <random>

#include "calc/wide_division.h"

namespace calc {
namespace {

constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};
constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;

__extension__ typedef unsigned __int128 Native;

Native ToNative(Uint128 value) { return (static_cast<Native>(value.high) << 64) | value.low; }

Quotient64 NativeDivide(Uint128 dividend, std::uint64_t divisor) {
  const Native wide = ToNative(dividend);
  return {static_cast<std::uint64_t>(wide / divisor), static_cast<std::uint64_t>(wide % divisor)};
}

TEST(WideInteger, PortableMultiplyMatchesTheCompiler) {
  EXPECT_EQ(portable::MultiplyWide(kAllOnes, kAllOnes), (Uint128{kAllOnes - 1, 1})) << "largest";
  EXPECT_EQ(portable::MultiplyWide(0, kAllOnes), (Uint128{0, 0}));
  std::mt19937_64 random(1);
  for (int i = 0; i < 100000; ++i) {
    const std::uint64_t a = random() >> (random() % 64);
    const std::uint64_t b = random() >> (random() % 64);
    const Native product = static_cast<Native>(a) * b;
    ASSERT_EQ(ToNative(portable::MultiplyWide(a, b)), product) << a << " * " << b;
    ASSERT_EQ(ToNative(MultiplyWide(a, b)), product) << a << " * " << b;
  }
}

// Every table entry's first and last divisor, and random ones, against the
// definition floor((2^128 - 1) / divisor) - 2^64.
TEST(WideDivision, ReciprocalIsExact) {
  const auto expected = [](std::uint64_t divisor) {
    return static_cast<std::uint64_t>(~Native{0} / divisor);  // the 2^64 drops with the high half
  };
  EXPECT_EQ(Reciprocal(kTopBit), kAllOnes) << "smallest divisor";
  EXPECT_EQ(Reciprocal(kAllOnes), 1u) << "largest divisor";
  for (std::uint64_t head = 256; head < 512; ++head) {
    const std::uint64_t first = head << 55;
    const std::uint64_t last = first | ((std::uint64_t{1} << 55) - 1);
    ASSERT_EQ(Reciprocal(first), expected(first)) << std::hex << first;
    ASSERT_EQ(Reciprocal(last), expected(last)) << std::hex << last;
  }
  std::mt19937_64 random(3);
  for (int i = 0; i < 1000000; ++i) {
    const std::uint64_t divisor = random() | kTopBit;
    ASSERT_EQ(Reciprocal(divisor), expected(divisor)) << std::hex << divisor;
  }
}

TEST(WideDivision, MatchesTheCompiler) {
  struct Case {
    const char* why;
    Uint128 dividend;
    std::uint64_t divisor;
  };
  const Case cases[] = {
      {"largest quotient and remainder", {kAllOnes - 1, kAllOnes}, kAllOnes},
      {"smallest divisor, largest dividend", {kTopBit - 1, kAllOnes}, kTopBit},
      {"exact", {kTopBit >> 1, 0}, kTopBit},
      {"zero", {0, 0}, kTopBit | 5},
      {"below the divisor", {0, kTopBit | 4}, kTopBit | 5},
      {"dividend just below divisor x 2^64", {kTopBit | 4, kAllOnes}, kTopBit | 5},
  };
  for (const Case& c : cases) EXPECT_EQ(DivideWide(c.dividend, c.divisor), NativeDivide(c.dividend, c.divisor)) << c.why;

  std::mt19937_64 random(2);
  for (int i = 0; i < 1000000; ++i) {
    const std::uint64_t divisor = (random() >> (random() % 8)) | kTopBit;
    // High words near the divisor and near zero both, where the estimate's
    // corrections happen.
    const std::uint64_t high = i % 2 == 0 ? random() % divisor : divisor - 1 - (random() % 1024);
    const Uint128 dividend{high, random()};
    ASSERT_EQ(DivideWide(dividend, divisor), NativeDivide(dividend, divisor))
        << std::hex << dividend.high << ":" << dividend.low << " / " << divisor;
  }
}

TEST(WideInteger, ShiftRightJammingKeepsLostBitsSticky) {
  struct Case {
    const char* why;
    Uint128 value;
    unsigned count;
    Uint128 expected;
  };
  const Case cases[] = {
      {"no shift", {1, 2}, 0, {1, 2}},
      {"exact", {0, 4}, 2, {0, 1}},
      {"lost bit", {0, 5}, 2, {0, 1 | 1}},
      {"high into low", {3, 0}, 1, {1, 0x8000000000000000}},
      {"whole word", {9, 1}, 64, {0, 9 | 1}},
      {"past the high word", {0x100, 0}, 68, {0, 0x10}},
      {"past the high word, lost", {0x101, 0}, 68, {0, 0x11}},
      {"everything lost", {0, 1}, 200, {0, 1}},
      {"zero stays zero", {0, 0}, 200, {0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(ShiftRightJamming(c.value, c.count), c.expected) << c.why;
}

TEST(WideInteger, ShiftsAndCounts) {
  EXPECT_EQ(ShiftLeft({0, 0x8000000000000001}, 1), (Uint128{1, 2}));
  EXPECT_EQ(ShiftLeft({0, 3}, 64), (Uint128{3, 0}));
  EXPECT_EQ(ShiftLeft({0, 3}, 127), (Uint128{0x8000000000000000, 0}));
  EXPECT_EQ(CountLeadingZeros({0, 0}), 128u);
  EXPECT_EQ(CountLeadingZeros({0, 1}), 127u);
  EXPECT_EQ(CountLeadingZeros({1, 0}), 63u);
  EXPECT_EQ(Add({0, kAllOnes}, {0, 1}), (Uint128{1, 0}));
  EXPECT_EQ(Subtract({1, 0}, {0, 1}), (Uint128{0, kAllOnes}));
}

}  // namespace
}  // namespace calc
