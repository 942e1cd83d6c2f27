#include "platform/fltk/linear_text.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <FL/fl_utf8.h>
#include <FL/x.H>
#include <X11/Xft/Xft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <vector>

// The Xft font that fl_font() chose, which FLTK's public headers do not
// name.
extern void* fl_xftfont;

namespace platform::fltk {

namespace {

struct Character {
  int Offset = 0;  // in the text, in bytes
  int Length = 0;
  double Advance = 0;  // in pixels
  double InkRight = 0;  // where its ink ends, from where it is placed
};

// The characters of the text with their unhinted advances in the current
// font; FLTK's own (hinted) widths where the font is not one of Xft's.
std::vector<Character> Characters(std::string_view utf8) {
  std::vector<Character> characters;
  const char* const start = utf8.data();
  const char* const end = start + utf8.size();
  auto* font = static_cast<XftFont*>(fl_xftfont);
  FT_Face face = font != nullptr ? XftLockFace(font) : nullptr;
  for (const char* at = start; at < end;) {
    int length = 0;
    const unsigned code = fl_utf8decode(at, end, &length);
    if (length < 1) length = 1;
    Character character{static_cast<int>(at - start), length, 0};
    if (face != nullptr && FT_Load_Glyph(face, XftCharIndex(fl_display, font, code), FT_LOAD_NO_HINTING) == 0) {
      character.Advance = face->glyph->linearHoriAdvance / 65536.0;
      const FT_Glyph_Metrics& metrics = face->glyph->metrics;
      character.InkRight = (metrics.horiBearingX + metrics.width) / 64.0;
    } else {
      character.Advance = fl_width(at, length);
      character.InkRight = character.Advance;
    }
    characters.push_back(character);
    at += length;
  }
  if (face != nullptr) XftUnlockFace(font);
  return characters;
}

}  // namespace

// The advances, or the last character's ink where it reaches further (a
// letter may stand out past its advance, by up to half a pixel of rounding
// of its place as well), so that a box of that width shows the letter whole.
int LinearWidth(std::string_view utf8) {
  double width = 0;
  double ink = 0;
  for (const Character& character : Characters(utf8)) {
    ink = std::lround(width) + character.InkRight;
    width += character.Advance;
  }
  // A sum that lands a hair above a whole pixel is that pixel.
  return static_cast<int>(std::ceil(std::max(width, ink) - 1e-6));
}

void DrawLinear(std::string_view utf8, int left, int baseline) {
  double x = left;
  for (const Character& character : Characters(utf8)) {
    fl_draw(utf8.data() + character.Offset, character.Length, static_cast<int>(std::lround(x)), baseline);
    x += character.Advance;
  }
}

}  // namespace platform::fltk
