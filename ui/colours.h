// The colours the window uses, in the system's 32-bit encoding: bit 31 set
// names a system colour by its index in the low byte, otherwise 0x00BBGGRR.
#pragma once

#include <cstdint>

namespace ui {

using TColour = std::uint32_t;

inline constexpr TColour kBlack = 0x00000000;
inline constexpr TColour clBtnFace = 0xFF00000F;
inline constexpr TColour clWindow = 0xFF000005;
inline constexpr TColour clBtnHighlight = 0xFF000014;

}  // namespace ui
