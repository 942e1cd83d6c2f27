// How far the one failure of the run has got, kept alike by every backend:
// a failure is raised once and reported once; a fault or failure while one
// is already on its way ends the process at once with exit code 1, without
// a second box. Each backend catches its faults in its own way and gives
// the primitives at the end of this header.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/fault_capture.h"

namespace platform {

// A fault has just been caught: from here on it is the run's failure. A
// second one ends the process.
void EnterFaultStage();

bool ReportInstalled();

// The fault as the program's failure. Only while a report is installed.
calc::Exception TranslatedFault(const FaultRecord& fault);

// The report of a fault that is not raised where it arose: the program's
// report while one is installed, else the run-time core's box for it.
[[noreturn]] void ReportFault(const FaultRecord& fault);

// The backend's primitives.

// Ends the process at once with exit code 1: nothing else may run.
[[noreturn]] void EndAfterSecondFailure();

enum class ReportBox : std::uint8_t {
  Failure,   // the platform's caption for errors, the error icon
  RunError,  // captioned "Error", no icon
};
// Shows the box modal for the whole program; returns when it is dismissed.
void ShowReportBox(std::string_view text, ReportBox box);

// Ends the process with the run-time error's number once its box is gone.
[[noreturn]] void EndAfterRunError(int number);

}  // namespace platform
