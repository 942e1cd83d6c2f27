// TVKEdit, one single-line text box: it holds the text the user types,
// offers it as a value (CurrentText), shows pushed values as text keeping
// the caret (ShowValue) and reports changes. It never reads a number out
// of its text; the calculation does that.
#pragma once

#include <cstdint>

#include "calc/data.h"
#include "calc/text.h"
#include "ui/justification.h"
#include "ui/vk_win.h"

namespace ui {

class TVKEdit : public TVKWin {
 public:
  // Fills a value with the box's value and answers whether it succeeded.
  struct TValueReader {
    bool (*Routine)(void* element, calc::TData& value) = nullptr;
    void* Element = nullptr;
  };

  explicit TVKEdit(TVKWin* parent);

  calc::Text StartText;
  std::uint8_t Justification = kJustifyLeft;
  bool MaskInput = false;
  bool InputLocked = false;
  static constexpr std::int32_t kLargestTextLimit = 0;  // the platform's largest
  std::int32_t TextLimit = kLargestTextLimit;
  bool ClearOnEnter = true;
  TValueReader ValueReader;  // ReadBoxText with the box itself

  calc::TPointLink TextLink;  // consulted by ShowValue before the arriving value
  calc::TPointLink TextChanged;
  calc::TPointLink EnterPressed;
  bool ReportChanges = false;

  void Init() override;

  // Event operation: the arriving value becomes the box's text.
  void ShowValue(calc::TData& value);
  // Value output: the box's value through ValueReader, dkNull on failure.
  void CurrentText(calc::TData& value);

  // MakeStr of the box's current text; always succeeds.
  static bool ReadBoxText(void* element, calc::TData& value);

 protected:
  bool KeyDown(int key, platform::Modifiers modifiers) override;
  void TextChange() override;

 private:
  platform::EditWindow* edit_ = nullptr;  // owned by the base as its window
};

}  // namespace ui
