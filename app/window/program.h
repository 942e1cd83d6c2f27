// The program shell: its argument, its message loop and its orderly end.
#pragma once

#include "calc/text.h"

namespace app {

// Argument n of the program's command line; 0 is the program's full path.
calc::Text ProgramArgument(int n);

// Runs until the quit message has been taken.
void RunMessageLoop();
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
