// ledcalc-cli: the calculator's chain on texts from the command line or
// from tab-separated lines on stdin.
#include <cstdio>
#include <cstring>

#include "app/cli/batch.h"
#include "app/cli/current_calculator.h"
#include "calc/exception.h"
#include "calc/links.h"

namespace {

constexpr const char kUsage[] =
    "usage: ledcalc-cli VOLTAGE FREQUENCY CAPACITANCE\n"
    "       ledcalc-cli < LINES\n"
    "\n"
    "Prints the current in mA that a dropping capacitor delivers to an LED\n"
    "string behind a bridge rectifier, exactly as the calculator shows it:\n"
    "voltage (V) x 6.28 x frequency (Hz) x capacitance (uF) x 0.001.\n"
    "The three values are texts read as the calculator's boxes read them.\n"
    "\n"
    "With no arguments, reads lines VOLTAGE<TAB>FREQUENCY<TAB>CAPACITANCE from\n"
    "stdin and prints one current per line; a missing field is empty, further\n"
    "fields are ignored, and a row that overflows prints an empty line.\n"
    "\n"
    "Exit status: 0 done, 1 floating point overflow, 2 wrong usage.\n";

int RunOnce(ledcalc::cli::CurrentCalculator& calculator, const char* voltage, const char* frequency,
            const char* capacitance) {
  try {
    const calc::Text& current = calculator.Press(voltage, frequency, capacitance);
    std::fwrite(current.View().data(), 1, current.Size(), stdout);
    std::fputc('\n', stdout);
  } catch (const calc::Exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
    std::fputs("ledcalc-cli: cannot write the output\n", stderr);
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (argc != 1 && argc != 4) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  ledcalc::cli::CurrentCalculator calculator;
  // As the window does at the start of its run: pushes and pulls work from here on.
  calc::InstallLinkRoutines();
  if (argc == 4) return RunOnce(calculator, argv[1], argv[2], argv[3]);
  return ledcalc::cli::RunBatch(calculator, stdin, stdout, stderr);
}
