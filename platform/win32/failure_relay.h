// Failures must not unwind through the system's own frames: a window
// procedure holds what escaped a handler, and the message loop raises it
// again once the delivery has returned.
#pragma once

namespace platform::win32 {

// Called inside a catch block; keeps the first failure of a delivery.
void HoldEscapedFailure();
void RaiseHeldFailure();

}  // namespace platform::win32
