// One press of the calculate button, against the same arithmetic written as
// plain expressions: double, x87 long double, and text to text with strtod
// and printf.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "calc/current_chain.h"
#include "calc/links.h"
#include "calc/text_boxes.h"

namespace {

void PressShown(benchmark::State& state) {
  calc::InputBox voltage{"220"}, frequency{"50"}, capacitance{"0.47"};
  calc::OutputBox current;
  calc::CurrentChain chain(voltage.CurrentTextLink(), frequency.CurrentTextLink(), capacitance.CurrentTextLink(),
                           current.ShowValueLink());
  calc::InstallLinkRoutines();
  for (auto _ : state) {
    chain.Press();
    benchmark::DoNotOptimize(current.ShownText());
  }
  calc::UninstallLinkRoutines();
  if (current.ShownText() != "32.4676") state.SkipWithError("wrong current");
}
BENCHMARK(PressShown);

// The four steps alone: the output box left unconnected, so no result text.
void PressStepsOnly(benchmark::State& state) {
  calc::InputBox voltage{"220"}, frequency{"50"}, capacitance{"0.47"};
  calc::CurrentChain chain(voltage.CurrentTextLink(), frequency.CurrentTextLink(), capacitance.CurrentTextLink(),
                           calc::TPointLink{});
  calc::InstallLinkRoutines();
  for (auto _ : state) {
    chain.Press();
    benchmark::DoNotOptimize(chain.ScaleStep.StoredResult);
  }
  calc::UninstallLinkRoutines();
}
BENCHMARK(PressStepsOnly);

void ReferenceDouble(benchmark::State& state) {
  double u = 220, f = 50, c = 0.47;
  for (auto _ : state) {
    benchmark::DoNotOptimize(u);
    benchmark::DoNotOptimize(f);
    benchmark::DoNotOptimize(c);
    double current = u * 6.28 * f * c * 0.001;
    benchmark::DoNotOptimize(current);
  }
}
BENCHMARK(ReferenceDouble);

void ReferenceLongDouble(benchmark::State& state) {
  long double u = 220, f = 50, c = 0.47L;
  for (auto _ : state) {
    benchmark::DoNotOptimize(u);
    benchmark::DoNotOptimize(f);
    benchmark::DoNotOptimize(c);
    long double current = u * 6.28L * f * c * 0.001L;
    benchmark::DoNotOptimize(current);
  }
}
BENCHMARK(ReferenceLongDouble);

// The press's whole job done the conventional way: three texts in, one out.
void ReferenceStrtodPrintf(benchmark::State& state) {
  const char* texts[] = {"220", "50", "0.47"};
  char shown[32];
  for (auto _ : state) {
    benchmark::DoNotOptimize(texts);
    const double current = std::strtod(texts[0], nullptr) * 6.28 * std::strtod(texts[1], nullptr) *
                           std::strtod(texts[2], nullptr) * 0.001;
    std::snprintf(shown, sizeof shown, "%.15g", current);
    benchmark::DoNotOptimize(shown);
  }
}
BENCHMARK(ReferenceStrtodPrintf);

}  // namespace
