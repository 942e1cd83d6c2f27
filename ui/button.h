// TVKButton, one push button: every press, by mouse or space bar, pushes a
// fresh copy of PressValue along Pressed. It knows nothing of what the
// press starts.
#pragma once

#include "calc/data.h"
#include "calc/text.h"
#include "ui/vk_win.h"

namespace ui {

class TVKButton : public TVKWin {
 public:
  explicit TVKButton(TVKWin* parent);

  calc::Text ButtonText;
  bool DefaultButton = false;  // heavier frame, and Enter in the window presses it
  calc::TData PressValue;      // never changed by a press

  calc::TPointLink Pressed;

  void Init() override;

 protected:
  void Click() override;

 private:
  platform::ButtonWindow* button_ = nullptr;  // owned by the base as its window
};

}  // namespace ui
