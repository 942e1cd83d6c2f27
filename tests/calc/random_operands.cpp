#include "tests/calc/random_operands.h"

#include "calc/bit_cast.h"
#include "calc/tenth.h"

namespace calc {

namespace {

constexpr std::int64_t kBias = Extended::kExponentBias;
constexpr std::int64_t kMax = Extended::kMaxBiasedExponent;

}  // namespace

std::uint64_t RandomOperands::Significand() {
  switch (Below(4)) {
    case 0: {  // sparse: a few set bits, so products and sums tie exactly
      std::uint64_t bits = 0;
      for (std::uint64_t n = 1 + Below(4); n > 0; --n) bits |= std::uint64_t{1} << Below(64);
      return bits;
    }
    case 1: {  // a run of ones, for carries
      const std::uint64_t width = 1 + Below(64);
      const std::uint64_t run = width == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << width) - 1;
      return run << Below(64);
    }
    case 2:  // few significant bits, like a double or a small integer
      return random_() & (~std::uint64_t{0} << Below(64));
    default:
      return random_();
  }
}

// A value with the given biased exponent (clamped to the range); exponent 0
// or below gives a denormal.
Extended RandomOperands::WithExponent(std::int64_t exponent) {
  const bool negative = (random_() & 1u) != 0;
  std::uint64_t significand = Significand();
  if (exponent >= 1) {
    return Extended::FromParts(negative, static_cast<std::uint16_t>(exponent > kMax ? kMax : exponent),
                               significand | Extended::kLeadingBit);
  }
  const std::int64_t shift = 1 - exponent;
  significand = shift >= 64 ? 0 : (significand | Extended::kLeadingBit) >> shift;
  return Extended::FromParts(negative, 0, significand);
}

Extended RandomOperands::ConversionValue() {
  switch (Below(6)) {
    case 0:
      return Extended::FromInt(static_cast<std::int32_t>(Below(58)));  // digits and their codes
    case 1:
      return Extended::FromDouble(NextDouble()) * Extended::FromInt(10);
    case 2:
      return Extended::FromDouble(NextDouble()) * kTenth;
    case 3: {  // a squaring chain of ten, as the power of ten forms it
      Extended power = Extended::FromInt(10);
      for (std::uint64_t n = Below(13); n > 0; --n) power = power * power;
      return (random_() & 1u) != 0 ? Extended::FromInt(1) / power : power;
    }
    case 4:
      return Extended::FromDouble(NextDouble()) / Extended::FromInt(10);
    default:
      return kTenth;
  }
}

Extended RandomOperands::Near(const Extended& value) {
  // Same exponent give or take a little, so that sums cancel or tie.
  const std::int64_t exponent =
      value.BiasedExponent() + static_cast<std::int64_t>(Below(141)) - 70;
  return WithExponent(exponent);
}

double RandomOperands::NextDouble() {
  std::uint64_t exponent = Below(0x7FF);
  switch (Below(4)) {
    case 0:
      exponent = Below(3);  // denormals and the smallest normals
      break;
    case 1:
      exponent = 0x7FE - Below(3);  // the largest doubles
      break;
    default:
      break;
  }
  const std::uint64_t fraction = Significand() >> 12;
  const std::uint64_t sign = random_() & 1u;
  return BitCast<double>((sign << 63) | (exponent << 52) | fraction);
}

Extended RandomOperands::Next() {
  switch (Below(8)) {
    case 0:
      return WithExponent(static_cast<std::int64_t>(Below(70)) - 64);  // denormals
    case 1:
      return WithExponent(kMax - static_cast<std::int64_t>(Below(70)));  // the top of the range
    case 2:
    case 3:
      return Extended::FromDouble(NextDouble());
    case 4:
      return ConversionValue();
    case 5:
      return WithExponent(kBias + static_cast<std::int64_t>(Below(141)) - 70);  // ordinary sizes
    case 6:
      return Below(8) == 0 ? Extended::FromParts((random_() & 1u) != 0, 0, 0) : WithExponent(Below(kMax + 1));
    default:
      return WithExponent(static_cast<std::int64_t>(Below(kMax + 1)));
  }
}

std::pair<Extended, Extended> RandomOperands::NextPair() {
  const Extended a = Next();
  const std::int64_t exponent = a.BiasedExponent();
  const std::int64_t wobble = static_cast<std::int64_t>(Below(141)) - 70;
  switch (Below(8)) {
    case 0:
      return {a, Near(a)};
    case 1: {  // products near the top and the bottom of the range
      const std::int64_t target = (random_() & 1u) != 0 ? kMax : 0;
      return {a, WithExponent(target + kBias - exponent + wobble)};
    }
    case 2: {  // quotients near the top and the bottom of the range
      const std::int64_t target = (random_() & 1u) != 0 ? kMax : 0;
      return {a, WithExponent(exponent - target + kBias + wobble)};
    }
    case 3: {  // an almost equal operand, the low bits changed: long cancellations
      const std::uint64_t flipped = a.Significand() ^ (std::uint64_t{1} << Below(8));
      return {a, Extended::FromParts((random_() & 1u) != 0, a.BiasedExponent(), flipped)};
    }
    case 4:
      return {a, a};
    case 5:
      return {a, ConversionValue()};
    default:
      return {a, Next()};
  }
}

}  // namespace calc
