// The software extended operations and the number text conversions, each
// beside its hardware or standard-library reference in the same run:
// x87 long double for the operations, std::from_chars / std::to_chars for
// the conversions.
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "calc/conversions.h"
#include "calc/extended.h"

namespace {

constexpr std::size_t kOperands = 1024;  // a power of two, indexed with a mask

// Operands of ordinary size, as the chain and the conversions form them.
std::vector<double> OrdinaryDoubles() {
  // The fixed seed gives both halves of a pair the same operands, and repeats them from run to run
  // of the same build.
  std::mt19937_64 random(42);
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  std::uniform_int_distribution<int> exponent(-30, 30);
  std::vector<double> values(kOperands);
  // The exponent is a power of two, so values lie between about 9.3e-10 and 1.1e10, and no sum,
  // product or quotient of two comes near the limits of a double.
  for (double& v : values) v = std::ldexp(mantissa(random), exponent(random));
  return values;
}

// Number is named by the caller and Operation is deduced. Both operand arrays are filled before
// the timed loop, so conversion from double is not measured.
template <class Number, class Operation>
void RunOperation(benchmark::State& state, Operation operation) {
  std::vector<double> doubles = OrdinaryDoubles();
  std::vector<Number> a, b;
  for (std::size_t i = 0; i < kOperands; ++i) {
    if constexpr (std::is_same_v<Number, calc::Extended>) {
      a.push_back(calc::Extended::FromDouble(doubles[i]));
      // Since 7 is odd and the count a power of two, the index visits every operand once: 0 takes
      // 3, 1 takes 10. It never equals i, so no value is divided by or subtracted from itself.
      b.push_back(calc::Extended::FromDouble(doubles[(i * 7 + 3) % kOperands]));
    } else {
      a.push_back(doubles[i]);
      b.push_back(doubles[(i * 7 + 3) % kOperands]);
    }
  }
  std::size_t i = 0;
  for (auto _ : state) {
    Number r = operation(a[i], b[i]);
    benchmark::DoNotOptimize(r);
    // Wraps without a division: 1023 + 1 is 1024, and the mask 1023 turns it into 0.
    i = (i + 1) & (kOperands - 1);
  }
}

// The expression is pasted into both lambdas, so it must be written in x and y. The last BENCHMARK
// has no semicolon because the line that uses the macro supplies it.
#define OPERATION_PAIR(name, expression)                                                     \
  void BM_Extended_##name(benchmark::State& state) {                                          \
    RunOperation<calc::Extended>(state, [](calc::Extended x, calc::Extended y) { return expression; }); \
  }                                                                                           \
  void BM_X87_##name(benchmark::State& state) {                                               \
    RunOperation<long double>(state, [](long double x, long double y) { return expression; });  \
  }                                                                                           \
  BENCHMARK(BM_Extended_##name);                                                              \
  BENCHMARK(BM_X87_##name)

OPERATION_PAIR(Multiply, x * y);
OPERATION_PAIR(Divide, x / y);
OPERATION_PAIR(Add, x + y);
OPERATION_PAIR(Subtract, x - y);

void BM_Extended_ToDouble(benchmark::State& state) {
  std::vector<double> doubles = OrdinaryDoubles();
  std::vector<calc::Extended> values;
  for (std::size_t i = 0; i < kOperands; ++i) {
    values.push_back(calc::Extended::FromDouble(doubles[i]) * calc::Extended::FromDouble(doubles[kOperands - 1 - i]));
  }
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(values[i].ToDouble());
    i = (i + 1) & (kOperands - 1);
  }
}
BENCHMARK(BM_Extended_ToDouble);

void BM_X87_ToDouble(benchmark::State& state) {
  std::vector<double> doubles = OrdinaryDoubles();
  std::vector<long double> values;
  for (std::size_t i = 0; i < kOperands; ++i) {
    // The cast on the first factor makes the whole multiplication long double; without it the
    // product would be rounded to double before the loop.
    values.push_back(static_cast<long double>(doubles[i]) * doubles[kOperands - 1 - i]);
  }
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(static_cast<double>(values[i]));
    i = (i + 1) & (kOperands - 1);
  }
}
BENCHMARK(BM_X87_ToDouble);

const std::string kShortText = "0.47";
const std::string kLongText = "1234567890.123456789012345678901234567890";  // 40 digits

void BM_TextToReal(benchmark::State& state, const std::string& text) {
  // Built outside the loop, so only the conversion is timed and not the making of the text.
  calc::Text shared(text);
  for (auto _ : state) benchmark::DoNotOptimize(calc::TextToReal(shared));
}
void BM_FromChars(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    double value;
    std::from_chars(text.data(), text.data() + text.size(), value);
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK_CAPTURE(BM_TextToReal, short, kShortText);
BENCHMARK_CAPTURE(BM_FromChars, short, kShortText);
BENCHMARK_CAPTURE(BM_TextToReal, forty_digits, kLongText);
BENCHMARK_CAPTURE(BM_FromChars, forty_digits, kLongText);

void BM_RealToText(benchmark::State& state, double value) {
  for (auto _ : state) benchmark::DoNotOptimize(calc::RealToText(value));
}
// The same fifteen significant digits, fixed notation where the program uses it.
void BM_ToChars(benchmark::State& state, double value) {
  // Ample for fifteen digits with sign, point and exponent, so to_chars does not run out of room
  // even for the extreme values below.
  std::array<char, 400> buffer;
  for (auto _ : state) {
    // General format drops trailing zeros: 32.467600000000004 at fifteen digits becomes 32.4676.
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                std::chars_format::general, 15);
    benchmark::DoNotOptimize(result.ptr);
  }
}
BENCHMARK_CAPTURE(BM_RealToText, ordinary, 32.467600000000004);
BENCHMARK_CAPTURE(BM_ToChars, ordinary, 32.467600000000004);
// The smallest denormal and the largest double put the decimal exponent at both ends of its range,
// -324 and 308, where scaling to decimal digits has furthest to go.
BENCHMARK_CAPTURE(BM_RealToText, smallest_denormal, 4.9406564584124654e-324);
BENCHMARK_CAPTURE(BM_ToChars, smallest_denormal, 4.9406564584124654e-324);
BENCHMARK_CAPTURE(BM_RealToText, largest_double, 1.7976931348623157e308);
BENCHMARK_CAPTURE(BM_ToChars, largest_double, 1.7976931348623157e308);

}  // namespace
