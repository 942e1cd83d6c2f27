// The picture kind: its element paints every pixel, and a left click is
// reported as a click, as it has no control of its own to report it.
#pragma once

#include "platform/win32/native_handle.h"

namespace platform::win32 {

extern const KindHooks kPictureHooks;

}  // namespace platform::win32
