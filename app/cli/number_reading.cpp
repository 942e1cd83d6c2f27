#include "app/cli/number_reading.h"

namespace ledcalc::cli {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

enum class Part { kWhole, kFraction, kExponent };

// Walks the text as the reading does and hands every digit it uses to
// take_digit(part, digit), and the signs to take_sign(part). Returns
// whether any character was passed over. Most texts pass nothing over, and
// their note is decided by this walk alone, with nothing built.
template <class TakeSign, class TakeDigit>
bool Walk(std::string_view text, TakeSign take_sign, TakeDigit take_digit) {
  bool passes_over = false;
  std::size_t position = 0;
  if (!text.empty() && text[0] == '-') {
    take_sign(Part::kWhole);
    position = 1;
  }
  bool point_seen = false;
  for (; position < text.size(); ++position) {
    const char c = text[position];
    if (c == '.') {
      if (point_seen) break;  // a second point ends the number
      point_seen = true;
    } else if (IsDigit(c)) {
      take_digit(point_seen ? Part::kFraction : Part::kWhole, c);
    } else if (c == 'e' || c == 'E') {
      // The exponent as the integer reading takes it: one sign, then
      // digits up to the first other character.
      ++position;
      if (position < text.size() && (text[position] == '-' || text[position] == '+')) {
        if (text[position] == '-') take_sign(Part::kExponent);
        ++position;
      }
      for (; position < text.size() && IsDigit(text[position]); ++position) take_digit(Part::kExponent, text[position]);
      break;
    } else {
      passes_over = true;
    }
  }
  return passes_over || position < text.size();
}

}  // namespace

NumberReading ReadNumberText(std::string_view text) {
  bool negative = false;
  bool exponent_negative = false;
  std::string whole;
  std::string fraction;
  std::string exponent;
  NumberReading reading;
  reading.passes_over = Walk(
      text, [&](Part part) { (part == Part::kWhole ? negative : exponent_negative) = true; },
      [&](Part part, char digit) {
        std::string& digits = part == Part::kWhole ? whole : part == Part::kFraction ? fraction : exponent;
        if (digit != '0' || !digits.empty() || part == Part::kFraction) digits += digit;  // no leading zeros
      });
  if (negative) reading.used += '-';
  reading.used += whole.empty() ? "0" : whole;
  if (!fraction.empty()) reading.used += '.' + fraction;
  if (!exponent.empty()) reading.used += (exponent_negative ? "e-" : "e") + exponent;
  return reading;
}

std::optional<std::string> ReadingNote(std::string_view text) {
  if (!Walk(text, [](Part) {}, [](Part, char) {})) return std::nullopt;
  std::string note = "note: \"";
  note += text;
  note += "\" read as ";
  note += ReadNumberText(text).used;
  return note;
}

}  // namespace ledcalc::cli
