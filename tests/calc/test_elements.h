// A tiny stand-in for the window's button, answering what the chain asks of
// it (its Pressed point), and the bits of a double for exact comparisons.
#pragma once

#include <cstdint>

#include "calc/bit_cast.h"
#include "calc/links.h"
#include "calc/values.h"

namespace calc::test_support {

struct TestButton {
  TPointLink Pressed;
  TData PressValue;  // never set: every press pushes dkNull
  void Press() { EmitCopy(Pressed, PressValue); }
};

inline std::uint64_t Bits(double value) { return BitCast<std::uint64_t>(value); }

}  // namespace calc::test_support
