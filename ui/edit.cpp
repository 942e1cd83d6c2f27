/*
 * Connects a platform text box to the calculation's links. Text leaves through ValueReader, on a
 * change or on Enter, and nothing is sent when the reader fails; pushed values come in through
 * ShowValue. ReportChanges decides whether a change is reported.
 */
#include "ui/edit.h"

#include "calc/links.h"
#include "calc/values.h"

namespace ui {

TVKEdit::TVKEdit(TVKWin* parent) : TVKWin(parent), ValueReader{&TVKEdit::ReadBoxText, this} {}

void TVKEdit::Init() {
  std::unique_ptr<platform::EditWindow> edit = platform::CreateEdit(*Parent()->Window());
  edit_ = edit.get();
  AdoptWindow(std::move(edit));
  edit_->SetReadOnly(InputLocked);
  edit_->SetJustification(static_cast<platform::Justification>(Justification));
  CommonInit();
  edit_->SetTextLimit(TextLimit);
  edit_->SetText(StartText.View());
  edit_->SetPasswordMask(MaskInput);
}

bool TVKEdit::ReadBoxText(void* element, calc::TData& value) {
  auto& box = *static_cast<TVKEdit*>(element);
  calc::MakeStr(value, calc::Text(box.edit_->Text()));
  return true;
}

void TVKEdit::CurrentText(calc::TData& value) {
  if (!ValueReader.Routine(ValueReader.Element, value)) calc::MakeNull(value);
}

void TVKEdit::ShowValue(calc::TData& value) {
  // Read before the text is replaced; only the start is kept, so a selection shrinks to a caret.
  const int caret = edit_->SelectionStart();
  const calc::Text text = calc::ReadStr(value, TextLink, calc::Text());
  edit_->SetText(text.View());
  edit_->SetSelection(caret, caret);
}

void TVKEdit::TextChange() {
  if (ReportChanges) {
    calc::TData value;
    if (ValueReader.Routine(ValueReader.Element, value)) calc::EmitValue(TextChanged, value);
  }
  // Reporting comes back on after every change, so a false flag silences just one.
  ReportChanges = true;
}

bool TVKEdit::KeyDown(int key, platform::Modifiers modifiers) {
  if (key != platform::kKeyEnter) return TVKWin::KeyDown(key, modifiers);
  if (calc::IsConnected(EnterPressed)) {
    calc::TData value;
    if (ValueReader.Routine(ValueReader.Element, value)) {
      calc::EmitValue(EnterPressed, value);
      // Reached only after the value was read and sent, so a failed read leaves the text in place.
      if (ClearOnEnter) {
        // Lets one TextChange pass unreported, so emptying the box does not count as an edit.
        ReportChanges = false;
        edit_->SetText("");
      }
    }
  } else {
    TVKWin::KeyDown(key, modifiers);
  }
  // Enter never reaches the box: nothing is inserted and no sound is made.
  return true;
}

}  // namespace ui
