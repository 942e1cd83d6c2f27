/*
 * Supplies the hooks that make edit, button and label controls report to their WindowEvents, and
 * that paint a label. The tables at the end tie the functions to each kind of control, and all
 * three kinds are subclassed when attached. Notifications are matched by code, and nothing is
 * reported while a handle has no events.
 */
#include "platform/win32/control_hooks.h"

#include <string>
#include <vector>

#include "platform/shared/text_lines.h"
#include "platform/win32/linear_text.h"
#include "platform/win32/text_encoding.h"

namespace platform::win32 {

namespace {

void Subclass(NativeHandle& handle) { handle.SubclassControl(); }

void EditNotified(NativeHandle& handle, WORD code) {
  // Changes made while the program sets the text are skipped here, since EditTextSet reports
  // those; otherwise one change could arrive twice.
  if (code == EN_CHANGE && !handle.SettingText() && handle.Events() != nullptr) handle.Events()->OnTextChanged();
}

// The control's own change notice is not trusted to come exactly once;
// a text set by the program is reported here instead.
void EditTextSet(NativeHandle& handle) {
  if (WindowEvents* events = handle.Events()) events->OnTextChanged();
}

void ButtonNotified(NativeHandle& handle, WORD code) {
  if (code == BN_CLICKED && handle.Events() != nullptr) handle.Events()->OnClicked();
}

void LabelNotified(NativeHandle& handle, WORD code) {
  if (code == STN_CLICKED && handle.Events() != nullptr) handle.Events()->OnClicked();
}

// A label's text as the static control would draw it, but with the
// advances of linear_text.h, which the label was measured with.
bool LabelDrawItem(NativeHandle& handle, HDC dc, const RECT& area) {
  // With a transparent back, what is already drawn beneath the label stays.
  if (!handle.TransparentBack()) ::FillRect(dc, &area, handle.BackBrush());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, handle.IsEnabled() ? ToColorRef(handle.Font().TextColour) : GetSysColor(COLOR_GRAYTEXT));
  HFONT font = handle.DrawnFont();
  const int width = area.right - area.left;
  const auto measure = [dc, font](const std::string& line) { return LinearWidth(dc, font, Widen(line)); };
  const std::string text = handle.Text();
  // Without wrapping, the whole text is one line, even when wider than the area.
  const std::vector<std::string> lines = handle.TextWraps() ? BreakAtBlanks(text, width, measure) : std::vector<std::string>{text};
  // The font is selected only to read its line height, then the earlier one is put back.
  HGDIOBJ previous = SelectObject(dc, font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, previous);
  int top = area.top;
  for (const std::string& line : lines) {
    const int line_width = measure(line);
    int left = area.left;
    if (handle.TextPlacement() == Justification::Right) left = area.right - line_width;
    if (handle.TextPlacement() == Justification::Centre) left = area.left + (width - line_width) / 2;
    DrawLinear(dc, font, Widen(line), left, top, area);
    top += metrics.tmHeight;
  }
  return true;
}

}  // namespace

const KindHooks kEditHooks{.Attached = &Subclass, .Notified = &EditNotified, .TextSet = &EditTextSet};
const KindHooks kButtonHooks{.Attached = &Subclass, .Notified = &ButtonNotified};
const KindHooks kLabelHooks{.Attached = &Subclass, .Notified = &LabelNotified, .DrawItem = &LabelDrawItem};

}  // namespace platform::win32
