// The unsigned 128-bit steps that the extended arithmetic needs: a full
// 64 x 64 product, a 128 / 64 quotient with remainder, and shifts. The
// compiler's 128-bit type is used where it has one; the portable versions
// are always built (the 32-bit Windows compiler has none) and are tested
// against it.
#pragma once

#include <cstdint>

namespace calc {

struct Uint128 {
  std::uint64_t high = 0;
  std::uint64_t low = 0;

  friend bool operator==(const Uint128&, const Uint128&) = default;
};

struct Quotient64 {
  std::uint64_t quotient = 0;
  std::uint64_t remainder = 0;

  friend bool operator==(const Quotient64&, const Quotient64&) = default;
};

Uint128 MultiplyWide(std::uint64_t a, std::uint64_t b);

// dividend / divisor, for dividend.high < divisor (so the quotient fits in
// 64 bits) and divisor != 0.
Quotient64 DivideWide(Uint128 dividend, std::uint64_t divisor);

Uint128 Add(Uint128 a, Uint128 b);       // modulo 2^128
Uint128 Subtract(Uint128 a, Uint128 b);  // modulo 2^128
Uint128 ShiftLeft(Uint128 value, unsigned count);  // count < 128

// Shifts right and ORs every bit shifted out into the lowest bit, so that a
// rounding afterwards still sees that something nonzero was lost. Any count.
Uint128 ShiftRightJamming(Uint128 value, unsigned count);

unsigned CountLeadingZeros(Uint128 value);  // 128 for zero

namespace portable {
Uint128 MultiplyWide(std::uint64_t a, std::uint64_t b);
Quotient64 DivideWide(Uint128 dividend, std::uint64_t divisor);
}  // namespace portable

}  // namespace calc
