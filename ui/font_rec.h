// TFontRec, the font an element asks for, and the rule that turns its size
// in points into the character height requested from the font system.
#pragma once

#include <cstdint>

#include "calc/text.h"
#include "ui/colours.h"

namespace ui {

inline constexpr std::uint8_t kStyleRegular = 0;
inline constexpr std::uint8_t kStyleBold = 1 << 0;
inline constexpr std::uint8_t kStyleItalic = 1 << 1;
inline constexpr std::uint8_t kStyleUnderline = 1 << 2;
inline constexpr std::uint8_t kStyleStrikeOut = 1 << 3;

inline constexpr std::uint8_t kDefaultCharset = 1;
inline constexpr std::uint8_t kRussianCharset = 204;

struct TFontRec {
  calc::Text FaceName;  // at most 31 characters
  std::uint8_t PointSize = 0;
  std::uint8_t StyleBits = 0;
  TColour TextColor = 0;
  std::uint8_t CharsetId = 0;
};

TFontRec MakeFontRec(const calc::Text& face_name, std::uint8_t point_size, std::uint8_t style_bits,
                     TColour text_color, std::uint8_t charset_id);

// (points x dpi + 36) / 72, rounded down, with the screen's vertical dpi
// read on the first call and kept for the run.
int PointsToPixelHeight(int points);
// The same rule at a given resolution.
int PointsToPixelHeight(int points, int dpi);

}  // namespace ui
