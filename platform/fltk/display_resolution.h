// The display's resolution as a Linux desktop states it: the X resource
// Xft.dpi, which desktops set for their scale, else the screen's size.
#pragma once

namespace platform::fltk {

// `resources` is the display's resource database as text (null when it has
// none); the screen is `pixels` high and `millimetres` high. The screen's
// own figure is rounded to the nearest quarter of 96 dpi, the steps Windows
// offers, since a screen states its size only to a millimetre. Nothing
// usable in either gives 96.
int DisplayDpi(const char* resources, int pixels, int millimetres);

}  // namespace platform::fltk
