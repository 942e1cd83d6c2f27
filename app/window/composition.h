// TClassMainForm_5AB93F0, the composition: it creates the window's 22
// elements in their fixed order, gives each its settings, initialises the
// visual ones at once, connects the chain and switches on Tab navigation.
// It owns every element and destroys them last created first. It does not
// run the window; the program body does.
#pragma once

#include "app/window/element_stack.h"
#include "calc/hub.h"
#include "calc/math_step.h"
#include "ui/button.h"
#include "ui/edit.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/main_form.h"

namespace app {

class TClassMainForm_5AB93F0 {
 public:
  explicit TClassMainForm_5AB93F0(ElementStack::DestructionObserver observer = {});
  TClassMainForm_5AB93F0(const TClassMainForm_5AB93F0&) = delete;
  TClassMainForm_5AB93F0& operator=(const TClassMainForm_5AB93F0&) = delete;
  ~TClassMainForm_5AB93F0();

  const ElementStack& Elements() const { return elements_; }

  // Not owned here: the stack owns them.
  ui::TVKMainForm* MainForm;
  ui::TVKEdit* VoltageEdit;
  ui::TVKEdit* FrequencyEdit;
  ui::TVKEdit* CapacitanceEdit;
  calc::TVKMath* VoltageStep;
  calc::TVKMath* FrequencyStep;
  calc::TVKMath* CapacitanceStep;
  ui::TVKButton* CalcButton;
  calc::TVKHub* StepSplitter;
  calc::TVKMath* ScaleStep;
  ui::TVKLabel* VoltageLabel;
  ui::TVKLabel* FrequencyLabel;
  ui::TVKLabel* CapacitanceLabel;
  ui::TVKLabel* CurrentLabel;
  ui::TVKLabel* VoltageUnitLabel;
  ui::TVKLabel* FrequencyUnitLabel;
  ui::TVKLabel* CapacitanceUnitLabel;
  ui::TVKLabel* CurrentUnitLabel;
  ui::TVKEdit* CurrentEdit;
  ui::TVKLabel* TitleLabel;
  ui::TVKImage* CircuitImage;
  ui::TVKLabel* CreditLabel;

 private:
  ElementStack elements_;
};

// The process's one composition while it exists.
TClassMainForm_5AB93F0* Composition();

}  // namespace app
