/*
 * Formats through a stack buffer and parses by hand, building the magnitude unsigned and applying
 * the sign last.
 */
#include "calc/integer_text.h"

#include <charconv>

namespace calc {

Text IntToText(std::int32_t value) {
  // The longest value, -2147483648, takes 11 characters, so the conversion cannot run out of room
  // and its error code needs no check.
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  return Text(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

std::int32_t TextToInt(const Text& text) { return TextViewToInt(text.View()); }

std::int32_t TextViewToInt(std::string_view text) {
  std::size_t position = 0;
  bool negative = false;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    position = 1;
  }
  // Unsigned, so that the wrap-around is defined.
  std::uint32_t result = 0;
  for (; position < text.size() && text[position] >= '0' && text[position] <= '9'; ++position) {
    result = result * 10u + static_cast<std::uint32_t>(text[position] - '0');
  }
  // Negation modulo 2^32 maps 2147483648 to itself, which the cast turns into -2147483648.
  if (negative) result = 0u - result;
  return static_cast<std::int32_t>(result);
}

}  // namespace calc
