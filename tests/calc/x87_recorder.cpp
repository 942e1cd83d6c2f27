// Records operation and conversion results from the x87 unit into the
// format of tests/calc/result_rows.h, for the test that replays them on
// every CPU. Run on an x86-64 host and commit the output:
//   build/native/tests/calc/calc_x87_recorder > tests/calc/data/x87_results.txt
#include <cstdio>
#include <random>
#include <string>

#include "tests/calc/random_operands.h"
#include "tests/calc/random_texts.h"
#include "tests/calc/result_rows.h"
#include "tests/calc/x87_conversions.h"
#include "tests/calc/x87_reference.h"

namespace calc {
namespace {

// The replaying test demands at least 300 rows of each kind, so this must not drop below that.
constexpr int kRowsPerKind = 400;

void Row(const std::string& line) { std::printf("%s\n", line.c_str()); }

std::string ExtendedOf(const Extended& value) { return ExtendedToken(BitsOf(value)); }

// The generator comes in by reference, so each kind goes on where the previous one stopped.
// Adding, removing or reordering a kind, or changing the row count, alters the operands of the
// rows drawn after it.
template <class Hardware>
void RecordPairs(const char* kind, RandomOperands& operands, Hardware hardware) {
  for (int i = 0; i < kRowsPerKind; ++i) {
    const auto [a, b] = operands.NextPair();
    // The row's layout is the kind, the operands, "=" and the result. The replay looks for "=" as
    // the second last token, so a result has to be a single token.
    Row(std::string(kind) + " " + ExtendedOf(a) + " " + ExtendedOf(b) + " = " +
        ResultToken(hardware(a, b), ExtendedToken));
  }
}

void Record() {
  // Lines that begin with '#' are skipped on replay.
  std::printf("# x87 results (long double on x86-64, 64-bit precision, nearest);\n"
              "# format in tests/calc/result_rows.h\n");
  RandomOperands operands(2024);
  RecordPairs("mul", operands, x87::Multiply);
  RecordPairs("div", operands, x87::Divide);
  RecordPairs("add", operands, x87::Add);
  RecordPairs("sub", operands, x87::Subtract);
  for (int i = 0; i < kRowsPerKind; ++i) {
    const auto [a, b] = operands.NextPair();
    // A comparison has no failure to record, so its mask is written as a plain decimal number.
    Row("cmp " + ExtendedOf(a) + " " + ExtendedOf(b) + " = " + std::to_string(x87::Compare(a, b)));
  }
  for (int i = 0; i < kRowsPerKind; ++i) {
    const Extended a = operands.NextPair().second;
    Row("dbl " + ExtendedOf(a) + " = " + ResultToken(x87::ToDouble(a), DoubleToken));
  }
  for (int i = 0; i < kRowsPerKind; ++i) {
    // Magnitudes from 1/4 to 2^64, where rounding and the range check matter.
    const Extended a = operands.Next();
    // Exponents from -2 to 63, with the leading bit set so that a denormal operand also becomes a
    // normal number. Every row is moved into this range, and the moved value is the one written,
    // so the replay needs no mapping of its own.
    const Extended near = Extended::FromParts(
        a.Negative(), static_cast<std::uint16_t>(Extended::kExponentBias - 2 + a.BiasedExponent() % 66),
        a.Significand() | Extended::kLeadingBit);
    Row("int " + ExtendedOf(near) + " = " +
        ResultToken(x87::RoundToInt64(near), [](std::int64_t n) { return std::to_string(n); }));
  }
  std::mt19937_64 random(2025);
  for (int i = 0; i < kRowsPerKind; ++i) {
    const auto exponent = static_cast<std::int32_t>(random() % 10000) - 5000;
    // Every fourth row takes a random base, and only those rows advance the operand generator.
    const Extended base = i % 4 == 0 ? operands.Next() : Extended::FromInt(10);
    Row("pow " + std::to_string(exponent) + " " + ExtendedOf(base) + " = " +
        ResultToken(x87::IntegerPower(exponent, x87::ToHardware(base)), ExtendedToken));
  }
  RandomTexts texts(2026);
  for (int i = 0; i < kRowsPerKind; ++i) {
    // The text is encoded as a token, which the replay decodes with ParseText before converting
    // it.
    const std::string text = texts.NextText();
    Row("t2r " + TextToken(text) + " = " + ResultToken(x87::TextToReal(text), DoubleToken));
  }
  for (int i = 0; i < kRowsPerKind; ++i) {
    const double value = texts.NextValue();
    // The double is written as its bits, so no decimal conversion comes between recording and
    // replay. The result can stand unencoded, since it consists of digits, a point and a minus
    // sign, with no space to split it.
    Row("r2t " + DoubleToken(DoubleBits(value)) + " = " +
        ResultToken(x87::RealToText(value), [](const std::string& text) { return text; }));
  }
}

}  // namespace
}  // namespace calc

int main() {
  // Checked before anything is printed, so results rounded to fewer bits never reach the output.
  if (!calc::x87::HasExtendedPrecision()) {
    std::fprintf(stderr, "long double does not round to 64 bits here\n");
    return 1;
  }
  calc::Record();
  return 0;
}
