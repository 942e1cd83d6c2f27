#include "ui/frame_styles.h"

namespace ui {

namespace {

// Caption, sizing frame, minimise box, maximise box; raised frame, tool
// window, window edge, sunken client area.
constexpr std::array<platform::FrameLook, 10> kFrameStyles{{
    {false, false, false, false, false, false, false, false},  // 0 no title bar, no frame
    {true, false, true, false, false, false, false, false},    // 1 fixed, minimise box
    {true, true, true, true, false, false, false, false},      // 2 sizeable
    {true, false, false, false, false, false, true, false},    // 3 fixed dialog, close box only
    {true, false, false, false, false, true, false, false},    // 4 fixed tool window
    {true, true, false, false, false, true, false, false},     // 5 sizeable tool window
    {false, false, false, false, true, false, false, false},   // 6 raised frame
    {false, true, false, false, false, true, false, false},    // 7 sizing frame
    {false, false, false, false, true, false, false, true},    // 8 raised frame, sunken client
    {false, true, false, false, false, false, false, true},    // 9 sizing frame, sunken client
}};

}  // namespace

std::optional<platform::FrameLook> FrameStyleLook(std::uint8_t frame_style) {
  if (frame_style >= kFrameStyles.size()) return std::nullopt;
  return kFrameStyles[frame_style];
}

}  // namespace ui
