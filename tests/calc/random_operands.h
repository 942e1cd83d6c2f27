// Random extended operands spread over the whole exponent range, weighted
// toward the places where arithmetic goes wrong: denormals and the range's
// ends, double values (denormals and the largest ones included), sparse
// significands that make exact ties, near-equal pairs that cancel, and the
// values the number conversions really form (digits, x10, /10, the tenth
// constant, squarings, reciprocals).
#pragma once

#include <cstdint>
#include <random>
#include <utility>

#include "calc/extended.h"

namespace calc {

class RandomOperands {
 public:
  explicit RandomOperands(std::uint64_t seed) : random_(seed) {}

  Extended Next();
  std::pair<Extended, Extended> NextPair();
  double NextDouble();  // any finite double, weighted toward the ends of the range

 private:
  std::uint64_t Below(std::uint64_t bound) { return random_() % bound; }
  std::uint64_t Significand();
  Extended WithExponent(std::int64_t exponent);
  Extended ConversionValue();
  Extended Near(const Extended& value);

  std::mt19937_64 random_;
};

}  // namespace calc
