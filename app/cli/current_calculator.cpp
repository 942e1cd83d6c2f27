/*
 * Puts three texts into input boxes, runs the chain linked to them and returns the output box's
 * text. The boxes must be filled before the chain is pressed.
 */
#include "app/cli/current_calculator.h"

namespace ledcalc::cli {

// The header declares chain_ after the boxes, so they exist when their links are made.
CurrentCalculator::CurrentCalculator()
    : chain_(voltage_edit_.CurrentTextLink(), frequency_edit_.CurrentTextLink(),
             capacitance_edit_.CurrentTextLink(), current_edit_.ShowValueLink()) {}

const calc::Text& CurrentCalculator::Press(const calc::Text& voltage, const calc::Text& frequency,
                                           const calc::Text& capacitance) {
  voltage_edit_.SetText(voltage);
  frequency_edit_.SetText(frequency);
  capacitance_edit_.SetText(capacitance);
  chain_.Press();
  return current_edit_.Text();
}

}  // namespace ledcalc::cli
