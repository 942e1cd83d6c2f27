// The program stopped for a failure report: from then on only the failure
// box takes input, and its thread is the only one that runs.
#pragma once

namespace platform::fltk {

// A close request to a window other than the box while the program is
// stopped.
[[noreturn]] void EndStoppedProgram();

}  // namespace platform::fltk
