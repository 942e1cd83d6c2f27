// ledcalc: the window program. Start-up, then the information box or the
// window until it is closed.
#include "app/window/composition.h"
#include "app/window/program.h"
#include "app/window/texts.h"
#include "platform/process.h"
#include "ui/run_state.h"

namespace {

void StartSharedServices() {
  platform::SetFloatingPointMode();
  platform::RegisterStandardControls();
  // Install point of the last-resort failure report (start-up step 3): it
  // goes here, after the standard controls and before the program body.
  ui::EndProgramSlot = &app::EndProgram;
}

[[noreturn]] void RunProgramBody() {
  const calc::Text argument = app::ProgramArgument(1);
  if (argument == "/ih") {
    platform::ShowMessageBox(nullptr, app::texts::kMadeBy, app::texts::kInfoCaption, platform::MessageIcon::None);
    app::EndProgram(0);
  }
  auto composition = std::make_unique<app::TClassMainForm_5AB93F0>();
  composition->MainForm->StartRun();
  app::RunMessageLoop(ui::ApplicationWindow);
  composition.reset();
  app::EndProgram(0);
}

}  // namespace

int main() {
  StartSharedServices();
  RunProgramBody();
}
