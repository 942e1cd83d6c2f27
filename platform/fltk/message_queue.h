// The quit request that a closed main window leaves for the message loop.
#pragma once

namespace platform::fltk {

void PostQuit();
// Whether a quit request is waiting; taking it removes it.
bool TakeQuit();

}  // namespace platform::fltk
