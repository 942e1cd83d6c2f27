#include "platform/last_resort_handlers.h"

#include <unwind.h>

#include <cstdint>
#include <exception>
#include <new>

#include "platform/fault_capture.h"

namespace platform {

namespace {

struct FrameWalk {
  int frames_to_skip;
  std::uintptr_t address;
};

_Unwind_Reason_Code StopAtCaller(_Unwind_Context* context, void* parameter) {
  auto* walk = static_cast<FrameWalk*>(parameter);
  if (walk->frames_to_skip-- > 0) return _URC_NO_REASON;
  walk->address = _Unwind_GetIP(context);
  return _URC_END_OF_STACK;
}

// The failed request is raised at the code that asked for the memory: the
// frames are this handler, then the allocation routine, then its caller.
void OnMemoryExhausted() {
  FrameWalk walk{2, reinterpret_cast<std::uintptr_t>(__builtin_return_address(0))};
  _Unwind_Backtrace(&StopAtCaller, &walk);
  RaiseRunError(RunErrorKind::OutOfMemory, walk.address);
}

// Reached when a failure cannot be unwound (a frame without clean-up
// records for the faulting instruction) or a foreign exception escapes.
void OnTerminate() {
  if (std::exception_ptr in_flight = std::current_exception()) {
    try {
      std::rethrow_exception(in_flight);
    } catch (const RaisedFailure& raised) {
      ResetFloatingPointMode();
      ReportUnhandledFailure(raised.Failure, raised.CodeAddress);
    } catch (...) {
    }
  }
  EndWithRunError(run_error::kUnhandledException, 0);
}

}  // namespace

void InstallLastResortHandlers() {
  std::set_new_handler(&OnMemoryExhausted);
  std::set_terminate(&OnTerminate);
}

}  // namespace platform
