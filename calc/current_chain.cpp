/*
 * Multiplies three inputs and two constants through four linked steps. A press reaches the
 * splitter, which triggers the steps in turn; each takes its linked operands from a box or from
 * the step before it, and the last one sends its result to the output box. Configuration comes
 * first, then the links, then presses.
 */
#include "calc/current_chain.h"

#include "calc/links.h"
#include "calc/values.h"

namespace calc {

namespace {

struct StepSettings {
  double FirstDefault;
  double SecondDefault;
  bool RealResult;
};

// 6.28 stands for 2*pi and 0.001 turns volts x microfarads into milliamperes;
// both are the doubles nearest to those decimals.
constexpr StepSettings kVoltageStep{0, 6.28, true};
constexpr StepSettings kFrequencyStep{0, 0, true};
constexpr StepSettings kCapacitanceStep{0, 0, true};
constexpr StepSettings kScaleStep{0, 0.001, true};
// ConnectCurrentChain fills outputs 0 to 3, one per step, so the two must change together.
constexpr std::uint16_t kStepCount = 4;

void Apply(TVKMath& step, const StepSettings& settings) {
  step.FirstDefault = settings.FirstDefault;
  step.SecondDefault = settings.SecondDefault;
  step.RealResult = settings.RealResult;
}

// The link keeps the step's address, so the step must stay in place as long as the link is used.
TPointLink CalculateOf(TVKMath& step) { return MakeLink(Operation<&TVKMath::Calculate>, &step, 0); }
TPointLink ResultValueOf(TVKMath& step) { return MakeLink(Operation<&TVKMath::ResultValue>, &step, 0); }

}  // namespace

void ConfigureVoltageStep(TVKMath& step) { Apply(step, kVoltageStep); }
void ConfigureFrequencyStep(TVKMath& step) { Apply(step, kFrequencyStep); }
void ConfigureCapacitanceStep(TVKMath& step) { Apply(step, kCapacitanceStep); }
void ConfigureScaleStep(TVKMath& step) { Apply(step, kScaleStep); }
void ConfigureStepSplitter(TVKHub& splitter) { splitter.SetOutputCount(kStepCount); }

void ConnectCurrentChain(const CurrentChainSteps& steps, const CurrentChainBoxes& boxes) {
  steps.VoltageStep.FirstOperandLink = boxes.VoltageText;
  steps.FrequencyStep.FirstOperandLink = boxes.FrequencyText;
  steps.FrequencyStep.SecondOperandLink = ResultValueOf(steps.VoltageStep);
  steps.CapacitanceStep.FirstOperandLink = boxes.CapacitanceText;
  steps.CapacitanceStep.SecondOperandLink = ResultValueOf(steps.FrequencyStep);
  boxes.CalcButtonPressed = MakeLink(Operation<&TVKHub::Distribute>, &steps.StepSplitter, 0);
  // Output order is calculation order: a step run before its source would work with a result not
  // yet updated for this press. With 220, 50 and 1 the results are 1381.6, 69080, 69080 and 69.08.
  steps.StepSplitter.Output(0) = CalculateOf(steps.VoltageStep);
  steps.StepSplitter.Output(1) = CalculateOf(steps.FrequencyStep);
  steps.StepSplitter.Output(2) = CalculateOf(steps.CapacitanceStep);
  steps.StepSplitter.Output(3) = CalculateOf(steps.ScaleStep);
  steps.ScaleStep.ResultEvent = boxes.CurrentShow;
  steps.ScaleStep.FirstOperandLink = ResultValueOf(steps.CapacitanceStep);
}

CurrentChain::CurrentChain(const TPointLink& voltage_text, const TPointLink& frequency_text,
                           const TPointLink& capacitance_text, const TPointLink& current_show) {
  ConfigureVoltageStep(VoltageStep);
  ConfigureFrequencyStep(FrequencyStep);
  ConfigureCapacitanceStep(CapacitanceStep);
  ConfigureStepSplitter(StepSplitter);
  ConfigureScaleStep(ScaleStep);
  // pressed_ is declared last but already constructed when this body runs, so the link stored in
  // it here is not reset afterwards.
  ConnectCurrentChain({VoltageStep, FrequencyStep, CapacitanceStep, StepSplitter, ScaleStep},
                      {voltage_text, frequency_text, capacitance_text, pressed_, current_show});
}

void CurrentChain::Press() {
  const TData press_value;
  EmitCopy(pressed_, press_value);
}

}  // namespace calc
