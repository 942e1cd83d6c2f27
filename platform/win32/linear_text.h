// Text laid out with the advances of the font's design, unhinted, as the
// layout's own metrics give them: the system's widths at small sizes are
// hinted, each rounded up or down to a pixel, and their sum runs past the
// texts' labels (the title by a pixel, wrapping its last word away). The
// advances are read from the same face made many times larger, where
// rounding no longer counts, and scaled back; each character is drawn
// where the sum of the advances before it puts it.
#pragma once

#include <windows.h>

#include <string_view>
#include <vector>

namespace platform::win32 {

// Where each character of a line starts, and where the line ends, in
// pixels from the line's start: one more entry than the text has characters.
std::vector<int> LinearPositions(HDC dc, HFONT font, std::wstring_view text);

// The width that the line covers: its advances, or the last character's
// ink where it reaches further.
int LinearWidth(HDC dc, HFONT font, std::wstring_view text);

// Draws a line with its first character at `left`, clipped to `clip`.
void DrawLinear(HDC dc, HFONT font, std::wstring_view text, int left, int top, const RECT& clip);

}  // namespace platform::win32
