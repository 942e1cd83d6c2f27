// The calculation as the window runs it, with the command line's boxes in
// place of the window's: three input boxes, the chain, the output box.
#pragma once

#include "app/cli/text_boxes.h"
#include "calc/current_chain.h"
#include "calc/text.h"

namespace ledcalc::cli {

class CurrentCalculator {
 public:
  CurrentCalculator();
  CurrentCalculator(const CurrentCalculator&) = delete;  // the chain links point into this object
  CurrentCalculator& operator=(const CurrentCalculator&) = delete;

  // Types the three texts into the boxes and presses the button. Returns
  // the output box's text; on overflow raises calc::Exception and the box
  // keeps the text it had.
  const calc::Text& Press(const calc::Text& voltage, const calc::Text& frequency, const calc::Text& capacitance);

 private:
  InputBox voltage_edit_;
  InputBox frequency_edit_;
  InputBox capacitance_edit_;
  OutputBox current_edit_;
  calc::CurrentChain chain_;
};

}  // namespace ledcalc::cli
