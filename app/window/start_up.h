// The program's start-up, in its one order: the run-time core's fault
// capture, the floating-point mode, the standard controls, the failure
// report, the elements' end of the program; then the body at the process
// level. The program and its fault test programs all start through here.
#pragma once

namespace app {

// before_report, when given, runs just before the failure report is
// installed: what fails there ends in the run-time core's own box.
void StartAndRun(void (*body)(), void (*before_report)() = nullptr);

}  // namespace app
