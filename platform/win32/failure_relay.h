// Failures must not unwind through the system's own frames: a window
// procedure catches what escaped a handler and hands it to the program's
// answer right there, or, while the program has set none, holds it for the
// message loop to raise again once the delivery has returned.
#pragma once

namespace platform::win32 {

// Called inside a catch block. Returns when the program is to go on.
void AnswerEscapedFailure();
void RaiseHeldFailure();

}  // namespace platform::win32
