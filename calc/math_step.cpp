/*
 * Calculate reads both operands, stores their product and emits it; ResultValue hands out that
 * stored product without computing again.
 */
#include "calc/math_step.h"

#include "calc/extended.h"
#include "calc/values.h"

namespace calc {

void TVKMath::Calculate(TData& event) {
  const double a = ReadReal(event, FirstOperandLink, FirstDefault);
  const double b = ReadReal(event, SecondOperandLink, SecondDefault);
  StoredResult = (Extended::FromDouble(a) * Extended::FromDouble(b)).ToDouble();
  if (RealResult) {
    EmitReal(ResultEvent, StoredResult);
  } else {
    // Only the value sent is rounded; StoredResult keeps its fraction, so a later ResultValue with
    // RealResult set still gives it in full.
    EmitInt(ResultEvent, RoundToInt32(StoredResult));
  }
}

void TVKMath::ResultValue(TData& value) {
  if (RealResult) {
    MakeReal(value, StoredResult);
  } else {
    MakeInt(value, RoundToInt32(StoredResult));
  }
}

}  // namespace calc
