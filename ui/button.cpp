/*
 * Builds the platform button inside the parent's window, which must exist before Init, and turns
 * clicks into events.
 */
#include "ui/button.h"

#include "calc/values.h"

namespace ui {

TVKButton::TVKButton(TVKWin* parent) : TVKWin(parent) {}

void TVKButton::Init() {
  std::unique_ptr<platform::ButtonWindow> button =
      platform::CreateButton(*Parent()->Window(), ButtonText.View());
  // Taken before the move, which leaves the local pointer empty.
  button_ = button.get();
  AdoptWindow(std::move(button));
  button_->SetDefault(DefaultButton);
  button_->SetMultiline(true);
  CommonInit();
}

void TVKButton::Click() { calc::EmitCopy(Pressed, PressValue); }

}  // namespace ui
