/*
 * Resolves system indices through the classic scheme, then swaps red and blue: 0x6A240A becomes
 * 0x0A246A.
 */
#include "platform/web/colours.h"

#include "platform/shared/classic_colours.h"

namespace platform::web {

std::uint32_t RgbOf(Colour colour) {
  Colour bgr = colour & 0xFFFFFF;
  if ((colour & kSystemColourBit) != 0) bgr = ClassicSystemColour(static_cast<int>(colour & 0xFF));
  return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
}

}  // namespace platform::web
