// How much a Windows frame of each look adds around the client area, with
// the classic metrics at 96 dpi. The window keeps the client area that such
// a frame encloses, so the layout is the same on both platforms; the window
// manager draws its own frame outside it.
#pragma once

#include "platform/window.h"

namespace platform {

struct FrameInsets {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
};

FrameInsets InsetsOf(const FrameLook& frame);

}  // namespace platform
