// TVKLabel, one static text: it shows LabelText, sizes itself to it when
// SizeToText is on, wraps a text too wide for it, and can change colour or
// underline while the mouse is over it. It takes no input but clicks.
#pragma once

#include <cstdint>

#include "calc/data.h"
#include "calc/text.h"
#include "ui/colours.h"
#include "ui/justification.h"
#include "ui/vk_win.h"

namespace ui {

class TVKLabel : public TVKWin {
 public:
  // Makes the label's text control, empty and hidden.
  explicit TVKLabel(TVKWin* parent);

  calc::Text LabelText;
  bool SizeToText = false;
  std::uint8_t Justification = kJustifyLeft;  // applying it lets the text wrap
  static constexpr TColour kNoHoverColour = 0;
  TColour HoverColour = kNoHoverColour;
  bool HoverUnderline = false;
  bool ClickSendsText = false;

  calc::TPointLink Clicked;

  void Init() override;
  // Shows a new text; with SizeToText on, the label takes the text's size
  // plus one pixel each way.
  void SetLabelText(const calc::Text& text);

 protected:
  void MouseEnter() override;
  void MouseLeave() override;
  void Click() override;

 private:
  platform::LabelWindow* label_;  // owned by the base as its window
};

}  // namespace ui
