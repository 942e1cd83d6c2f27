// The process level: the one place that catches failures. It runs the
// program body; a failure that leaves it has had the frames in between
// cleaned up on its way here and is reported with the floating-point unit
// back in its working mode.
#pragma once

namespace app {

void RunAtProcessLevel(void (*body)());

}  // namespace app
