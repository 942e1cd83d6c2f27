#include "app/failure/process_level.h"

#include "platform/fault_capture.h"

namespace app {

void RunAtProcessLevel(void (*body)()) {
  try {
    platform::RunUnderFaultHandler(body);
  } catch (const platform::RaisedFailure& raised) {
    platform::ResetFloatingPointMode();
    platform::ReportUnhandledFailure(raised.Failure, raised.CodeAddress);
  } catch (const calc::Exception& failure) {
    // Raised by plain throw, so where it was raised is not known.
    platform::ResetFloatingPointMode();
    platform::ReportUnhandledFailure(failure, 0);
  }
}

}  // namespace app
