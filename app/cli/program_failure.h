// The program's own failures: each prints one line on stderr and gives
// the exit code kExitProgramFailed, for the caller to end the run with.
#pragma once

#include <cstdio>

namespace ledcalc::cli {

// Both name the cause that errno holds right after the failed call.
int ReadFailed(std::FILE* err);
int WriteFailed(std::FILE* err);

int OutOfMemory(std::FILE* err);

}  // namespace ledcalc::cli
