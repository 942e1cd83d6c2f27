// The process level: the one place that catches failures. It runs the
// program body; a failure that leaves it has had the frames in between
// cleaned up on its way here and is reported with the floating-point unit
// back in its working mode.
#pragma once

#include <exception>

namespace app {

void RunAtProcessLevel(void (*body)());

// The process level's report of a failure that cannot travel out to it
// (it escaped a handler inside the system's delivery of a message): the
// same report, given where the failure was caught. Does not return.
[[noreturn]] void ReportEscapedFailure(std::exception_ptr failure);

}  // namespace app
