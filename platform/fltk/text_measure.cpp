/*
 * Measures a line by opening the display and then selecting the font, because the width and height
 * calls work on the current font. For layout units it measures in the device font and scales both
 * extents back.
 */
#include "platform/fltk/x11_hints.h"
#include "platform/fltk/text_measure.h"

#include <FL/Fl.H>
#include "platform/fltk/fl_draw.h"

#include "platform/fltk/device_scale.h"
#include "platform/fltk/linear_text.h"
#include "platform/fltk/text_encoding.h"

namespace platform::fltk {

Size MeasureOneLine(const FlFont& font, std::string_view text) {
  OpenDisplay();
  UseFont(font);
  return Size{LinearWidth(Cp1251ToUtf8(text)), fl_height()};
}

Size MeasureInUnits(const FontSpec& font, std::string_view text) {
  const Size device = MeasureOneLine(DeviceFont(font), text);
  return Size{DeviceScale().ExtentFromDevice(device.Width), DeviceScale().ExtentFromDevice(device.Height)};
}

}  // namespace platform::fltk
