// What the page's backend does at its own edges, in the page: Windows-1251
// text to and from the page, keys that act in the order they were pressed
// although the program takes them later, and message boxes answered from
// the keyboard.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/window/composition.h"
#include "app/window/program.h"
#include "calc/links.h"
#include "platform/process.h"
#include "platform/window.h"
#include "tests/ui/driver.h"
#include "ui/run_state.h"

extern "C" void ledcalc_driver_answer_box_with_key(int key);

namespace {

void Settle() { test_driver::Settle(&app::ProcessPendingMessages); }

class BoxTest : public ::testing::Test {
 protected:
  BoxTest() {
    form_->SetClientSize(300, 100);
    box_->Resize(200, 20);
    box_->SetVisible(true);
    form_->SetVisible(true);
    box_->Focus();
    Settle();
  }

  std::unique_ptr<platform::FormWindow> form_ = platform::CreateForm(nullptr);
  std::unique_ptr<platform::EditWindow> box_ = platform::CreateEdit(*form_);
};

TEST_F(BoxTest, EveryPrintableWindows1251ByteComesBackAsItWasSet) {
  std::string every_byte;
  for (int byte = 0x20; byte <= 0xFF; ++byte) every_byte += static_cast<char>(byte);
  box_->SetText(every_byte);
  EXPECT_EQ(box_->Text(), every_byte);
  box_->SetSelection(0x98 - 0x20, -1);  // 0x98 has no letter and still counts as one character
  EXPECT_EQ(box_->SelectionStart(), 0x98 - 0x20);
}

TEST_F(BoxTest, TypedCharactersReadBackInWindows1251AndOutsideItAsAQuestionMark) {
  const struct {
    const char* typed;  // UTF-8
    const char* read;   // Windows-1251
  } cases[] = {
      {"0.47", "0.47"},
      {"\xD0\x81\xD0\xBC\xD0\xBA\xD0\xBE\xD1\x81\xD1\x82\xD1\x8C", "\xA8\xEC\xEA\xEE\xF1\xF2\xFC"},  // Ёмкость
      {"\xE2\x82\xAC", "\x88"},                                                                // the euro sign
      {"a\xE2\x9C\x93" "b", "a?b"},                                                            // a check mark
      {"\xF0\x9F\x92\xA1", "?"},  // a character beyond the first 65536: one "?", not two
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    box_->SetText("");
    test_driver::TypeText(c.typed);
    Settle();
    EXPECT_EQ(box_->Text(), c.read);
  }
}

TEST_F(BoxTest, AMessageBoxIsAnsweredByEnterSpaceOrEscapeAndTheBoxTakesNoneOfThem) {
  for (const int key : {platform::kKeyEnter, platform::kKeySpace, platform::kKeyEscape}) {
    SCOPED_TRACE(key);
    ledcalc_driver_answer_box_with_key(key);
    platform::ShowMessageBox(form_.get(), "text", "caption", platform::MessageIcon::Warning);
    Settle();
    EXPECT_EQ(box_->Text(), "");
  }
}

// The keys are taken from the queue after the browser had them; they still
// reach the box that has the focus when their turn comes, as on Windows.
TEST(QueuedKeys, KeysPressedAfterTabReachTheBoxThatTabMovedTheFocusTo) {
  {
    app::TClassMainForm_5AB93F0 window([](std::string_view) {});
    window.MainForm->StartRun();
    Settle();
    test_driver::TypeText("12");
    test_driver::PressKey(platform::kKeyTab);
    test_driver::TypeText("34");
    test_driver::PressKey(platform::kKeyTab, {true, false, false});
    test_driver::PressKey(platform::kKeyEnd);
    test_driver::TypeText("5");
    Settle();
    EXPECT_EQ(dynamic_cast<platform::EditWindow&>(*window.VoltageEdit->Window()).Text(), "125");
    EXPECT_EQ(dynamic_cast<platform::EditWindow&>(*window.FrequencyEdit->Window()).Text(), "34");
  }
  calc::UninstallLinkRoutines();
  ui::ClearStartHandlers();
  ui::AppTerminated = false;
  ui::AppRunning = 0;
}

}  // namespace
