/*
 * Looks a colour up in a fixed table of 31; an index outside 0 to 30, negatives included, gives 0.
 */
#include "platform/shared/classic_colours.h"

#include <array>

namespace platform {

namespace {

// Blue is the high byte: index 2, 0x6A240A, is red 0x0A, green 0x24.
constexpr std::array<Colour, 31> kClassicScheme = {
    0xC8D0D4, 0x000000, 0x6A240A, 0xBFBFBF, 0xC8D0D4, 0xFFFFFF, 0x000000, 0x000000,
    0x000000, 0xFFFFFF, 0xC8D0D4, 0xC8D0D4, 0x808080, 0x6A240A, 0xFFFFFF, 0xC8D0D4,
    0x808080, 0x808080, 0x000000, 0xC8D0D4, 0xFFFFFF, 0x404040, 0xC8D0D4, 0x000000,
    0xE1FFFF, 0xB5B5B5, 0x800000, 0xF0CAA6, 0xC0C0C0, 0x6A240A, 0xC8D0D4,
};

}  // namespace

Colour ClassicSystemColour(int index) {
  return index >= 0 && index < static_cast<int>(kClassicScheme.size()) ? kClassicScheme[index] : 0;
}

}  // namespace platform
