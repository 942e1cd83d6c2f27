/*
 * SetOutputCount sets both the link vector and the 8-bit count that bounds Distribute's loop over
 * it.
 */
#include "calc/hub.h"

#include "calc/values.h"

namespace calc {

void TVKHub::SetOutputCount(std::uint16_t n) {
  outputs_.resize(n);
  output_count_ = static_cast<std::uint8_t>(n);
}

void TVKHub::Distribute(TData& event) {
  for (std::size_t i = 0; i < output_count_; ++i) EmitCopy(outputs_[i], event);
}

}  // namespace calc
