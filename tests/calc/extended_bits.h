// Bit-exact views of extended and double values for test expectations, so
// that a failure prints the fields in hexadecimal instead of a rounded
// decimal.
#pragma once

#include <cstdint>
#include <ostream>

#include "calc/bit_cast.h"
#include "calc/extended.h"

namespace calc {

struct ExtendedBits {
  bool negative = false;
  std::uint16_t exponent = 0;
  std::uint64_t significand = 0;

  friend bool operator==(const ExtendedBits&, const ExtendedBits&) = default;
  friend std::ostream& operator<<(std::ostream& out, const ExtendedBits& bits) {
    return out << (bits.negative ? '-' : '+') << std::hex << bits.exponent << ':' << bits.significand
               << std::dec;
  }
};

inline ExtendedBits BitsOf(const Extended& value) {
  return {value.Negative(), value.BiasedExponent(), value.Significand()};
}

inline Extended Ext(bool negative, std::uint16_t exponent, std::uint64_t significand) {
  return Extended::FromParts(negative, exponent, significand);
}

inline std::uint64_t DoubleBits(double value) { return BitCast<std::uint64_t>(value); }
inline double DoubleFromBits(std::uint64_t bits) { return BitCast<double>(bits); }

}  // namespace calc
