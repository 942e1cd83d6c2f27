// Tiny stand-ins for the window's boxes and button, answering exactly what
// the calculation asks of them: an input box's CurrentText, the output
// box's ShowValue and the button's Pressed point.
#pragma once

#include <bit>
#include <cstdint>

#include "calc/links.h"
#include "calc/values.h"

namespace calc::testing {

struct TestInputBox {
  Text text;
  void CurrentText(TData& value) { MakeStr(value, text); }
  TPointLink CurrentTextLink() { return MakeLink(Operation<&TestInputBox::CurrentText>, this, 0); }
};

struct TestOutputBox {
  Text text;
  TPointLink TextLink;  // never connected, as on the real output box
  void ShowValue(TData& event) { text = ReadStr(event, TextLink, Text()); }
  TPointLink ShowValueLink() { return MakeLink(Operation<&TestOutputBox::ShowValue>, this, 0); }
};

struct TestButton {
  TPointLink Pressed;
  TData PressValue;  // never set: every press pushes dkNull
  void Press() { EmitCopy(Pressed, PressValue); }
};

inline std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

}  // namespace calc::testing
