// The ten frame styles of a main window, as data: which parts of a frame
// and title bar each value asks for.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/window.h"

namespace ui {

// Values above 9 are not applied.
std::optional<platform::FrameLook> FrameStyleLook(std::uint8_t frame_style);

}  // namespace ui
