/*
 * Checks two pieces of layout arithmetic against tables of worked cases, with no window needed.
 * FitInBox scales a picture to a box in proportion and returns the target with a band on either
 * side of it; PointsToPixelHeight turns a font's point size into pixels. Both sets of cases sit on
 * rounding edges.
 */
#include "ui/centred_fit.h"

#include <gtest/gtest.h>

#include "ui/font_rec.h"

namespace {

using platform::Rect;

struct FitCase {
  const char* why;
  int box_width, box_height, picture_width, picture_height;
  Rect first_band, second_band, target;
};

// The bands are rounded first and the target takes what remains: for a box height of 71 and a
// scaled height of 50, each band is 10.5, rounded to 10, and the target gets 51.
TEST(FitInBox, PlacesThePictureWithBandsRoundedHalvesToEven) {
  const FitCase cases[] = {
      {"the circuit in its box: bands of 10.80 round to 11", 240, 160, 1011, 583,
       {0, 0, 240, 11}, {0, 149, 240, 11}, {0, 11, 240, 138}},
      {"a band of 10.5 goes down to 10", 100, 71, 100, 50, {0, 0, 100, 10}, {0, 61, 100, 10}, {0, 10, 100, 51}},
      {"a band of 11.5 goes up to 12", 100, 73, 100, 50, {0, 0, 100, 12}, {0, 61, 100, 12}, {0, 12, 100, 49}},
      {"an exact fit leaves bands of 0", 200, 100, 400, 200, {0, 0, 200, 0}, {0, 100, 200, 0}, {0, 0, 200, 100}},
      {"a tall picture leaves bands left and right, 37.5 to 38", 100, 100, 50, 200,
       {0, 0, 38, 100}, {62, 0, 38, 100}, {38, 0, 24, 100}},
      {"a much wider picture keeps its proportions", 100, 100, 1000, 100,
       {0, 0, 100, 45}, {0, 55, 100, 45}, {0, 45, 100, 10}},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.why);
    const ui::CentredFit fit = ui::FitInBox(c.box_width, c.box_height, c.picture_width, c.picture_height);
    EXPECT_EQ(fit.FirstBand, c.first_band);
    EXPECT_EQ(fit.SecondBand, c.second_band);
    EXPECT_EQ(fit.Target, c.target);
  }
}

// The results are points * dpi / 72 to the nearest pixel: 8 at 96 is 10.67, giving 11, and 10 at
// 96 is 13.33, giving 13.
TEST(PointsToPixelHeight, RoundsPointsAtTheScreenResolutionDown) {
  struct {
    int points, dpi, pixels;
  } const cases[] = {{8, 96, 11}, {10, 96, 13}, {16, 96, 21}, {8, 120, 13}, {10, 120, 17}, {16, 120, 27}, {0, 96, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(ui::PointsToPixelHeight(c.points, c.dpi), c.pixels) << c.points << " pt at " << c.dpi << " dpi";
  }
}

}  // namespace
