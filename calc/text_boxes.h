// Text boxes for programs and tests that have no window, offering the chain
// what the window's boxes offer: an input box answers CurrentText with its
// text, the output box shows what is pushed to its ShowValue. They hold
// text and do no arithmetic.
#pragma once

#include "calc/data.h"
#include "calc/links.h"
#include "calc/text.h"
#include "calc/values.h"

namespace calc {

class InputBox {
 public:
  InputBox() = default;
  explicit InputBox(const Text& text) : text_(text) {}

  void SetText(const Text& text) { text_ = text; }
  void CurrentText(TData& value) { MakeStr(value, text_); }
  TPointLink CurrentTextLink() { return MakeLink(Operation<&InputBox::CurrentText>, this, 0); }

 private:
  Text text_;
};

class OutputBox {
 public:
  const Text& ShownText() const { return text_; }
  void ShowValue(TData& value) { text_ = ReadStr(value, text_link_, Text()); }
  TPointLink ShowValueLink() { return MakeLink(Operation<&OutputBox::ShowValue>, this, 0); }

 private:
  Text text_;
  TPointLink text_link_;  // never connected, as on the window's output box: the pushed value is shown
};

}  // namespace calc
