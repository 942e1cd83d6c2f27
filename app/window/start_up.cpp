/*
 * Runs the start-up steps in sequence, then hands over the body. Failure reporting and the
 * elements receive the same EndProgram, so both end the process through one shutdown.
 */
#include "app/window/start_up.h"

#include "app/failure/process_level.h"
#include "app/failure/reporting.h"
#include "app/window/program.h"
#include "platform/fault_capture.h"
#include "platform/process.h"
#include "ui/run_state.h"

namespace app {

void StartAndRun(void (*body)(), void (*before_report)()) {
  platform::StartFaultCapture();
  platform::SetFloatingPointMode();
  platform::RegisterStandardControls();
  if (before_report != nullptr) before_report();
  InstallFailureReporting(&EndProgram);
  ui::EndProgramSlot = &EndProgram;
  RunAtProcessLevel(body);
}

}  // namespace app
