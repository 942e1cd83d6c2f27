// FLTK's drawing header. It brings in Xlib, whose None macro would turn
// the platform interface's None values into a number; nothing here needs
// the macro after the header.
#pragma once

#include <FL/fl_draw.H>

#undef None
