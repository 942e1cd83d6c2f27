// The scale of the display, from the system's resolution, read once. The
// program tells the system that it scales itself (its manifest), so the
// system reports the display's real resolution and stretches nothing.
#pragma once

#include "platform/shared/display_scale.h"

namespace platform::win32 {

const DisplayScale& DeviceScale();

}  // namespace platform::win32
