// TVKHub, the event splitter: hands each pushed value on to its outputs in
// index order, a fresh copy to each, so that a receiver that consumes its
// copy cannot change what the next one gets. It computes nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "calc/data.h"

namespace calc {

class TVKHub {
 public:
  // Setup: n outputs, new ones unconnected. The count is held in 8 bits, as
  // the element records it, so Distribute serves at most 255 of them.
  void SetOutputCount(std::uint16_t n);
  std::uint8_t OutputCount() const { return output_count_; }
  // Output i (0 is the first); the composition copies a link into it.
  TPointLink& Output(std::size_t i) { return outputs_.at(i); }

  // Event operation: EmitCopy of the event along each output; the event
  // itself is never changed.
  void Distribute(TData& event);

 private:
  std::uint8_t output_count_ = 0;
  std::vector<TPointLink> outputs_;
};

}  // namespace calc
