// The ten frame styles of a main window, as data: which parts of a frame
// and title bar each value asks for.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/window.h"

namespace ui {

inline constexpr std::uint8_t kNoFrame = 0;     // no title bar, no frame
inline constexpr std::uint8_t kFixedFrame = 1;  // minimise box, no sizing
inline constexpr std::uint8_t kSizeableFrame = 2;
inline constexpr std::uint8_t kFixedDialogFrame = 3;  // close box only
inline constexpr std::uint8_t kFixedToolFrame = 4;    // small title bar
inline constexpr std::uint8_t kSizeableToolFrame = 5;
inline constexpr std::uint8_t kRaisedFrame = 6;        // no title bar
inline constexpr std::uint8_t kSizingFrame = 7;        // no title bar
inline constexpr std::uint8_t kRaisedSunkenFrame = 8;  // raised frame, sunken client area
inline constexpr std::uint8_t kSizingSunkenFrame = 9;  // sizing frame, sunken client area
inline constexpr std::uint8_t kFrameStyleCount = 10;

// Values from kFrameStyleCount up are not applied.
std::optional<platform::FrameLook> FrameStyleLook(std::uint8_t frame_style);

}  // namespace ui
