// Batch mode: one current per input line VOLTAGE<TAB>FREQUENCY<TAB>CAPACITANCE.
#pragma once

#include <cstdio>

#include "calc/current_calculator.h"

namespace ledcalc::cli {

// Returns the exit code: kExitRowFailed when a row overflowed or a line did
// not have three fields (its output line is empty and the rows go on);
// kExitProgramFailed at the first read or write error, which ends the run.
// Out of memory is raised as std::bad_alloc.
int RunBatch(calc::CurrentCalculator& calculator, std::FILE* in, std::FILE* out, std::FILE* err);

}  // namespace ledcalc::cli
