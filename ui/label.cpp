/*
 * Drives a platform label: Init applies the settings and shows the text, and mouse events then
 * change the font or send Clicked.
 */
#include "ui/label.h"

#include <string>

#include "calc/values.h"

namespace ui {

TVKLabel::TVKLabel(TVKWin* parent) : TVKWin(parent) {
  // Made here and not in Init, so the parent must already have its window.
  std::unique_ptr<platform::LabelWindow> label = platform::CreateLabel(*parent->Window());
  label_ = label.get();
  AdoptWindow(std::move(label));
}

void TVKLabel::Init() {
  label_->SetJustification(static_cast<platform::Justification>(Justification));
  CommonInit();
  SetLabelText(LabelText);
  // The mouse is watched only if a hover effect is set by now. Black has the value of
  // kNoHoverColour and so counts as none.
  if (HoverColour != kNoHoverColour || HoverUnderline) label_->WatchMouseHover();
}

void TVKLabel::SetLabelText(const calc::Text& text) {
  LabelText = text;
  label_->SetText(text.View());
  if (!SizeToText) return;
  // The extra space goes only into the measured copy, never into the shown text.
  std::string measured(text.View());
  // An italic font leans past the last character's box.
  if (label_->Font().Italic) measured += ' ';
  const platform::Size size = label_->MeasureText(measured);
  label_->Resize(size.Width + 1, size.Height + 1);
}

void TVKLabel::MouseEnter() {
  TVKWin::MouseEnter();
  // Starts from the font in use, so face, size and other attributes stay as they are.
  platform::FontSpec font = label_->Font();
  if (HoverColour != kNoHoverColour) font.TextColour = HoverColour;
  if (HoverUnderline) font.Underline = true;
  label_->SetFont(font);
}

void TVKLabel::MouseLeave() {
  TVKWin::MouseLeave();
  platform::FontSpec font = label_->Font();
  if (HoverColour != kNoHoverColour) font.TextColour = TextFont.TextColor;
  if (HoverUnderline) font.Underline = false;
  label_->SetFont(font);
}

void TVKLabel::Click() {
  if (ClickSendsText) {
    calc::EmitStr(Clicked, calc::Text(label_->Text()));
  } else {
    calc::EmitNull(Clicked);
  }
}

}  // namespace ui
