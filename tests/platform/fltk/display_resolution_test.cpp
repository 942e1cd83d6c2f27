/*
 * Checks how a screen's dpi is chosen: from the dpi resource where it holds a number, otherwise
 * from the screen's height in pixels and millimetres, stepped to a multiple of 24.
 */
#include "platform/fltk/display_resolution.h"

#include <gtest/gtest.h>

namespace platform::fltk {
namespace {

struct ResolutionCase {
  const char* Why;
  const char* Resources;
  // Zero millimetres means an unknown size and gives 96.
  int Pixels, Millimetres;
  int Dpi;
};

// Screens as a 768-pixel-high virtual display states them for -dpi 96, 120,
// 144 and 192 (its millimetres rounded down).
TEST(DisplayDpi, XftDpiFirstThenTheScreensSizeToTheNearestQuarterStep) {
  // 768 pixels on 163 mm make 768 * 25.4 / 163 = 119.7, which steps to 120; on 102 mm, 191.2 steps
  // to 192. A resource is rounded to a whole number but not stepped: 143.9 gives 144, and 110
  // stays 110.
  const ResolutionCase cases[] = {
      {"no resources, a 96-dpi screen", nullptr, 768, 203, 96},
      {"no resources, a 120-dpi screen", nullptr, 768, 163, 120},
      {"no resources, 144 dpi stated as 144.5", nullptr, 768, 135, 144},
      {"no resources, a 192-dpi screen", nullptr, 768, 102, 192},
      {"a screen of unknown size", nullptr, 768, 0, 96},
      {"Xft.dpi wins over the screen", "Xft.dpi:\t192\n", 768, 203, 192},
      {"Xft.dpi taken as it is, not stepped", "Xft.dpi: 110\n", 768, 203, 110},
      {"a fractional Xft.dpi", "Xft.dpi: 143.9\n", 768, 203, 144},
      {"Xft.dpi among other resources", "Xcursor.size: 24\nXft.antialias: 1\nXft.dpi: 120\n", 768, 203, 120},
      {"a wildcard resource", "*dpi: 144\n", 768, 203, 144},
      {"the full name wins over a wildcard, in either order", "*dpi: 144\nXft.dpi: 120\n*.dpi: 192\n", 768, 203, 120},
      {"a name that only ends like it", "Emacs.dpi: 192\nXft.dpix: 192\n", 768, 203, 96},
      {"Xft.dpi not a number: the screen's", "Xft.dpi: large\n", 768, 135, 144},
      {"other resources only: the screen's", "Xft.hinting: 1\n", 768, 102, 192},
  };
  for (const ResolutionCase& c : cases) {
    EXPECT_EQ(DisplayDpi(c.Resources, c.Pixels, c.Millimetres), c.Dpi) << c.Why;
  }
}

}  // namespace
}  // namespace platform::fltk
