#include "tests/calc/random_texts.h"

#include "calc/exception.h"
#include "calc/text_to_real.h"

namespace calc {

namespace {

// Every byte that means something to the conversions, and a few that do not.
constexpr char kAlphabet[] = "0123456789.-+eE, x\xC2\xE0";

}  // namespace

std::string RandomTexts::Digits(std::uint64_t count) {
  std::string digits;
  for (std::uint64_t i = 0; i < count; ++i) digits += static_cast<char>('0' + Below(10));
  return digits;
}

std::string RandomTexts::Exponent() {
  std::string text = Below(2) == 0 ? "e" : "E";
  const std::uint64_t sign = Below(4);
  if (sign == 0) text += '-';
  if (sign == 1) text += '+';
  switch (Below(6)) {
    case 0:
      return text + std::to_string(290 + Below(40));  // the double range's top and denormals
    case 1:
      return text + std::to_string(4925 + Below(15));  // the extended range's ends
    case 2:
      return text + Digits(8 + Below(6));  // wraps around
    case 3:
      return text;  // empty exponent
    default:
      return text + std::to_string(Below(30));
  }
}

std::string RandomTexts::NumberLike() {
  std::string text = Below(3) == 0 ? "-" : "";
  const std::uint64_t whole = Below(10) == 0 ? 300 + Below(20) : Below(18);  // some past the largest double
  text += Digits(whole);
  if (Below(3) != 0) text += '.' + Digits(Below(10) == 0 ? 300 + Below(60) : Below(20));
  if (Below(4) == 0) text += Exponent();
  return text;
}

std::string RandomTexts::Scrambled(std::string text) {
  for (std::uint64_t n = Below(3); n > 0; --n) {
    text.insert(Below(text.size() + 1), 1, kAlphabet[Below(sizeof kAlphabet - 1)]);
  }
  return text;
}

std::string RandomTexts::NextText() {
  switch (Below(8)) {
    case 0: {
      std::string text;
      for (std::uint64_t n = Below(12); n > 0; --n) text += kAlphabet[Below(sizeof kAlphabet - 1)];
      return text;
    }
    case 1:
    case 2:
      return Scrambled(NumberLike());
    default:
      return NumberLike();
  }
}

double RandomTexts::NextValue() {
  switch (Below(6)) {
    case 0:
      return operands_.NextDouble();
    case 5: {  // exactly on a fifteen-digit tie: 16 - j integer digits and an odd k / 2^j
      const std::uint64_t j = 1 + Below(12);
      std::uint64_t whole = 1 + Below(9);
      for (std::uint64_t d = 1; d < 16 - j; ++d) whole = whole * 10 + Below(10);
      const std::uint64_t k = Below(std::uint64_t{1} << (j - 1)) * 2 + 1;
      return static_cast<double>(whole) + static_cast<double>(k) / static_cast<double>(std::uint64_t{1} << j);
    }
    case 1: {  // on a fifteen-digit boundary: sixteen digits ending in 5
      std::string text = Digits(1 + Below(15)) + "." + Digits(Below(16));
      text += '5';
      if (Below(2) == 0) text += "e-" + std::to_string(Below(320));
      return TextToReal(Text(text));
    }
    case 2: {  // a product as the calculation chain forms it
      const double a = TextToReal(Text(Digits(1 + Below(4)) + "." + Digits(Below(3))));
      const double b = TextToReal(Text(Digits(1 + Below(3)) + "." + Digits(Below(3))));
      return (Extended::FromDouble(a) * Extended::FromDouble(b) * Extended::FromDouble(0.001)).ToDouble();
    }
    default:
      try {
        return TextToReal(Text(NumberLike()));
      } catch (const Exception&) {
        return operands_.NextDouble();
      }
  }
}

}  // namespace calc
