// The circuit picture as the main window shows it at 100 %: the whole
// bitmap averaged into the picture box's width, 240 × 138. The build makes
// it with the same average as the run (prescale_circuit.cpp) and builds it
// in, so that a window at 100 % draws it straight from the executable and
// never reads the 2.3 MB bitmap; any other size is averaged at run time.
#pragma once

#include "platform/window.h"

namespace platform::fltk {

inline constexpr Rect kPreScaledCircuitSource{0, 0, 1011, 583};
inline constexpr Size kPreScaledCircuitSize{240, 138};

}  // namespace platform::fltk
