// ledcalc: the window program. Start-up, then the information box or the
// window until it is closed.
#include "app/failure/process_level.h"
#include "app/failure/reporting.h"
#include "app/window/program.h"
#include "app/window/texts.h"
#include "platform/fault_capture.h"
#include "platform/process.h"
#include "ui/run_state.h"

namespace {

void StartSharedServices() {
  platform::StartFaultCapture();
  platform::SetFloatingPointMode();
  platform::RegisterStandardControls();
  app::InstallFailureReporting();
  ui::EndProgramSlot = &app::EndProgram;
}

[[noreturn]] void RunProgramBody() {
  const calc::Text argument = app::ProgramArgument(1);
  if (argument == "/ih") {
    platform::ShowMessageBox(nullptr, app::texts::kMadeBy, app::texts::kInfoCaption, platform::MessageIcon::None);
    app::EndProgram(0);
  }
  app::RunWindowMode();
  app::EndProgram(0);
}

}  // namespace

int main() {
  StartSharedServices();
  app::RunAtProcessLevel(&RunProgramBody);
}
