// The calculation as the window runs it, with text boxes in place of the
// window's: three input boxes, the chain, the output box.
#pragma once

#include "calc/current_chain.h"
#include "calc/text.h"
#include "calc/text_boxes.h"

namespace calc {

class CurrentCalculator {
 public:
  CurrentCalculator();
  CurrentCalculator(const CurrentCalculator&) = delete;  // the chain links point into this object
  CurrentCalculator& operator=(const CurrentCalculator&) = delete;

  // Types the three texts into the boxes and presses the button. Returns
  // the output box's text; on overflow raises Exception and the box keeps
  // the text it had.
  const Text& Press(const Text& voltage, const Text& frequency, const Text& capacitance);

 private:
  InputBox voltage_edit_;
  InputBox frequency_edit_;
  InputBox capacitance_edit_;
  OutputBox current_edit_;
  CurrentChain chain_;
};

}  // namespace calc
