#include "platform/web/colours.h"

#include <array>

namespace platform::web {

namespace {

constexpr Colour kSystemColourBit = 0x80000000;

// The Windows classic scheme (0x00BBGGRR), by system colour index; an index
// past the table is black, as on Windows.
constexpr std::array<Colour, 31> kClassicScheme = {
    0xC8D0D4, 0x000000, 0x6A240A, 0xBFBFBF, 0xC8D0D4, 0xFFFFFF, 0x000000, 0x000000,
    0x000000, 0xFFFFFF, 0xC8D0D4, 0xC8D0D4, 0x808080, 0x6A240A, 0xFFFFFF, 0xC8D0D4,
    0x808080, 0x808080, 0x000000, 0xC8D0D4, 0xFFFFFF, 0x404040, 0xC8D0D4, 0x000000,
    0xE1FFFF, 0xB5B5B5, 0x800000, 0xF0CAA6, 0xC0C0C0, 0x6A240A, 0xC8D0D4,
};

}  // namespace

std::uint32_t RgbOf(Colour colour) {
  Colour bgr = colour & 0xFFFFFF;
  if ((colour & kSystemColourBit) != 0) {
    const std::size_t index = colour & 0xFF;
    bgr = index < kClassicScheme.size() ? kClassicScheme[index] : 0;
  }
  return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
}

}  // namespace platform::web
