/*
 * Compares the box's height with the height the picture would have at full box width, and so
 * decides which side has bands.
 */
#include "ui/centred_fit.h"

#include <cmath>

namespace ui {

namespace {

// Halves go to the even neighbour, as the default rounding mode does.
int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

CentredFit FitInBox(int box_width, int box_height, int picture_width, int picture_height) {
  const double ratio = static_cast<double>(picture_height) / picture_width;
  const double height_at_full_width = box_width * ratio;
  // Box 100 x 100, picture 200 x 100: the height is 50, each band 25, the target {0, 25, 100, 50}.
  if (box_height >= height_at_full_width) {
    const int band = RoundHalfEven((box_height - height_at_full_width) / 2);
    return {{0, 0, box_width, band},
            {0, box_height - band, box_width, band},
            {0, band, box_width, box_height - 2 * band}};
  }
  // Box 200 x 100, picture 100 x 100: each band is 50 wide, the target {50, 0, 100, 100}.
  const int band = RoundHalfEven((box_width - box_height / ratio) / 2);
  return {{0, 0, band, box_height},
          {box_width - band, 0, band, box_height},
          {band, 0, box_width - 2 * band, box_height}};
}

}  // namespace ui
