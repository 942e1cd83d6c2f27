// The scale of the display that the windows are on, read once when it is
// first needed (which opens the display).
#pragma once

#include "platform/shared/display_scale.h"

namespace platform::fltk {

const DisplayScale& DeviceScale();

}  // namespace platform::fltk
