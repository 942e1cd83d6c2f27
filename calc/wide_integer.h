// The unsigned 128-bit steps that the extended arithmetic needs: a full
// 64 x 64 product, additions, shifts and a count of leading zeros. They sit
// on every operation's path, so they are inline. The compiler's 128-bit
// type is used for the product where it has one; the portable product is
// always built (the 32-bit Windows compiler has no such type) and is tested
// against it.
#pragma once

#include <bit>
#include <cstdint>

namespace calc {

struct Uint128 {
  std::uint64_t high = 0;
  std::uint64_t low = 0;

  friend bool operator==(const Uint128&, const Uint128&) = default;
};

namespace portable {

constexpr Uint128 MultiplyWide(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t a_low = static_cast<std::uint32_t>(a), a_high = a >> 32;
  const std::uint64_t b_low = static_cast<std::uint32_t>(b), b_high = b >> 32;
  const std::uint64_t low_low = a_low * b_low;
  const std::uint64_t low_high = a_low * b_high;
  const std::uint64_t high_low = a_high * b_low;
  const std::uint64_t high_high = a_high * b_high;
  // The middle column collects three 32-bit parts; it cannot overflow 64 bits.
  const std::uint64_t middle = (low_low >> 32) + static_cast<std::uint32_t>(low_high) +
                               static_cast<std::uint32_t>(high_low);
  return {high_high + (low_high >> 32) + (high_low >> 32) + (middle >> 32),
          (middle << 32) | static_cast<std::uint32_t>(low_low)};
}

}  // namespace portable

constexpr Uint128 MultiplyWide(std::uint64_t a, std::uint64_t b) {
#if defined(__SIZEOF_INT128__)
  __extension__ typedef unsigned __int128 NativeUint128;
  const NativeUint128 product = static_cast<NativeUint128>(a) * b;
  return {static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)};
#else
  return portable::MultiplyWide(a, b);
#endif
}

// The high half of a * b.
constexpr std::uint64_t MultiplyHigh(std::uint64_t a, std::uint64_t b) { return MultiplyWide(a, b).high; }

constexpr Uint128 Add(Uint128 a, Uint128 b) {  // modulo 2^128
  const std::uint64_t low = a.low + b.low;
  return {a.high + b.high + (low < a.low ? 1u : 0u), low};
}

constexpr Uint128 Subtract(Uint128 a, Uint128 b) {  // modulo 2^128
  return {a.high - b.high - (a.low < b.low ? 1u : 0u), a.low - b.low};
}

// The counts of the shifts below are as good as random (an exponent
// difference, a cancellation), so the common counts under 64 take no
// branch: a shift by 64 - count is done in two steps, so that a count of 0
// needs no case of its own.

constexpr Uint128 ShiftLeft(Uint128 value, unsigned count) {  // count < 128
  if (count >= 64) return {value.low << (count - 64), 0};
  return {(value.high << count) | (value.low >> 1 >> (63 - count)), value.low << count};
}

// Shifts right and ORs every bit shifted out into the lowest bit, so that a
// rounding afterwards still sees that something nonzero was lost. Any count.
constexpr Uint128 ShiftRightJamming(Uint128 value, unsigned count) {
  if (count >= 128) return {0, (value.high | value.low) != 0 ? 1u : 0u};
  if (count >= 64) {
    const unsigned inner = count - 64;
    const std::uint64_t lost = value.low | (value.high << 1 << (63 - inner));
    return {0, (value.high >> inner) | (lost != 0 ? 1u : 0u)};
  }
  const std::uint64_t lost = value.low << 1 << (63 - count);
  return {value.high >> count,
          (value.low >> count) | (value.high << 1 << (63 - count)) | (lost != 0 ? 1u : 0u)};
}

constexpr unsigned CountLeadingZeros(Uint128 value) {  // 128 for zero
  if (value.high != 0) return static_cast<unsigned>(std::countl_zero(value.high));
  return 64 + static_cast<unsigned>(std::countl_zero(value.low));
}

}  // namespace calc
