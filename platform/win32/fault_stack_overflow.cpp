#include "platform/win32/fault_stack_overflow.h"

#include <windows.h>

#include "platform/failure_stage.h"

namespace platform::win32 {
namespace {

HANDLE overflow_reported;  // auto-reset event, set once by the faulting thread
FaultRecord overflow_fault;

DWORD WINAPI ReportOverflowWhenSignalled(void*) {
  WaitForSingleObject(overflow_reported, INFINITE);
  ReportFault(overflow_fault);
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
