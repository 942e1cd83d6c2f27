// Text extents as Windows measures them for one line: the sum of the
// characters' advances, and the font's line height (ascent plus descent).
#pragma once

#include <string_view>

#include "platform/fltk/fonts.h"
#include "platform/window.h"

namespace platform::fltk {

// `text` is Windows-1251.
Size MeasureOneLine(const FlFont& font, std::string_view text);

}  // namespace platform::fltk
