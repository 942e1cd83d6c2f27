// The Windows predefined cursors (IDC_ numbers) as FLTK cursors.
#pragma once

#include <FL/Enumerations.H>

namespace platform::fltk {

// FLTK's default cursor for a number that names no predefined cursor.
Fl_Cursor CursorOf(int cursor_id);

}  // namespace platform::fltk
