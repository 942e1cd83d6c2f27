// The current calculation: voltage x 6.28 x frequency x capacitance x 0.001
// as four TVKMath steps that StepSplitter runs in order on each press of
// the calculate button. The boxes and the button belong to the window; this
// file knows them only by the links they offer.
#pragma once

#include "calc/data.h"
#include "calc/hub.h"
#include "calc/math_step.h"

namespace calc {

// Settings as the composition fills them, right after creating each element.
void ConfigureVoltageStep(TVKMath& step);
void ConfigureFrequencyStep(TVKMath& step);
void ConfigureCapacitanceStep(TVKMath& step);
void ConfigureScaleStep(TVKMath& step);
void ConfigureStepSplitter(TVKHub& splitter);

struct CurrentChainSteps {
  TVKMath& VoltageStep;
  TVKMath& FrequencyStep;
  TVKMath& CapacitanceStep;
  TVKHub& StepSplitter;
  TVKMath& ScaleStep;
};

// What the chain needs of the window: the three input boxes' CurrentText
// value outputs, the button's Pressed point (filled here) and the output
// box's ShowValue operation.
struct CurrentChainBoxes {
  TPointLink VoltageText;
  TPointLink FrequencyText;
  TPointLink CapacitanceText;
  TPointLink& CalcButtonPressed;
  TPointLink CurrentShow;
};

// Connects the twelve links of the chain, in the composition's order. Call
// once every element exists and is configured.
void ConnectCurrentChain(const CurrentChainSteps& steps, const CurrentChainBoxes& boxes);

// The five computing elements, configured and connected to the given boxes,
// for programs and tests that have no window. Press does what the button
// does: pushes one dkNull value along Pressed.
class CurrentChain {
 public:
  CurrentChain(const TPointLink& voltage_text, const TPointLink& frequency_text,
               const TPointLink& capacitance_text, const TPointLink& current_show);
  CurrentChain(const CurrentChain&) = delete;  // the links point into this object
  CurrentChain& operator=(const CurrentChain&) = delete;

  void Press();

  TVKMath VoltageStep;
  TVKMath FrequencyStep;
  TVKMath CapacitanceStep;
  TVKHub StepSplitter;
  TVKMath ScaleStep;

 private:
  TPointLink pressed_;
};

}  // namespace calc
