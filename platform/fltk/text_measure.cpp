#include "platform/fltk/x11_hints.h"
#include "platform/fltk/text_measure.h"

#include <FL/Fl.H>
#include "platform/fltk/fl_draw.h"

#include <cmath>
#include <string>

#include "platform/fltk/text_encoding.h"

namespace platform::fltk {

Size MeasureOneLine(const FlFont& font, std::string_view text) {
  OpenDisplay();
  UseFont(font);
  const std::string utf8 = Cp1251ToUtf8(text);
  const double width = fl_width(utf8.c_str(), static_cast<int>(utf8.size()));
  return Size{static_cast<int>(std::ceil(width)), fl_height()};
}

}  // namespace platform::fltk
