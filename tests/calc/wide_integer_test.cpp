// The portable 128-bit steps (the only ones the 32-bit Windows build has)
// against the compiler's 128-bit arithmetic, plus their edges.
#include "calc/wide_integer.h"

#include <gtest/gtest.h>

#include <random>

namespace calc {
namespace {

constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};

TEST(WideInteger, PortableMultiplyMatchesTheCompiler) {
  EXPECT_EQ(portable::MultiplyWide(kAllOnes, kAllOnes), (Uint128{kAllOnes - 1, 1})) << "largest";
  EXPECT_EQ(portable::MultiplyWide(0, kAllOnes), (Uint128{0, 0}));
  std::mt19937_64 random(1);
  for (int i = 0; i < 100000; ++i) {
    const std::uint64_t a = random() >> (random() % 64);
    const std::uint64_t b = random() >> (random() % 64);
    ASSERT_EQ(portable::MultiplyWide(a, b), MultiplyWide(a, b)) << a << " * " << b;
  }
}

TEST(WideInteger, PortableDivideMatchesTheCompiler) {
  EXPECT_EQ(portable::DivideWide({kAllOnes - 1, kAllOnes}, kAllOnes), (Quotient64{kAllOnes, kAllOnes - 1}))
      << "largest quotient and remainder";
  EXPECT_EQ(portable::DivideWide({0x7FFFFFFFFFFFFFFF, 0}, 0x8000000000000000),
            (Quotient64{kAllOnes - 1, 0}));
  EXPECT_EQ(portable::DivideWide({0, 7}, 1), (Quotient64{7, 0}));
  std::mt19937_64 random(2);
  for (int i = 0; i < 100000; ++i) {
    const std::uint64_t divisor = (random() >> (random() % 64)) | 1u;
    const Uint128 dividend{random() % divisor, random()};
    ASSERT_EQ(portable::DivideWide(dividend, divisor), DivideWide(dividend, divisor))
        << dividend.high << ":" << dividend.low << " / " << divisor;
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
