#include "platform/fltk/colours.h"

#include <array>
#include <cstdint>

namespace platform::fltk {

namespace {

constexpr Colour kSystemColourBit = 0x80000000;
constexpr int kButtonFace = 15;
constexpr int kWindow = 5;
constexpr int kWindowText = 8;
constexpr int kButtonShadow = 16;
constexpr int kButtonText = 18;
constexpr int kButtonHighlight = 20;

// The Windows classic scheme (0x00BBGGRR) for the system colours that have
// no counterpart in FLTK's scheme; an index past the table is black, as on
// Windows.
constexpr std::array<Colour, 31> kClassicScheme = {
    0xC8D0D4, 0x000000, 0x6A240A, 0xBFBFBF, 0xC8D0D4, 0xFFFFFF, 0x000000, 0x000000,
    0x000000, 0xFFFFFF, 0xC8D0D4, 0xC8D0D4, 0x808080, 0x6A240A, 0xFFFFFF, 0xC8D0D4,
    0x808080, 0x808080, 0x000000, 0xC8D0D4, 0xFFFFFF, 0x404040, 0xC8D0D4, 0x000000,
    0xE1FFFF, 0xB5B5B5, 0x800000, 0xF0CAA6, 0xC0C0C0, 0x6A240A, 0xC8D0D4,
};

Fl_Color FromRgb(Colour bgr) {
  return fl_rgb_color(static_cast<uchar>(bgr & 0xFF), static_cast<uchar>((bgr >> 8) & 0xFF),
                      static_cast<uchar>((bgr >> 16) & 0xFF));
}

// FLTK draws its 3D edges from a grey ramp that follows its face colour:
// 'X' is its lightest step (white in the default scheme), 'H' the dark one
// of a shadow.
Fl_Color EdgeRamp(char step) { return fl_gray_ramp(step - 'A'); }

Fl_Color SystemColour(int index) {
  switch (index) {
    case kButtonFace: return FL_BACKGROUND_COLOR;
    case kWindow: return FL_BACKGROUND2_COLOR;
    case kButtonHighlight: return EdgeRamp('X');
    case kButtonShadow: return EdgeRamp('H');
    case kWindowText:
    case kButtonText: return FL_FOREGROUND_COLOR;
    default:
      return index < static_cast<int>(kClassicScheme.size()) ? FromRgb(kClassicScheme[index]) : FL_BLACK;
  }
}

}  // namespace

Fl_Color ToFlColour(Colour colour) {
  if ((colour & kSystemColourBit) != 0) return SystemColour(static_cast<int>(colour & 0xFF));
  return FromRgb(colour & 0xFFFFFF);
}

}  // namespace platform::fltk
