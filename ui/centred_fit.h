// Where a picture goes in a box when it is scaled to fill the box's width
// or height without changing its proportions: the target rectangle and the
// two bands beside it, each m pixels, m rounded halves to even.
#pragma once

#include "platform/window.h"

namespace ui {

struct CentredFit {
  platform::Rect FirstBand;   // above, or to the left of, the picture
  platform::Rect SecondBand;  // below, or to the right of, it
  platform::Rect Target;
};

CentredFit FitInBox(int box_width, int box_height, int picture_width, int picture_height);

}  // namespace ui
