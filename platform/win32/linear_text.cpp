/*
 * Measures and draws single lines of text with advances read from a magnified copy of the font.
 * LinearPositions does the measuring, and LinearWidth and DrawLinear both start from its result,
 * so measured and drawn advances agree. Whichever function selects a font into the device context
 * puts the earlier one back.
 */
#include "platform/win32/linear_text.h"

#include <algorithm>

namespace platform::win32 {

namespace {

// Large enough that a hinted advance is the design's to within 1/64 pixel.
constexpr int kMagnification = 64;

// The font's face and style at kMagnification times its height.
HFONT MagnifiedFont(HFONT font) {
  LOGFONTW description{};
  GetObjectW(font, sizeof description, &description);
  // A negative height keeps its sign, so -13 becomes -832; a zero width stays zero and leaves the
  // proportions to the system. The caller deletes the font made here.
  description.lfHeight *= kMagnification;
  description.lfWidth *= kMagnification;
  return CreateFontIndirectW(&description);
}

}  // namespace

std::vector<int> LinearPositions(HDC dc, HFONT font, std::wstring_view text) {
  std::vector<int> positions(text.size() + 1, 0);
  if (text.empty()) return positions;
  HFONT magnified = MagnifiedFont(font);
  HGDIOBJ previous = SelectObject(dc, magnified != nullptr ? magnified : font);
  const int magnification = magnified != nullptr ? kMagnification : 1;
  std::vector<int> ends(text.size(), 0);
  SIZE extent{};
  GetTextExtentExPointW(dc, text.data(), static_cast<int>(text.size()), 0, nullptr, ends.data(), &extent);
  // The magnified font must be out of the device context before it can be deleted.
  SelectObject(dc, previous);
  if (magnified != nullptr) DeleteObject(magnified);
  for (std::size_t i = 0; i < ends.size(); ++i) {
    // Rounds to the nearest pixel: 470 gives (470 + 32) / 64 = 7, but as the line's end (470 + 63)
    // / 64 = 8.
    positions[i + 1] = (ends[i] + magnification / 2) / magnification;
  }
  // The line's end rounds up: a box of that width holds the last advance.
  positions.back() = (ends.back() + magnification - 1) / magnification;
  return positions;
}

int LinearWidth(HDC dc, HFONT font, std::wstring_view text) {
  const std::vector<int> positions = LinearPositions(dc, font, text);
  if (text.empty()) return 0;
  HGDIOBJ previous = SelectObject(dc, font);
  ABC last{};
  const bool known = GetCharABCWidthsW(dc, text.back(), text.back(), &last) != FALSE;
  SelectObject(dc, previous);
  // With the last character at 40, abcA 1 and abcB 8, the ink ends at 49 and wins over an advance
  // end of 47.
  const int ink_end = positions[text.size() - 1] + last.abcA + static_cast<int>(last.abcB);
  return known ? std::max(positions.back(), ink_end) : positions.back();
}

void DrawLinear(HDC dc, HFONT font, std::wstring_view text, int left, int top, const RECT& clip) {
  const std::vector<int> positions = LinearPositions(dc, font, text);
  std::vector<INT> steps(text.size());
  // Differences of rounded positions keep rounding errors from adding up: 0, 7, 15 give steps of 7
  // and 8.
  for (std::size_t i = 0; i < steps.size(); ++i) steps[i] = positions[i + 1] - positions[i];
  HGDIOBJ previous = SelectObject(dc, font);
  ExtTextOutW(dc, left, top, ETO_CLIPPED, &clip, text.data(), static_cast<UINT>(text.size()), steps.data());
  SelectObject(dc, previous);
}

}  // namespace platform::win32
