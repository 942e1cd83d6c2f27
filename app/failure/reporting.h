// The last-resort report of a failure that nothing handled: installed by
// the start-up (app/window/start_up.cpp), removed as the first step of
// shutdown. While installed, a failure ends in the failure box and exit
// code 1; otherwise in the run-time core's own box and its run-time error
// number.
#pragma once

#include <cstdint>

#include "app/failure/failure_text.h"
#include "calc/exception.h"
#include "platform/fault_capture.h"

namespace app {

// After the box the report ends the program through end_program, whose
// shutdown removes the report again.
void InstallFailureReporting(void (*end_program)(int exit_code));
void RemoveFailureReporting();

calc::Exception TranslateOsException(const platform::FaultRecord& fault);

// Raises the kind's failure as if at code_address. Does not return.
[[noreturn]] void RaiseRunError(platform::RunErrorKind kind, std::uintptr_t code_address);

FailureTextBuffer FailureText(const calc::Exception& failure, std::uintptr_t code_address);

// The failure box, then the end of the program with exit code 1.
[[noreturn]] void ReportFailure(const calc::Exception& failure, std::uintptr_t code_address);

}  // namespace app
