#include "app/failure/process_level.h"

#include "platform/fault_capture.h"

namespace app {

void RunAtProcessLevel(void (*body)()) {
  try {
    platform::RunUnderFaultHandler(body);
  } catch (const platform::RaisedFailure&) {
    ReportEscapedFailure(std::current_exception());
  } catch (const calc::Exception&) {
    ReportEscapedFailure(std::current_exception());
  }
}

void ReportEscapedFailure(std::exception_ptr failure) {
  platform::ResetFloatingPointMode();
  try {
    std::rethrow_exception(failure);
  } catch (const platform::RaisedFailure& raised) {
    platform::ReportUnhandledFailure(raised.Failure, raised.CodeAddress);
  } catch (const calc::Exception& plain) {
    // Raised by plain throw, so where it was raised is not known.
    platform::ReportUnhandledFailure(plain, 0);
  } catch (...) {
  }
  // Not a failure of the program's own kind: as any exception that nothing
  // handles.
  std::terminate();
}

}  // namespace app
