// The system's colours as the page shows them.
#pragma once

#include <cstdint>

#include "platform/window.h"

namespace platform::web {

// 0x00RRGGBB.
std::uint32_t RgbOf(Colour colour);

}  // namespace platform::web
