#include "platform/win32/control_hooks.h"

#include <string>
#include <vector>

#include "platform/shared/text_lines.h"
#include "platform/win32/linear_text.h"
#include "platform/win32/text_encoding.h"

namespace platform::win32 {

namespace {

class ControlKind : public KindHooks {
 public:
  void Attached(NativeHandle& handle) const override { handle.SubclassControl(); }
};

class EditKind final : public ControlKind {
 public:
  void Notified(NativeHandle& handle, WORD code) const override;
  // The control's own change notice is not trusted to come exactly once;
  // a text set by the program is reported here instead.
  void TextSet(NativeHandle& handle) const override;
};

class ButtonKind final : public ControlKind {
 public:
  void Notified(NativeHandle& handle, WORD code) const override;
};

class LabelKind final : public ControlKind {
 public:
  void Notified(NativeHandle& handle, WORD code) const override;
  bool DrawItem(NativeHandle& handle, HDC dc, const RECT& area) const override;
};

void EditKind::Notified(NativeHandle& handle, WORD code) const {
  if (code == EN_CHANGE && !handle.SettingText() && handle.Events() != nullptr) handle.Events()->OnTextChanged();
}

void EditKind::TextSet(NativeHandle& handle) const {
  if (WindowEvents* events = handle.Events()) events->OnTextChanged();
}

void ButtonKind::Notified(NativeHandle& handle, WORD code) const {
  if (code == BN_CLICKED && handle.Events() != nullptr) handle.Events()->OnClicked();
}

void LabelKind::Notified(NativeHandle& handle, WORD code) const {
  if (code == STN_CLICKED && handle.Events() != nullptr) handle.Events()->OnClicked();
}

// A label's text as the static control would draw it, but with the
// advances of linear_text.h, which the label was measured with.
bool LabelKind::DrawItem(NativeHandle& handle, HDC dc, const RECT& area) const {
  if (!handle.TransparentBack()) ::FillRect(dc, &area, handle.BackBrush());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, handle.IsEnabled() ? ToColorRef(handle.Font().TextColour) : GetSysColor(COLOR_GRAYTEXT));
  HFONT font = handle.DrawnFont();
  const int width = area.right - area.left;
  const auto measure = [dc, font](const std::string& line) { return LinearWidth(dc, font, Widen(line)); };
  const std::string text = handle.Text();
  const std::vector<std::string> lines = handle.TextWraps() ? BreakAtBlanks(text, width, measure) : std::vector<std::string>{text};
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

const KindHooks& EditHooks() {
  static const EditKind hooks;
  return hooks;
}

const KindHooks& ButtonHooks() {
  static const ButtonKind hooks;
  return hooks;
}

const KindHooks& LabelHooks() {
  static const LabelKind hooks;
  return hooks;
}

}  // namespace platform::win32
