/*
 * Adds up border, client edge and caption into the insets of a frame look, without any state.
 */
#include "platform/shared/frame_metrics.h"

namespace platform {

namespace {

constexpr int kCaptionHeight = 19;      // SM_CYCAPTION
constexpr int kToolCaptionHeight = 16;  // SM_CYSMCAPTION
constexpr int kDialogFrame = 3;         // SM_CXDLGFRAME
constexpr int kSizingFrame = 4;         // SM_CXFRAME
constexpr int kClientEdge = 2;          // SM_CXEDGE

}  // namespace

// The sizing frame wins over the dialog one. With caption and sunken client it gives 4 + 2 = 6 a
// side and 6 + 19 = 25 on top.
FrameInsets InsetsOf(const FrameLook& frame) {
  int side = 0;
  if (frame.SizingFrame) {
    side = kSizingFrame;
  } else if (frame.Caption || frame.RaisedFrame) {
    side = kDialogFrame;
  }
  if (frame.SunkenClient) side += kClientEdge;
  const int caption = !frame.Caption ? 0 : frame.ToolWindow ? kToolCaptionHeight : kCaptionHeight;
  return FrameInsets{side, side + caption, side, side};
}

}  // namespace platform
