// The edges of child windows in FLTK's box types: the sunken client edge is
// FLTK's 2-pixel down box, the static edge its 1-pixel one.
#pragma once

#include <FL/Enumerations.H>

#include "platform/window.h"

namespace platform::fltk {

Fl_Boxtype BoxOf(Edge edge);

}  // namespace platform::fltk
