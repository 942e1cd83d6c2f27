// Batch mode: one current per input line VOLTAGE<TAB>FREQUENCY<TAB>CAPACITANCE.
#pragma once

#include <cstdio>

#include "app/cli/current_calculator.h"

namespace ledcalc::cli {

// Returns the exit code: 0, or 1 when a row overflowed or the streams failed.
int RunBatch(CurrentCalculator& calculator, std::FILE* in, std::FILE* out, std::FILE* err);

}  // namespace ledcalc::cli
