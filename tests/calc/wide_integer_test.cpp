// The 128-bit steps against written-out references that need no 128-bit
// type, so that they run on the 32-bit Windows build too: the portable
// product (the only one that build has), the reciprocal division that every
// build uses, and the shifts' edges. Where the compiler has a 128-bit type,
// the references themselves are checked against it.
#include "calc/wide_integer.h"

#include <gtest/gtest.h>

#include <random>

#include "calc/wide_division.h"

namespace calc {
namespace {

constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};
constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;

namespace reference {

// Long multiplication in 16-bit digits: a digit product plus a digit plus a
// carry always fits in 64 bits, and the loop shares nothing with the
// product under test.
Uint128 Multiply(std::uint64_t a, std::uint64_t b) {
  std::uint64_t digits[8] = {};
  for (int i = 0; i < 4; ++i) {
    const std::uint64_t a_digit = (a >> (16 * i)) & 0xFFFF;
    std::uint64_t carry = 0;
    for (int j = 0; j < 4; ++j) {
      const std::uint64_t sum = digits[i + j] + a_digit * ((b >> (16 * j)) & 0xFFFF) + carry;
      digits[i + j] = sum & 0xFFFF;
      carry = sum >> 16;
    }
    digits[i + 4] = carry;
  }
  Uint128 product;
  for (int k = 0; k < 4; ++k) {
    product.low |= digits[k] << (16 * k);
    product.high |= digits[k + 4] << (16 * k);
  }
  return product;
}

// Restoring division, one quotient bit per step; dividend.high < divisor.
Quotient64 Divide(Uint128 dividend, std::uint64_t divisor) {
  std::uint64_t remainder = dividend.high;
  std::uint64_t quotient = 0;
  for (int bit = 63; bit >= 0; --bit) {
    const bool carried_out = (remainder & kTopBit) != 0;
    remainder = (remainder << 1) | ((dividend.low >> bit) & 1);
    quotient <<= 1;
    if (carried_out || remainder >= divisor) {
      remainder -= divisor;
      quotient |= 1;
    }
  }
  return {quotient, remainder};
}

// floor((2^128 - 1) / divisor) - 2^64, which is
// ((2^64 - 1 - divisor) x 2^64 + 2^64 - 1) / divisor.
std::uint64_t Reciprocal(std::uint64_t divisor) { return Divide({~divisor, kAllOnes}, divisor).quotient; }

}  // namespace reference

// Operands of every length, so that the product's carries cross each word.
std::uint64_t RandomOperand(std::mt19937_64& random) { return random() >> (random() % 64); }

TEST(WideInteger, PortableMultiplyMatchesLongMultiplication) {
  const std::uint64_t edges[] = {0, 1, 0xFFFFFFFF, 0x100000000, kTopBit, kAllOnes - 1, kAllOnes};
  for (const std::uint64_t a : edges) {
    for (const std::uint64_t b : edges) {
      EXPECT_EQ(portable::MultiplyWide(a, b), reference::Multiply(a, b)) << std::hex << a << " * " << b;
    }
  }
  EXPECT_EQ(reference::Multiply(kAllOnes, kAllOnes), (Uint128{kAllOnes - 1, 1})) << "largest, by hand";
  std::mt19937_64 random(1);
  for (int i = 0; i < 100000; ++i) {
    const std::uint64_t a = RandomOperand(random);
    const std::uint64_t b = RandomOperand(random);
    const Uint128 product = reference::Multiply(a, b);
    ASSERT_EQ(portable::MultiplyWide(a, b), product) << a << " * " << b;
    ASSERT_EQ(MultiplyWide(a, b), product) << a << " * " << b;
  }
}

// Every table entry's first and last divisor, and random ones.
TEST(WideDivision, ReciprocalIsExact) {
  EXPECT_EQ(Reciprocal(kTopBit), kAllOnes) << "smallest divisor";
  EXPECT_EQ(Reciprocal(kAllOnes), 1u) << "largest divisor";
  for (std::uint64_t head = 256; head < 512; ++head) {
    const std::uint64_t first = head << 55;
    const std::uint64_t last = first | ((std::uint64_t{1} << 55) - 1);
    ASSERT_EQ(Reciprocal(first), reference::Reciprocal(first)) << std::hex << first;
    ASSERT_EQ(Reciprocal(last), reference::Reciprocal(last)) << std::hex << last;
  }
  std::mt19937_64 random(3);
  for (int i = 0; i < 1000000; ++i) {
    const std::uint64_t divisor = random() | kTopBit;
    ASSERT_EQ(Reciprocal(divisor), reference::Reciprocal(divisor)) << std::hex << divisor;
  }
}

TEST(WideDivision, MatchesLongDivision) {
  struct Case {
    const char* why;
    Uint128 dividend;
    std::uint64_t divisor;
    Quotient64 expected;
  };
  const Case cases[] = {
      {"largest quotient and remainder", {kAllOnes - 1, kAllOnes}, kAllOnes, {kAllOnes, kAllOnes - 1}},
      {"smallest divisor, largest dividend", {kTopBit - 1, kAllOnes}, kTopBit, {kAllOnes, kTopBit - 1}},
      {"exact", {kTopBit >> 1, 0}, kTopBit, {kTopBit, 0}},
      {"zero", {0, 0}, kTopBit | 5, {0, 0}},
      {"below the divisor", {0, kTopBit | 4}, kTopBit | 5, {0, kTopBit | 4}},
      {"dividend just below divisor x 2^64", {kTopBit | 4, kAllOnes}, kTopBit | 5, {kAllOnes, kTopBit | 4}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(reference::Divide(c.dividend, c.divisor), c.expected) << "reference: " << c.why;
    EXPECT_EQ(DivideWide(c.dividend, c.divisor), c.expected) << c.why;
  }

  std::mt19937_64 random(2);
  for (int i = 0; i < 1000000; ++i) {
    const std::uint64_t divisor = (random() >> (random() % 8)) | kTopBit;
    // High words near the divisor and near zero both, where the estimate's
    // corrections happen.
    const std::uint64_t high = i % 2 == 0 ? random() % divisor : divisor - 1 - (random() % 1024);
    const Uint128 dividend{high, random()};
    ASSERT_EQ(DivideWide(dividend, divisor), reference::Divide(dividend, divisor))
        << std::hex << dividend.high << ":" << dividend.low << " / " << divisor;
  }
}

#if defined(__SIZEOF_INT128__)
__extension__ typedef unsigned __int128 Native;

Native ToNative(Uint128 value) { return (static_cast<Native>(value.high) << 64) | value.low; }

TEST(WideReference, MatchesTheCompilersWideType) {
  std::mt19937_64 random(4);
  for (int i = 0; i < 100000; ++i) {
    const std::uint64_t a = RandomOperand(random);
    const std::uint64_t b = RandomOperand(random);
    ASSERT_EQ(ToNative(reference::Multiply(a, b)), static_cast<Native>(a) * b) << a << " * " << b;

    const std::uint64_t divisor = random() | kTopBit;
    const Uint128 dividend{random() % divisor, random()};
    const Native wide = ToNative(dividend);
    const Quotient64 expected{static_cast<std::uint64_t>(wide / divisor), static_cast<std::uint64_t>(wide % divisor)};
    ASSERT_EQ(reference::Divide(dividend, divisor), expected) << std::hex << dividend.high << ":" << dividend.low;
    ASSERT_EQ(reference::Reciprocal(divisor), static_cast<std::uint64_t>(~Native{0} / divisor)) << std::hex << divisor;
  }
}
#endif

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
