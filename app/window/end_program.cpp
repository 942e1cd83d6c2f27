#include <cstdio>

#include "app/failure/reporting.h"
#include "app/window/program.h"
#include "platform/process.h"
#include "ui/run_state.h"

namespace app {

void EndProgram(int exit_code) {
  // Shutdown runs in reverse order of start-up: the failure report is
  // removed first, then the elements' shared state goes and the standard
  // channels are flushed.
  RemoveFailureReporting();
  ui::ClearStartHandlers();
  std::fflush(nullptr);
  platform::EndProcess(exit_code);
}

}  // namespace app
