// ledcalc: the window program. Start-up, then the information box or the
// window until it is closed.
#include "app/window/program.h"
#include "app/window/start_up.h"
#include "app/window/texts.h"
#include "platform/process.h"

namespace {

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

int main() { app::StartAndRun(&RunProgramBody); }
