// The window as the user meets it: the real composition, driven by keys
// and clicks through the backend's test driver.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/window/composition.h"
#include "app/window/program.h"
#include "calc/exception.h"
#include "calc/links.h"
#include "calc/values.h"
#include "tests/ui/driver.h"
#include "tests/ui/element_fixtures.h"
#include "ui/run_state.h"

namespace {

using platform::kKeyTab;
using test_driver::PressKey;
using test_driver::TypeText;

// Keys and clicks go through the system's input path, so a test settles before it checks their
// effect.
void Settle() { test_driver::Settle(&app::ProcessPendingMessages); }

// Counts the values pushed to it and keeps the last one.
struct Recorder {
  int count = 0;
  calc::TData last;
  // Counting the calls as well as keeping the value lets a test tell one push from two pushes of
  // the same result.
  void Record(calc::TData& value) {
    ++count;
    last = value;
  }
  // The link is made with this recorder's own address, so the recorder must stay alive and in
  // place for as long as a value can be pushed.
  calc::TPointLink Link() { return calc::MakeLink(calc::Operation<&Recorder::Record>, this, 0); }
};

// The cast is to a reference, so an element whose window is not a text box throws std::bad_cast
// instead of giving a null pointer.
platform::EditWindow& BoxOf(const ui::TVKWin& box) { return dynamic_cast<platform::EditWindow&>(*box.Window()); }
std::string TextOf(const ui::TVKWin& box) { return BoxOf(box).Text(); }

using test_fixtures::ResetProcessState;

// Gives each test a new composition, built but not yet started, and takes it down completely
// before the next one.
class WindowTest : public ::testing::Test {
 protected:
  WindowTest()
      : window_(std::make_unique<app::TClassMainForm_5AB93F0>(
            [this](std::string_view name) { destroyed_.emplace_back(name); })),
        w_(*window_) {}

  ~WindowTest() override {
    // The window goes first, by hand: its callback appends to destroyed_, which is declared after
    // window_ and so would be destroyed before it if this were left to the members' own
    // destructors.
    window_.reset();
    ResetProcessState();
  }

  // Separate from the constructor, so that a test can look at the hidden form or attach a link
  // before the run starts.
  void Start() {
    w_.MainForm->StartRun();
    Settle();
  }

  // Replaces the box's text as a user would: click, select it all, type.
  void Fill(ui::TVKEdit& box, std::string_view text) {
    test_driver::Click(*box.Window());
    PressKey(platform::kKeyHome);
    // The first modifier flag is Shift, the second Ctrl. End with Shift held extends the selection
    // from the start set by Home to the end of the text.
    PressKey(platform::kKeyEnd, {true, false, false});
    // Needed for an empty replacement: typing nothing would leave the old text in the box.
    PressKey(platform::kKeyDelete);
    TypeText(text);
    Settle();
  }

  void Press() {
    test_driver::Click(*w_.CalcButton->Window());
    Settle();
  }

  void FillInputs(std::string_view voltage, std::string_view frequency, std::string_view capacitance) {
    Fill(*w_.VoltageEdit, voltage);
    Fill(*w_.FrequencyEdit, frequency);
    Fill(*w_.CapacitanceEdit, capacitance);
  }

  // Returns the first candidate that has the focus, or nullptr when none of these six does. Tests
  // compare the pointer with the element they expect.
  ui::TVKWin* Focused() const {
    const std::vector<ui::TVKWin*> candidates{w_.MainForm,   w_.VoltageEdit, w_.FrequencyEdit, w_.CapacitanceEdit,
                                              w_.CalcButton, w_.CurrentEdit};
    for (ui::TVKWin* element : candidates) {
      if (element->Window()->HasFocus()) return element;
    }
    return nullptr;
  }

  std::unique_ptr<app::TClassMainForm_5AB93F0> window_;
  app::TClassMainForm_5AB93F0& w_;
  // Holds copies of the names, as the callback hands over views.
  std::vector<std::string> destroyed_;
};

TEST_F(WindowTest, StaysHiddenUntilTheStartAndThenHasTheFocusInTheVoltageBox) {
  EXPECT_FALSE(w_.MainForm->Window()->IsVisible());
  EXPECT_FALSE(w_.CalcButton->Window()->HasFocus());
  Start();
  EXPECT_TRUE(w_.MainForm->Window()->IsVisible());
  EXPECT_EQ(Focused(), w_.VoltageEdit);
}

TEST_F(WindowTest, TabVisitsTheBoxesAndTheButtonInOrderAndWrapsAround) {
  Start();
  // The casts give the list one element type. The start box comes last, so the fifth Tab proves
  // the wrap-around.
  for (ui::TVKWin* expected : {static_cast<ui::TVKWin*>(w_.FrequencyEdit), static_cast<ui::TVKWin*>(w_.CapacitanceEdit),
                               static_cast<ui::TVKWin*>(w_.CalcButton), static_cast<ui::TVKWin*>(w_.CurrentEdit),
                               static_cast<ui::TVKWin*>(w_.VoltageEdit)}) {
    PressKey(kKeyTab);
    Settle();
    EXPECT_EQ(Focused(), expected);
  }
}

TEST_F(WindowTest, ShiftTabGoesBackwardsAndWrapsFromTheFirstToTheLast) {
  Start();
  PressKey(kKeyTab, {true, false, false});
  Settle();
  EXPECT_EQ(Focused(), w_.CurrentEdit);
  PressKey(kKeyTab, {true, false, false});
  Settle();
  EXPECT_EQ(Focused(), w_.CalcButton);
}

TEST_F(WindowTest, ArrowsPagesAndCtrlTabLeaveTheFocusWhereItIs) {
  Start();
  TypeText("220");
  // Tried from a text box, where arrows could move the caret, and from the button, where they
  // could move the focus.
  for (ui::TVKWin* holder : {static_cast<ui::TVKWin*>(w_.VoltageEdit), static_cast<ui::TVKWin*>(w_.CalcButton)}) {
    holder->Window()->Focus();
    Settle();
    for (int key : {platform::kKeyLeft, platform::kKeyRight, platform::kKeyUp, platform::kKeyDown,
                    platform::kKeyPageUp, platform::kKeyPageDown}) {
      PressKey(key);
      Settle();
      EXPECT_EQ(Focused(), holder) << "key " << key;
    }
    PressKey(kKeyTab, {false, true, false});
    Settle();
    EXPECT_EQ(Focused(), holder) << "Ctrl+Tab";
  }
  // The typed text must also have survived every key sent above.
  EXPECT_EQ(TextOf(*w_.VoltageEdit), "220");
}

TEST_F(WindowTest, TheTabCharacterNeverReachesABox) {
  Start();
  TypeText("12");
  PressKey(kKeyTab);
  // Back to the first box, so that both boxes have had the focus when a Tab key arrived. The texts
  // of both are then checked.
  PressKey(kKeyTab, {true, false, false});
  Settle();
  EXPECT_EQ(TextOf(*w_.VoltageEdit), "12");
  EXPECT_EQ(TextOf(*w_.FrequencyEdit), "");
}

TEST_F(WindowTest, EnterInsertsNothingAndPressesNothing) {
  Start();
  FillInputs("220", "50", "0.47");
  for (ui::TVKWin* holder : {static_cast<ui::TVKWin*>(w_.VoltageEdit), static_cast<ui::TVKWin*>(w_.CapacitanceEdit),
                             static_cast<ui::TVKWin*>(w_.CalcButton)}) {
    holder->Window()->Focus();
    PressKey(platform::kKeyEnter);
    Settle();
  }
  EXPECT_EQ(TextOf(*w_.VoltageEdit), "220");
  EXPECT_EQ(TextOf(*w_.CapacitanceEdit), "0.47");
  // With these inputs a press would show 32.4676, so an empty result box proves that Enter did not
  // press the button.
  EXPECT_EQ(TextOf(*w_.CurrentEdit), "");
}

TEST_F(WindowTest, SpaceOnTheFocusedButtonPressesItOnce) {
  Recorder changes;
  w_.CurrentEdit->TextChanged = changes.Link();
  Start();
  FillInputs("220", "50", "0.47");
  w_.CalcButton->Window()->Focus();
  PressKey(platform::kKeySpace);
  Settle();
  EXPECT_EQ(TextOf(*w_.CurrentEdit), "32.4676");
  // A button that acted on both key down and key up would show the same text but count 2.
  EXPECT_EQ(changes.count, 1);
}

// The expected texts follow voltage * frequency * capacitance * 0.00628: 220 * 50 * 0.47 = 5170,
// which gives 32.4676. An empty box counts as 0. The text "0,47" gives the result for 47, 3246.76,
// a hundred times that for 0.47.
TEST_F(WindowTest, EachPressComputesTheCurrentFromTheTypedTexts) {
  struct Row {
    const char *voltage, *frequency, *capacitance, *current;
  } const rows[] = {
      {"220", "50", "0.47", "32.4676"}, {"220", "50", "1", "69.08"},        {"230", "50", "0.33", "23.8326"},
      {"127", "60", "2.2", "105.27792"}, {"220", "60", "0.68", "56.36928"}, {"1", "1", "1", "0.00628"},
      {"220", "50", "1e-3", "0.06908"}, {"220", "50", "0,47", "3246.76"},   {"-220", "50", "0.47", "-32.4676"},
      {"", "", "", "0"},                {"220", "50", "", "0"},
  };
  // One window serves all rows, so each row also shows that nothing is left over from the row
  // before.
  Start();
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.voltage) + " / " + row.frequency + " / " + row.capacitance);
    FillInputs(row.voltage, row.frequency, row.capacitance);
    Press();
    EXPECT_EQ(TextOf(*w_.CurrentEdit), row.current);
  }
}

TEST_F(WindowTest, AResultKeepsTheCaretButNotTheSelection) {
  Start();
  FillInputs("220", "50", "0.47");
  Fill(*w_.CurrentEdit, "123456");
  PressKey(platform::kKeyHome);
  // Three steps from Home put the caret at 3; the shifted step then selects the fourth character,
  // giving 3 to 4.
  for (int i = 0; i < 3; ++i) PressKey(platform::kKeyRight);
  PressKey(platform::kKeyRight, {true, false, false});
  Settle();
  ASSERT_EQ(test_driver::Selection(*w_.CurrentEdit->Window()), std::make_pair(3, 4));
  Press();
  EXPECT_EQ(TextOf(*w_.CurrentEdit), "32.4676");
  // The new text has 7 characters, so position 3 still exists: the selection collapses to its
  // start.
  EXPECT_EQ(test_driver::Selection(*w_.CurrentEdit->Window()), std::make_pair(3, 3));

  FillInputs("", "", "");
  // Position 5 is valid in "32.4676" but not in the coming "0", so the caret has to end at that
  // text's length, 1.
  BoxOf(*w_.CurrentEdit).SetSelection(5, 5);
  Press();
  EXPECT_EQ(TextOf(*w_.CurrentEdit), "0");
  EXPECT_EQ(test_driver::Selection(*w_.CurrentEdit->Window()), std::make_pair(1, 1));
}

TEST_F(WindowTest, TheFocusComesBackAfterSwitchingToAnotherProgramAndBack) {
  Start();
  for (ui::TVKWin* holder : {static_cast<ui::TVKWin*>(w_.CapacitanceEdit), static_cast<ui::TVKWin*>(w_.CalcButton)}) {
    holder->Window()->Focus();
    Settle();
    // Tried for a box and for the button, since the focus has to return to the element that held
    // it and not to the first in the tab order.
    test_driver::SwitchAwayAndBack(w_.MainForm->Form(), &app::ProcessPendingMessages);
    EXPECT_EQ(Focused(), holder);
  }
}

TEST_F(WindowTest, AnOverflowWarnsAndLeavesEveryBoxAsTheUserLeftIt) {
  Start();
  // 1e300 * 1e10 is 1e310, above the largest double of about 1.8e308, though each input fits by
  // itself.
  FillInputs("1e300", "1e10", "1");
  Fill(*w_.CurrentEdit, "5");
  {
    // The watch has to exist before the press, because the box opens while the click is being
    // handled and needs an answer.
    test_driver::MessageBoxWatch watch(w_.MainForm->Window());
    Press();
    // Stops here if no box came, as its text and owner would then mean nothing.
    ASSERT_TRUE(watch.Seen());
    EXPECT_EQ(watch.Box().Text, calc::kOverflowMessage);
    EXPECT_TRUE(watch.Box().OwnedBy);
  }
  EXPECT_EQ(TextOf(*w_.CurrentEdit), "5");
  EXPECT_EQ(TextOf(*w_.VoltageEdit), "1e300");
  EXPECT_EQ(TextOf(*w_.FrequencyEdit), "1e10");
  EXPECT_TRUE(w_.MainForm->Window()->IsVisible());
  EXPECT_FALSE(ui::AppTerminated);

  // The same window must still calculate after the warning.
  FillInputs("220", "50", "1");
  Press();
  EXPECT_EQ(TextOf(*w_.CurrentEdit), "69.08");
}

TEST_F(WindowTest, LabelsTakeTheirTextsSizePlusOnePixelExceptTheTitle) {
  // No Start() here: the sizes must already be right once the window is composed.
  const std::vector<ui::TVKLabel*> sized{w_.VoltageLabel,       w_.FrequencyLabel,     w_.CapacitanceLabel,
                                         w_.CurrentLabel,       w_.VoltageUnitLabel,   w_.FrequencyUnitLabel,
                                         w_.CapacitanceUnitLabel, w_.CurrentUnitLabel, w_.CreditLabel};
  for (const ui::TVKLabel* label : sized) {
    const platform::Size text = test_driver::DrawnTextExtent(*label->Window(), label->LabelText.View());
    const platform::Rect bounds = label->Window()->Bounds();
    EXPECT_EQ(bounds.Width, text.Width + 1) << label->LabelText.View();
    EXPECT_EQ(bounds.Height, text.Height + 1) << label->LabelText.View();
    EXPECT_EQ(bounds.Left, label->Left);
    EXPECT_EQ(bounds.Top, label->Top);
  }
  EXPECT_EQ(w_.TitleLabel->Window()->Bounds(), (platform::Rect{30, 40, 590, 35}));
}

TEST_F(WindowTest, TheCircuitFillsTheBoxWidthBetweenTwoBandsOfElevenPixels) {
  Start();
  const platform::Window& picture = *w_.CircuitImage->Window();
  EXPECT_EQ(picture.Bounds(), (platform::Rect{190, 385, 240, 160}));
  // Rows are counted from 0 and both ends are included: 11 empty rows, 138 of picture, 11 empty
  // rows, together the 160 of the box.
  EXPECT_FALSE(test_driver::InkInRows(picture, 0, 10));
  EXPECT_TRUE(test_driver::InkInRows(picture, 11, 148));
  EXPECT_FALSE(test_driver::InkInRows(picture, 149, 159));
}

TEST(Composition, CreatesTheElementsInOrderAndDestroysThemInReverse) {
  // The full order of creation. Adding or moving an element in the composition means changing this
  // list, and the destruction check below follows from it.
  const std::vector<std::string_view> order{
      "MainForm",         "VoltageEdit",        "FrequencyEdit",        "CapacitanceEdit",  "VoltageStep",
      "FrequencyStep",    "CapacitanceStep",    "CalcButton",           "StepSplitter",     "ScaleStep",
      "VoltageLabel",     "FrequencyLabel",     "CapacitanceLabel",     "CurrentLabel",     "VoltageUnitLabel",
      "FrequencyUnitLabel", "CapacitanceUnitLabel", "CurrentUnitLabel", "CurrentEdit",      "TitleLabel",
      "CircuitImage",     "CreditLabel"};
  // Keeps views, not copies, and reads them after the window is gone, so the names must live in
  // storage that outlasts it.
  std::vector<std::string_view> destroyed;
  {
    // The inner scope ends the window's life before the checks on destruction.
    app::TClassMainForm_5AB93F0 window([&](std::string_view name) { destroyed.push_back(name); });
    EXPECT_EQ(window.Elements().Names(), order);
    EXPECT_EQ(app::Composition(), &window);
  }
  EXPECT_EQ(destroyed, std::vector<std::string_view>(order.rbegin(), order.rend()));
  EXPECT_EQ(app::Composition(), nullptr);
  // This test has no fixture to do it.
  ResetProcessState();
}

// A form of its own for the elements' finer points.
class ElementTest : public test_fixtures::OwnFormTest {};

TEST_F(ElementTest, ABoxReportsChangesButNotItsInitialisation) {
  calc::InstallLinkRoutines();
  Recorder changes;
  ui::TVKEdit box(&form_);
  box.StartText = "12";
  box.Left = 10;
  box.Top = 10;
  box.Width = 200;
  box.Height = 20;
  // Attached before Init(), so that a report of the start text would be counted.
  box.TextChanged = changes.Link();
  box.Init();
  EXPECT_EQ(changes.count, 0);
  EXPECT_EQ(TextOf(box), "12");

  form_.StartRun();
  Settle();
  box.Window()->Focus();
  PressKey(platform::kKeyEnd);
  TypeText("3");
  Settle();
  EXPECT_EQ(changes.count, 1);
  EXPECT_EQ(calc::ToStr(changes.last), "123");

  calc::TData result;
  calc::MakeReal(result, 2.5);
  box.ShowValue(result);
  // A value shown by the program is reported just like one typed by the user.
  EXPECT_EQ(changes.count, 2);
  EXPECT_EQ(calc::ToStr(changes.last), "2.5");
}

TEST_F(ElementTest, ALabelTooNarrowForItsTextWrapsOntoASecondLine) {
  ui::TVKLabel narrow(&form_);
  ui::TVKLabel wide(&form_);
  int line_height = 0;
  int row = 10;
  for (ui::TVKLabel* label : {&narrow, &wide}) {
    label->LabelText = "wrapping words";
    label->TextFont = ui::MakeFontRec("MS Sans Serif", 10, 0, 0, ui::kDefaultCharset);
    label->BackColor = ui::clBtnFace;
    label->Left = 10;
    label->Top = row;
    label->Height = 60;
    label->Init();
    const platform::Size text = test_driver::DrawnTextExtent(*label->Window(), "wrapping words");
    const platform::Size first_word = test_driver::DrawnTextExtent(*label->Window(), "wrapping");
    // The narrow width lies halfway between the first word and the whole text: with 60 and 100
    // pixels it is 80, so one word fits and two do not.
    label->Window()->Resize(label == &narrow ? (first_word.Width + text.Width) / 2 : text.Width + 10, 60);
    line_height = text.Height;
    row += 100;
  }
  form_.StartRun();
  Settle();
  // These rows are where a second line would be: with a line height of 16, rows 16 to 31. The wide
  // label shows that the ink there comes from wrapping.
  EXPECT_TRUE(test_driver::InkInRows(*narrow.Window(), line_height, 2 * line_height - 1));
  EXPECT_FALSE(test_driver::InkInRows(*wide.Window(), line_height, 2 * line_height - 1));
  EXPECT_EQ(narrow.Window()->Bounds().Height, 60);
}

// Labels of one font description may share the font object: it must outlive
// every label but the last, and a label of another description keeps its own.
TEST_F(ElementTest, ALabelKeepsItsFontWhenAnotherOfTheSameFontIsDestroyed) {
  auto make_label = [this](int points, int top) {
    auto label = std::make_unique<ui::TVKLabel>(&form_);
    label->LabelText = "Wide text";
    label->TextFont = ui::MakeFontRec("Arial", points, 0, 0, ui::kDefaultCharset);
    label->BackColor = ui::clBtnFace;
    label->Left = 10;
    label->Top = top;
    label->Init();
    return label;
  };
  // Two labels share a description and the third differs, so the test can see both a font lost
  // with its first user and one mixed up with another.
  auto first = make_label(16, 10);
  auto second = make_label(16, 60);
  auto small = make_label(8, 110);
  const platform::Size large_text = test_driver::DrawnTextExtent(*second->Window(), "Wide text");
  const platform::Size small_text = test_driver::DrawnTextExtent(*small->Window(), "Wide text");
  // If the two sizes measured the same, the checks below could not tell a kept font from a
  // replaced one.
  ASSERT_GT(large_text.Height, small_text.Height);

  first.reset();
  EXPECT_EQ(test_driver::DrawnTextExtent(*second->Window(), "Wide text").Height, large_text.Height);
  EXPECT_EQ(test_driver::DrawnTextExtent(*small->Window(), "Wide text").Height, small_text.Height);
  // Set again, the same font is not lost between letting go and taking it.
  second->Window()->SetFont(second->Window()->Font());
  EXPECT_EQ(test_driver::DrawnTextExtent(*second->Window(), "Wide text").Height, large_text.Height);
}

}  // namespace
