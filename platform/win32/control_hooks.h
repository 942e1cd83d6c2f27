// The standard controls (text box, push button, static text): each is
// subclassed so that its messages reach the common procedure first, and
// each reports its own command codes.
#pragma once

#include "platform/win32/native_handle.h"

namespace platform::win32 {

extern const KindHooks kEditHooks;
extern const KindHooks kButtonHooks;
// An owner-drawn static: it draws its own text.
extern const KindHooks kLabelHooks;

}  // namespace platform::win32
