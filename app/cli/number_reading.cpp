#include "app/cli/number_reading.h"

namespace ledcalc::cli {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view WithoutLeadingZeros(std::string_view digits) {
  const std::size_t first = digits.find_first_not_of('0');
  return first == std::string_view::npos ? std::string_view() : digits.substr(first);
}

struct Exponent {
  bool negative = false;
  std::string_view digits;
  std::size_t end = 0;  // the position after its last used character
};

// The exponent as the integer reading takes it: one sign, then digits up
// to the first other character.
Exponent ReadExponent(std::string_view text, std::size_t start) {
  Exponent exponent;
  std::size_t position = start;
  if (position < text.size() && (text[position] == '-' || text[position] == '+')) {
    exponent.negative = text[position] == '-';
    ++position;
  }
  const std::size_t digits_start = position;
  while (position < text.size() && IsDigit(text[position])) ++position;
  exponent.digits = text.substr(digits_start, position - digits_start);
  exponent.end = position;
  return exponent;
}

}  // namespace

NumberReading ReadNumberText(std::string_view text) {
  NumberReading reading;
  const bool negative = !text.empty() && text[0] == '-';
  std::string whole;
  std::string fraction;
  Exponent exponent;
  bool point_seen = false;
  std::size_t position = negative ? 1 : 0;
  for (; position < text.size(); ++position) {
    const char c = text[position];
    if (c == '.') {
      if (point_seen) break;  // a second point ends the number
      point_seen = true;
    } else if (IsDigit(c)) {
      (point_seen ? fraction : whole) += c;
    } else if (c == 'e' || c == 'E') {
      exponent = ReadExponent(text, position + 1);
      position = exponent.end;
      break;
    } else {
      reading.passes_over = true;
    }
  }
  if (position < text.size()) reading.passes_over = true;

  if (negative) reading.used += '-';
  const std::string_view significant_whole = WithoutLeadingZeros(whole);
  reading.used += significant_whole.empty() ? std::string_view("0") : significant_whole;
  if (!fraction.empty()) reading.used += '.' + fraction;
  const std::string_view exponent_digits = WithoutLeadingZeros(exponent.digits);
  if (!exponent_digits.empty()) {
    reading.used += exponent.negative ? "e-" : "e";
    reading.used += exponent_digits;
  }
  return reading;
}

std::optional<std::string> ReadingNote(std::string_view text) {
  const NumberReading reading = ReadNumberText(text);
  if (!reading.passes_over) return std::nullopt;
  std::string note = "note: \"";
  note += text;
  note += "\" read as ";
  note += reading.used;
  return note;
}

}  // namespace ledcalc::cli
