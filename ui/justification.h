// The values of the Justification setting that text boxes and labels share,
// numbered as platform::Justification is.
#pragma once

#include <cstdint>

namespace ui {

inline constexpr std::uint8_t kJustifyLeft = 0;
inline constexpr std::uint8_t kJustifyRight = 1;
inline constexpr std::uint8_t kJustifyCentre = 2;

}  // namespace ui
