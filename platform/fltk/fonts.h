// Font descriptions as FLTK fonts. Faces are found by fontconfig, which
// puts its installed stand-ins in place of faces that are missing ("Arial"
// becomes its metric twin, an unknown face a sans). The pixel height is the
// character (em) height, which is what FLTK's font size is.
#pragma once

#include <FL/Enumerations.H>

#include "platform/window.h"

namespace platform::fltk {

struct FlFont {
  Fl_Font Face = FL_HELVETICA;
  Fl_Fontsize Size = FL_NORMAL_SIZE;
  Fl_Color Colour = FL_FOREGROUND_COLOR;
};

FlFont ToFlFont(const FontSpec& font);
// The font as the display shows it: its height scaled (device_scale.h).
FlFont DeviceFont(const FontSpec& font);

// Sets the font for measuring and drawing text.
void UseFont(const FlFont& font);

}  // namespace platform::fltk
