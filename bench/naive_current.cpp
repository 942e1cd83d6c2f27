// The floor for ledcalc-cli's batch mode: the same product read with strtod
// and printed with printf, in plain doubles and without the chain's exact
// roundings. Reads VOLTAGE<TAB>FREQUENCY<TAB>CAPACITANCE lines from stdin.
#include <cstdio>
#include <cstdlib>

int main() {
  char line[4096];
  while (std::fgets(line, sizeof line, stdin) != nullptr) {
    char* rest = line;
    const double voltage = std::strtod(rest, &rest);
    const double frequency = std::strtod(rest, &rest);
    const double capacitance = std::strtod(rest, &rest);
    std::printf("%.15g\n", voltage * 6.28 * frequency * capacitance * 0.001);
  }
  return 0;
}
