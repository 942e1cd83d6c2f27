/*
 * Prints one line saying what failed and returns the exit code for it, adding the system's reason
 * when errno holds one.
 */
#include "app/cli/program_failure.h"

#include <cerrno>
#include <cstring>

#include "app/cli/exit_codes.h"

namespace ledcalc::cli {

namespace {

int Failed(std::FILE* err, const char* what) {
  // Saved before any other call can change errno.
  const int cause = errno;
  if (cause != 0) {
    std::fprintf(err, "ledcalc-cli: %s: %s\n", what, std::strerror(cause));
  } else {
    std::fprintf(err, "ledcalc-cli: %s\n", what);
  }
  return kExitProgramFailed;
}

}  // namespace

int ReadFailed(std::FILE* err) { return Failed(err, "cannot read the input"); }

int WriteFailed(std::FILE* err) { return Failed(err, "cannot write the output"); }

int OutOfMemory(std::FILE* err) {
  std::fputs("ledcalc-cli: out of memory\n", err);
  return kExitProgramFailed;
}

}  // namespace ledcalc::cli
