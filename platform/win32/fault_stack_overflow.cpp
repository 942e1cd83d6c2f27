// A stack overflow leaves the faulting thread too little stack to unwind or
// to show a box, so a thread started with the capture does the report.
#include <windows.h>

#include "platform/win32/fault_state.h"

namespace platform::win32 {
namespace {

HANDLE overflow_reported;  // auto-reset event, set once by the faulting thread
FaultRecord overflow_fault;

DWORD WINAPI ReportOverflowWhenSignalled(void*) {
  WaitForSingleObject(overflow_reported, INFINITE);
  ResetFloatingPointMode();
  const FailureHooks& hooks = CaptureState().Hooks;
  if (hooks.ReportFailure == nullptr) {
    EndWithRunError(RunErrorNumber(overflow_fault.Code), overflow_fault.CodeAddress);
  }
  ReportUnhandledFailure(hooks.TranslateFault(overflow_fault), overflow_fault.CodeAddress);
}

}  // namespace

void StartStackOverflowReporter() {
  constexpr SIZE_T kReporterStack = 256 * 1024;
  overflow_reported = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  HANDLE reporter = CreateThread(nullptr, kReporterStack, &ReportOverflowWhenSignalled, nullptr,
                                 STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
  if (reporter != nullptr) CloseHandle(reporter);
}

void ReportStackOverflow(const FaultRecord& fault) {
  overflow_fault = fault;
  if (overflow_reported == nullptr || !SetEvent(overflow_reported)) EndAfterSecondFailure();
  // The reporter ends the process; this thread must not run on meanwhile.
  for (;;) Sleep(INFINITE);
}

}  // namespace platform::win32
