// The command line's stand-ins for the window's boxes: an input box that
// answers CurrentText with its text, and an output box whose ShowValue
// shows what it is pushed. They hold text and do no arithmetic.
#pragma once

#include "calc/data.h"
#include "calc/links.h"
#include "calc/text.h"
#include "calc/values.h"

namespace ledcalc::cli {

class InputBox {
 public:
  void SetText(const calc::Text& text) { text_ = text; }
  void CurrentText(calc::TData& value) { calc::MakeStr(value, text_); }
  calc::TPointLink CurrentTextLink() { return calc::MakeLink(calc::Operation<&InputBox::CurrentText>, this, 0); }

 private:
  calc::Text text_;
};

class OutputBox {
 public:
  const calc::Text& Text() const { return text_; }
  void ShowValue(calc::TData& event) { text_ = calc::ReadStr(event, text_link_, calc::Text()); }
  calc::TPointLink ShowValueLink() { return calc::MakeLink(calc::Operation<&OutputBox::ShowValue>, this, 0); }

 private:
  calc::Text text_;
  calc::TPointLink text_link_;  // never connected: ShowValue shows the pushed value itself
};

}  // namespace ledcalc::cli
