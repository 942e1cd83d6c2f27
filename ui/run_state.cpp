/*
 * Holds the state shared by the program shell and the elements: start handlers wait in a list
 * until one run calls and drops them, and ending the program works even before the shell installs
 * its own routine.
 */
#include "ui/run_state.h"

#include <vector>

#include "platform/process.h"

namespace ui {

namespace {

struct StartHandlerEntry {
  TStartHandler Handler;
  void* Element;
};

// Built at first use, so registering works even during static initialisation.
std::vector<StartHandlerEntry>& StartHandlerList() {
  static std::vector<StartHandlerEntry> list;
  return list;
}

void EndProcessAtOnce(int exit_code) { platform::EndProcess(exit_code); }

}  // namespace

std::unique_ptr<platform::ApplicationWindow> ApplicationWindow;
std::uint8_t AppRunning = 0;
bool AppTerminated = false;
TEndProgram EndProgramSlot = EndProcessAtOnce;

void RegisterStartHandler(TStartHandler handler, void* element) {
  StartHandlerList().push_back({handler, element});
}

void RunStartHandlers() {
  for (const StartHandlerEntry& entry : StartHandlerList()) entry.Handler(entry.Element);
  StartHandlerList().clear();
}

void ClearStartHandlers() { StartHandlerList().clear(); }

}  // namespace ui
