/*
 * Fills font records and converts point sizes to pixel heights.
 */
#include "ui/font_rec.h"

#include "platform/window.h"

namespace ui {

TFontRec MakeFontRec(const calc::Text& face_name, std::uint8_t point_size, std::uint8_t style_bits,
                     TColour text_color, std::uint8_t charset_id) {
  return TFontRec{face_name, point_size, style_bits, text_color, charset_id};
}

// Adding 36, half of 72, rounds to nearest: at 96 dpi, 11 points give 1092 / 72 = 15 and 10 give
// 13.
int PointsToPixelHeight(int points, int dpi) { return (points * dpi + 36) / 72; }

int PointsToPixelHeight(int points) {
  static const int screen_dpi = platform::ScreenDpiY();
  return PointsToPixelHeight(points, screen_dpi);
}

}  // namespace ui
