#include "app/window/composition.h"
#include "app/window/program.h"
#include "ui/run_state.h"

namespace app {

void RunWindowMode() {
  // Held by hand, not by a scope: a failure that passes through here on its
  // way to the report must leave every element and window as it is.
  auto* composition = new TClassMainForm_5AB93F0();
  composition->MainForm->StartRun();
  RunMessageLoop();
  // Before the composition destroys the main window that it owns.
  ui::ApplicationWindow.reset();
  delete composition;
}

}  // namespace app
