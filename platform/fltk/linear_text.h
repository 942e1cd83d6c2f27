// Text laid out with the advances of the font's design, unhinted, as the
// layout's own metrics give them: hinting widens most letters by a part of
// a pixel, and the widths that it rounds up add up, so that a text that
// fits its label on Windows would not fit here. Each character is drawn
// where the sum of the advances before it puts it, rounded to a pixel.
// All of it works in the font that fl_font() set last.
#pragma once

#include <string_view>

namespace platform::fltk {

// The width that a line of UTF-8 text covers, rounded up to a whole pixel.
int LinearWidth(std::string_view utf8);

// Draws a line of UTF-8 text with its first character at `left`.
void DrawLinear(std::string_view utf8, int left, int baseline);

}  // namespace platform::fltk
