/*
 * Argument 0 comes from the platform's program path; the command line is split only for other
 * numbers.
 */
#include "app/window/command_line.h"
#include "app/window/program.h"
#include "platform/process.h"

namespace app {

calc::Text ProgramArgument(int n) {
  if (n == 0) return calc::Text(platform::ProgramPath());
  return calc::Text(ArgumentOf(platform::CommandLine(), n));
}

}  // namespace app
