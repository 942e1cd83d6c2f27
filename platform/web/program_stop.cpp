// The program stopped for a failure report: the page keeps every window as
// it is, inert, and nothing reaches the elements any more.
#include "platform/process.h"
#include "platform/shared/failure_relay.h"
#include "platform/web/dom.h"

namespace platform {

namespace {

bool stopped = false;

}  // namespace

bool ProgramStopped() { return stopped; }

void StopForFailureReport() {
  stopped = true;
  ledcalc_dom_stop();
}

}  // namespace platform
