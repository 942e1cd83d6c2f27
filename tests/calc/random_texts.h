// Random inputs for the conversions: number-like texts with every feature
// the lenient reading has (signs, points, exponents near the range's ends,
// stray characters, Windows-1251 letters), and doubles that sit on or near
// a fifteen-digit rounding boundary.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "tests/calc/random_operands.h"

namespace calc {

class RandomTexts {
 public:
  explicit RandomTexts(std::uint64_t seed) : random_(seed), operands_(seed) {}

  std::string NextText();
  // Any finite double, often one that a typed decimal or the calculation
  // chain gives.
  double NextValue();

 private:
  std::uint64_t Below(std::uint64_t bound) { return random_() % bound; }
  std::string Digits(std::uint64_t count);
  std::string Exponent();
  std::string NumberLike();
  std::string Scrambled(std::string text);

  std::mt19937_64 random_;
  RandomOperands operands_;
};

}  // namespace calc
