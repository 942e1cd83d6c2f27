/*
 * Turns a frame style number into the parts of a frame through a table built at compile time and
 * indexed by that number.
 */
#include "ui/frame_styles.h"

#include <array>

namespace ui {

namespace {

using FrameStyleTable = std::array<platform::FrameLook, kFrameStyleCount>;

constexpr FrameStyleTable MakeFrameStyleTable() {
  // A style without an assignment below keeps the same empty look as kNoFrame, and a new style
  // also needs a higher kFrameStyleCount.
  FrameStyleTable styles{};
  styles[kNoFrame] = {};
  styles[kFixedFrame] = {.Caption = true, .MinimiseBox = true};
  styles[kSizeableFrame] = {.Caption = true, .SizingFrame = true, .MinimiseBox = true, .MaximiseBox = true};
  styles[kFixedDialogFrame] = {.Caption = true, .WindowEdge = true};
  styles[kFixedToolFrame] = {.Caption = true, .ToolWindow = true};
  styles[kSizeableToolFrame] = {.Caption = true, .SizingFrame = true, .ToolWindow = true};
  styles[kRaisedFrame] = {.RaisedFrame = true};
  styles[kSizingFrame] = {.SizingFrame = true, .ToolWindow = true};
  styles[kRaisedSunkenFrame] = {.RaisedFrame = true, .SunkenClient = true};
  styles[kSizingSunkenFrame] = {.SizingFrame = true, .SunkenClient = true};
  return styles;
}

constexpr FrameStyleTable kFrameStyles = MakeFrameStyleTable();

}  // namespace

std::optional<platform::FrameLook> FrameStyleLook(std::uint8_t frame_style) {
  // The number can be anything up to 255: 9 is the last entry, 10 already gives no look.
  if (frame_style >= kFrameStyles.size()) return std::nullopt;
  return kFrameStyles[frame_style];
}

}  // namespace ui
