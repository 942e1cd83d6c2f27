// The program stopped for a failure report: its windows answer the system
// and draw themselves, and nothing else.
#pragma once

namespace platform::win32 {

// A close request or the end of the session while the program is stopped.
[[noreturn]] void EndStoppedProgram();

}  // namespace platform::win32
