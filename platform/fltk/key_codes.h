// FLTK's key numbers turned into the Win32 virtual-key numbers that the
// elements see.
#pragma once

#include "platform/keys.h"

namespace platform::fltk {

// 0 for a key that has no virtual-key number.
int VirtualKeyOf(int fltk_key);
Modifiers ModifiersOf(int fltk_state);

}  // namespace platform::fltk
