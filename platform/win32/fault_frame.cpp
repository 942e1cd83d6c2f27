/*
 * Holds the process-wide handler for window procedures; while it is null, FaultHandlerFrame puts
 * no record in place.
 */
#include "platform/win32/fault_frame.h"

namespace platform::win32 {

namespace {

FrameFaultHandler window_fault_handler = nullptr;

}  // namespace

void SetWindowFaultHandler(FrameFaultHandler handler) { window_fault_handler = handler; }

FrameFaultHandler WindowFaultHandler() { return window_fault_handler; }

}  // namespace platform::win32
