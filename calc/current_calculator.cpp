/*
 * Links three input boxes and an output box to the chain once, at construction; each press then
 * sets all three texts before starting the calculation that reads them.
 */
#include "calc/current_calculator.h"

namespace calc {

CurrentCalculator::CurrentCalculator()
    : chain_(voltage_edit_.CurrentTextLink(), frequency_edit_.CurrentTextLink(),
             capacitance_edit_.CurrentTextLink(), current_edit_.ShowValueLink()) {}

const Text& CurrentCalculator::Press(const Text& voltage, const Text& frequency, const Text& capacitance) {
  voltage_edit_.SetText(voltage);
  frequency_edit_.SetText(frequency);
  capacitance_edit_.SetText(capacitance);
  chain_.Press();
  return current_edit_.ShownText();
}

}  // namespace calc
