// What the Win32 fault capture shares between its files: the program's
// hooks and how far the one failure of the run has got.
#pragma once

#include <atomic>

#include "platform/fault_capture.h"

namespace platform::win32 {

enum class FailureStage { None, Raised, Reporting };

struct FaultCaptureState {
  FailureHooks Hooks;
  // A fault may arise on any thread of the process.
  std::atomic<FailureStage> Stage{FailureStage::None};
};

FaultCaptureState& CaptureState();

// A fault or failure while one is already on its way ends the process at
// once with exit code 1, without a second box.
[[noreturn]] void EndAfterSecondFailure();

// Hands a stack overflow to the thread kept for it, whose stack has room
// for the box; the faulting thread waits there until the process ends.
void StartStackOverflowReporter();
[[noreturn]] void ReportStackOverflow(const FaultRecord& fault);

// What the process level does with a fault it cannot raise where it arose.
[[noreturn]] void ReportFaultWhereItArose(const FaultRecord& fault);

}  // namespace platform::win32
