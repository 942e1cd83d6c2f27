/*
 * Works on 128-bit numbers held as two 64-bit halves, passing carries, borrows and shifted bits
 * between them by hand. Multiplication and division use the compiler's 128-bit type where it
 * exists and the portable routines otherwise. Sums and differences wrap modulo 2^128.
 */
#include "calc/wide_integer.h"

#include <bit>

namespace calc {

namespace portable {

Uint128 MultiplyWide(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t a_low = a & 0xFFFFFFFFu, a_high = a >> 32;
  const std::uint64_t b_low = b & 0xFFFFFFFFu, b_high = b >> 32;
  const std::uint64_t low_low = a_low * b_low;
  const std::uint64_t low_high = a_low * b_high;
  const std::uint64_t high_low = a_high * b_low;
  const std::uint64_t high_high = a_high * b_high;
  // The middle column collects three 32-bit parts; it cannot overflow 64 bits.
  const std::uint64_t middle = (low_low >> 32) + (low_high & 0xFFFFFFFFu) + (high_low & 0xFFFFFFFFu);
  Uint128 product;
  product.low = (middle << 32) | (low_low & 0xFFFFFFFFu);
  // With both factors 2^64 - 1, middle is exactly 2^32: its upper half adds 1 here, giving high =
  // 2^64 - 2 and low = 1.
  product.high = high_high + (low_high >> 32) + (high_low >> 32) + (middle >> 32);
  return product;
}

// Requires dividend.high < divisor, which also rules out a zero divisor; otherwise the quotient
// does not fit in 64 bits.
Quotient64 DivideWide(Uint128 dividend, std::uint64_t divisor) {
  // Schoolbook binary long division; the partial remainder stays below the
  // divisor, so one extra bit (carry) holds its doubled value.
  std::uint64_t remainder = dividend.high;
  std::uint64_t quotient = 0;
  for (int bit = 63; bit >= 0; --bit) {
    const bool carry = (remainder >> 63) != 0;
    remainder = (remainder << 1) | ((dividend.low >> bit) & 1u);
    quotient <<= 1;
    if (carry || remainder >= divisor) {
      // When carry is set the doubled remainder has lost its 2^64, and the wrapping subtraction
      // makes up for it. With divisor 2^63 + 1, remainder 2^63 and a next bit of 0, it leaves 2^63
      // - 1.
      remainder -= divisor;
      quotient |= 1u;
    }
  }
  return {quotient, remainder};
}

}  // namespace portable

#if defined(__SIZEOF_INT128__)

__extension__ typedef unsigned __int128 NativeUint128;

Uint128 MultiplyWide(std::uint64_t a, std::uint64_t b) {
  const NativeUint128 product = static_cast<NativeUint128>(a) * b;
  return {static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)};
}

Quotient64 DivideWide(Uint128 dividend, std::uint64_t divisor) {
  const NativeUint128 wide = (static_cast<NativeUint128>(dividend.high) << 64) | dividend.low;
  // The casts keep the low 64 bits, so the quotient is whole only while dividend.high < divisor.
  return {static_cast<std::uint64_t>(wide / divisor), static_cast<std::uint64_t>(wide % divisor)};
}

#else

Uint128 MultiplyWide(std::uint64_t a, std::uint64_t b) { return portable::MultiplyWide(a, b); }

Quotient64 DivideWide(Uint128 dividend, std::uint64_t divisor) {
  return portable::DivideWide(dividend, divisor);
}

#endif

Uint128 Add(Uint128 a, Uint128 b) {
  Uint128 sum;
  sum.low = a.low + b.low;
  // An unsigned sum that wrapped is smaller than either operand, so this comparison is the carry.
  sum.high = a.high + b.high + (sum.low < a.low ? 1u : 0u);
  return sum;
}

Uint128 Subtract(Uint128 a, Uint128 b) {
  Uint128 difference;
  difference.low = a.low - b.low;
  difference.high = a.high - b.high - (a.low < b.low ? 1u : 0u);
  return difference;
}

Uint128 ShiftLeft(Uint128 value, unsigned count) {
  // A count of 0 has to leave early, because the last line would otherwise shift by 64, which is
  // undefined in C++.
  if (count == 0) return value;
  if (count >= 64) return {value.low << (count - 64), 0};
  return {(value.high << count) | (value.low >> (64 - count)), value.low << count};
}

Uint128 ShiftRightJamming(Uint128 value, unsigned count) {
  if (count == 0) return value;
  // Everything is shifted out here, so only the mark that something was nonzero remains.
  if (count >= 128) return {0, (value.high | value.low) != 0 ? 1u : 0u};
  Uint128 shifted;
  std::uint64_t lost;
  if (count >= 64) {
    const unsigned inner = count - 64;
    shifted = {0, inner == 0 ? value.high : value.high >> inner};
    // At a count of exactly 64 only the low half is lost; the case of its own avoids a shift by
    // 64.
    lost = value.low | (inner == 0 ? 0 : value.high << (64 - inner));
  } else {
    shifted = {value.high >> count, (value.low >> count) | (value.high << (64 - count))};
    lost = value.low << (64 - count);
  }
  // Shifting 9 right by 2 gives 2 and loses a set bit, so the result becomes 3.
  if (lost != 0) shifted.low |= 1u;
  return shifted;
}

unsigned CountLeadingZeros(Uint128 value) {
  if (value.high != 0) return static_cast<unsigned>(std::countl_zero(value.high));
  return 64 + static_cast<unsigned>(std::countl_zero(value.low));
}

}  // namespace calc
