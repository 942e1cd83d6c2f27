// FLTK's global options, set by the program before anything reads them.
#pragma once

namespace platform::fltk {

// FLTK fills its option table from preference files the first time an
// option is asked for, and writes the files back (creating ~/.fltk and, as
// root, /etc/fltk). Filled here instead, no file is read or written, and no
// user's file changes how the boxes and the button behave.
void SetToolkitOptions();

}  // namespace platform::fltk
