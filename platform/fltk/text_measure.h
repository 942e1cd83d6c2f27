// Text extents as Windows measures them for one line: the sum of the
// characters' advances (linear_text.h), and the font's line height (ascent
// plus descent).
#pragma once

#include <string_view>

#include "platform/fltk/fonts.h"
#include "platform/window.h"

namespace platform::fltk {

// `text` is Windows-1251.
Size MeasureOneLine(const FlFont& font, std::string_view text);

// The same in the font as the display shows it, given back in 96-dpi units.
Size MeasureInUnits(const FontSpec& font, std::string_view text);

}  // namespace platform::fltk
