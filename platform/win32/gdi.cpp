/*
 * Turns colour values into Win32 colours and brushes. With the top bit set, the low byte is a
 * system colour index (0x8000000F gives 15); otherwise the low 24 bits are the colour.
 */
#include "platform/win32/gdi.h"

namespace platform::win32 {

namespace {

constexpr Colour kSystemColourBit = 0x80000000u;

bool IsSystemColour(Colour colour) { return (colour & kSystemColourBit) != 0; }
int SystemIndex(Colour colour) { return static_cast<int>(colour & 0xFF); }

}  // namespace

COLORREF ToColorRef(Colour colour) {
  return IsSystemColour(colour) ? GetSysColor(SystemIndex(colour)) : (colour & 0x00FFFFFF);
}

Brush::Brush(Colour colour)
    : brush_(IsSystemColour(colour) ? GetSysColorBrush(SystemIndex(colour)) : CreateSolidBrush(colour & 0x00FFFFFF)),
      owned_(!IsSystemColour(colour)) {}

Brush::~Brush() {
  // Only brushes from CreateSolidBrush are deleted; the system's are shared.
  if (owned_) DeleteObject(brush_);
}

}  // namespace platform::win32
