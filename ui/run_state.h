// The process-wide state that the elements share with the program shell:
// the application window, the loop's flags, the start handlers and the
// routine that ends the program.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/window.h"

namespace ui {

// Carries the taskbar entry and owns the main window; set by the first main
// window element, released when the message loop ends.
extern std::unique_ptr<platform::ApplicationWindow> ApplicationWindow;
extern std::uint8_t AppRunning;
extern bool AppTerminated;

using TStartHandler = void (*)(void* element);
void RegisterStartHandler(TStartHandler handler, void* element);
// Calls each handler in order of registration, then empties the list.
void RunStartHandlers();
void ClearStartHandlers();

// Ends the process with an exit code; the program shell puts its own
// orderly end here at start-up.
using TEndProgram = void (*)(int exit_code);
extern TEndProgram EndProgramSlot;

}  // namespace ui
