// The system colours of the Windows classic scheme, for the backends whose
// platform has no such colours of its own.
#pragma once

#include "platform/window.h"

namespace platform {

inline constexpr Colour kSystemColourBit = 0x80000000;

// The classic scheme's colour (0x00BBGGRR) for a system colour index; an
// index past the scheme is black, as on Windows.
Colour ClassicSystemColour(int index);

}  // namespace platform
