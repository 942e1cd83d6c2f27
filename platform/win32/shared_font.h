// One GDI font per distinct description, shared by the windows that use it:
// most controls of a form ask for the same font, and each font object costs
// the system a realisation. A font is deleted when its last user lets go.
#pragma once

#include <windows.h>

namespace platform::win32 {

// The font for the description, made on first use; every call must be
// matched by one ReleaseSharedFont.
HFONT AcquireSharedFont(const LOGFONTW& description);
void ReleaseSharedFont(HFONT font);

}  // namespace platform::win32
