/*
 * Scans the text once from left to right, keeping the magnitude so far and the place value of the
 * latest fraction digit as doubles. Whole digits grow the magnitude, fraction digits add to it,
 * and an exponent scales it and ends the scan.
 */
#include "calc/text_to_real.h"

#include <string_view>

#include "calc/extended.h"
#include "calc/integer_power.h"
#include "calc/integer_text.h"
#include "calc/tenth.h"

namespace calc {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

double TextToReal(const Text& text) {
  const std::string_view characters = text.View();
  if (characters.empty()) return 0;
  const Extended ten = Extended::FromInt(10);
  const Extended zero_code = Extended::FromInt('0');

  const bool negative = characters[0] == '-';
  double result = 0;
  double place = 1;
  bool point_seen = false;
  for (std::size_t position = negative ? 1 : 0; position < characters.size(); ++position) {
    const char c = characters[position];
    if (c == '.') {
      if (point_seen) break;
      point_seen = true;
    } else if (IsDigit(c) && !point_seen) {
      // The character code goes in and 48 comes out again, each rounded.
      Extended sum = Extended::FromDouble(result) * ten;
      // For "42" the steps are 0 * 10 + 52 - 48 = 4, then 4 * 10 + 50 - 48 = 42.
      sum = sum + Extended::FromInt(c);
      sum = sum - zero_code;
      result = sum.ToDouble();
    } else if (IsDigit(c)) {
      place = (Extended::FromDouble(place) * kTenth).ToDouble();
      const Extended term = Extended::FromInt(c - '0') * Extended::FromDouble(place);
      result = (term + Extended::FromDouble(result)).ToDouble();
    } else if (c == 'e' || c == 'E') {
      // With the letter at the very end, position + 1 equals the size, which substr accepts,
      // giving an empty exponent text.
      const Extended power = IntegerPower(TextViewToInt(characters.substr(position + 1)), ten);
      result = (power * Extended::FromDouble(result)).ToDouble();
      break;
    }
  }
  return negative ? -result : result;
}

}  // namespace calc
