// A stack overflow leaves the faulting thread too little stack to unwind or
// to show a box, so a thread started with the capture does the report.
#pragma once

#include "platform/fault_capture.h"

namespace platform::win32 {

void StartStackOverflowReporter();
// Hands the fault to that thread; this one waits until the process ends.
[[noreturn]] void ReportStackOverflow(const FaultRecord& fault);

}  // namespace platform::win32
