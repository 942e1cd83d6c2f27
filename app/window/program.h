// The program shell: its argument, its message loop and its orderly end.
#pragma once

#include <memory>

#include "calc/text.h"
#include "platform/window.h"

namespace app {

// Argument n of the program's command line; 0 is the program's full path.
calc::Text ProgramArgument(int n);

// Runs until the quit message has been taken; then releases and clears the
// application window.
void RunMessageLoop(std::unique_ptr<platform::FormWindow>& application_window);
// Handles every message queued for the program, in order, without waiting.
void ProcessPendingMessages();

// The window mode of the program body: builds the composition, starts the
// run, runs the loop and then destroys the composition. A failure that
// passes leaves the composition and every window as they are.
void RunWindowMode();

// Stops the shared services in reverse order of their start and ends the
// process with the exit code.
[[noreturn]] void EndProgram(int exit_code);

}  // namespace app
