/*
 * Checks the conversions between 32-bit integers and decimal text. Parsing takes one optional sign
 * and then digits up to the first other character; it gives 0 when there are no digits and wraps
 * modulo 2^32 instead of failing.
 */
#include "calc/integer_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace calc {
namespace {

TEST(IntToText, DecimalDigits) {
  const struct {
    std::int32_t value;
    const char* expected;
  } cases[] = {{0, "0"}, {7, "7"}, {-12, "-12"}, {INT32_MAX, "2147483647"}, {INT32_MIN, "-2147483648"}};
  for (const auto& c : cases) EXPECT_EQ(IntToText(c.value).View(), c.expected);
}

TEST(TextToInt, LenientWithWrapAround) {
  const struct {
    const char* why;
    std::string text;
    // Wrapping comes before the sign: 4294967297 is 2^32 + 1, which wraps to 1, and the minus then
    // makes it -1.
    std::int32_t expected;
  } cases[] = {
      {"stops at a letter", "12abc", 12},
      {"plus sign", "+7", 7},
      {"minus sign", "-12", -12},
      {"leading zeros", "007", 7},
      {"empty", "", 0},
      {"sign alone", "-", 0},
      {"spaces are not skipped", " 5", 0},
      {"only the first character is a sign", "--5", 0},
      {"wraps past the largest", "2147483648", INT32_MIN},
      {"wraps to zero", "4294967296", 0},
      {"negated after wrapping", "-2147483648", INT32_MIN},
      {"negated wrap", "-4294967297", -1},
      {"stops at a point", "12.9", 12},
      {"a Windows-1251 letter", "3\xC2" "4", 3},
  };
  for (const auto& c : cases) EXPECT_EQ(TextToInt(Text(c.text)), c.expected) << c.why;
}

TEST(TextToInt, ViewOfAPartReadsTheSame) {
  const std::string text = "1e-42x";
  EXPECT_EQ(TextViewToInt(std::string_view(text).substr(2)), -42);
  // Offset 6 equals the length of the text, so this is a valid but empty view.
  EXPECT_EQ(TextViewToInt(std::string_view(text).substr(6)), 0);
}

}  // namespace
}  // namespace calc
