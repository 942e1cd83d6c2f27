/*
 * Translates cursor numbers by a linear search through a small constant table.
 */
#include "platform/fltk/cursors.h"

namespace platform::fltk {

namespace {

struct CursorPair {
  int Id;
  Fl_Cursor Cursor;
};

// Two numbers may share a cursor, as 32514 and 32650 do, but a number belongs here once: the first
// match wins.
constexpr CursorPair kCursors[] = {
    {32512, FL_CURSOR_ARROW}, {32513, FL_CURSOR_INSERT}, {32514, FL_CURSOR_WAIT},
    {32515, FL_CURSOR_CROSS}, {32642, FL_CURSOR_NWSE},   {32643, FL_CURSOR_NESW},
    {32644, FL_CURSOR_WE},    {32645, FL_CURSOR_NS},     {32646, FL_CURSOR_MOVE},
    {32649, FL_CURSOR_HAND},   {32650, FL_CURSOR_WAIT},
    {32651, FL_CURSOR_HELP},
};

}  // namespace

Fl_Cursor CursorOf(int cursor_id) {
  for (const CursorPair& pair : kCursors) {
    if (pair.Id == cursor_id) return pair.Cursor;
  }
  return FL_CURSOR_DEFAULT;
}

}  // namespace platform::fltk
