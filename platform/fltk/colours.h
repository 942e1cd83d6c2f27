// The system's 32-bit colours as FLTK colours: the system colours that this
// program uses follow FLTK's own face, window and highlight colours, so the
// window matches the user's FLTK colour scheme.
#pragma once

#include <FL/Enumerations.H>

#include "platform/window.h"

namespace platform::fltk {

Fl_Color ToFlColour(Colour colour);

}  // namespace platform::fltk
