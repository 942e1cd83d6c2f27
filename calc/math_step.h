// TVKMath, the arithmetic element: on each Calculate it pulls its two
// operands, multiplies them in extended precision, stores the product as a
// double and pushes it along ResultEvent. It does not parse or show text;
// that is the boxes' business.
#pragma once

#include <cstdint>

#include "calc/data.h"

namespace calc {

class TVKMath {
 public:
  double StoredResult = 0;
  double FirstDefault = 0;
  double SecondDefault = 0;
  bool RealResult = false;  // clear: the result travels as a rounded dkInt
  TPointLink ResultEvent;
  TPointLink FirstOperandLink;
  TPointLink SecondOperandLink;

  // Event operation. An overflow raises before StoredResult changes and
  // before anything is pushed.
  void Calculate(TData& event);
  // Value output: the stored result of the last run.
  void ResultValue(TData& value);
};

}  // namespace calc
