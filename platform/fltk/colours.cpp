#include "platform/fltk/colours.h"

#include <cstdint>

#include "platform/shared/classic_colours.h"

namespace platform::fltk {

namespace {

constexpr int kButtonFace = 15;
constexpr int kWindow = 5;
constexpr int kWindowText = 8;
constexpr int kButtonShadow = 16;
constexpr int kButtonText = 18;
constexpr int kButtonHighlight = 20;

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
    // The colours that FLTK's scheme has no counterpart for.
    default: return FromRgb(ClassicSystemColour(index));
  }
}

}  // namespace

Fl_Color ToFlColour(Colour colour) {
  if ((colour & kSystemColourBit) != 0) return SystemColour(static_cast<int>(colour & 0xFF));
  return FromRgb(colour & 0xFFFFFF);
}

}  // namespace platform::fltk
