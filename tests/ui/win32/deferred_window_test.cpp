// Windows made late: a window that is not made yet reports to its element
// what a window made at once reports for the same calls, ends where and as
// those calls left it once it is made, and children made with their parent
// stack as they were raised.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/window.h"
#include "platform/win32/native_window.h"

namespace {

using platform::win32::HwndOf;

// Writes down what a window reports; a proposed width over 50 is cut to 50.
class EventLog : public platform::WindowEvents {
 public:
  std::vector<std::string> Seen;

 private:
  void OnMoved() override { Seen.emplace_back("moved"); }
  void OnResizing(platform::Size& proposed) override {
    Seen.push_back("resizing " + std::to_string(proposed.Width) + "x" + std::to_string(proposed.Height));
    if (proposed.Width > 50) proposed.Width = 50;
  }
  void OnResized() override { Seen.emplace_back("resized"); }
  void OnShown() override { Seen.emplace_back("shown"); }
  void OnHidden() override { Seen.emplace_back("hidden"); }
};

struct Outcome {
  std::vector<std::string> Seen;
  platform::Rect Bounds;
  bool Visible;
  bool Enabled;
  bool TabStop;
  platform::Edge Edge;
  std::string Text;
};

// Which windows exist before the steps.
enum class Made { Label, Form, Neither };

BOOL CALLBACK CountForm(HWND hwnd, LPARAM count) {
  wchar_t name[32] = {};
  GetClassNameW(hwnd, name, 32);
  if (std::wstring(name) == L"LedcalcForm") ++*reinterpret_cast<int*>(count);
  return TRUE;
}

int FormsOfThisThread() {
  int count = 0;
  EnumThreadWindows(GetCurrentThreadId(), &CountForm, reinterpret_cast<LPARAM>(&count));
  return count;
}

struct Case {
  const char* Name;
  std::function<void(platform::LabelWindow&)> Steps;
  bool MakesTheWindow;  // when neither window exists before
};

// The steps on a label of a hidden form, listened to from the start; what
// it reported, and what the system window says once it is made.
Outcome RunSteps(const Case& test, Made made) {
  const int forms_before = FormsOfThisThread();
  auto form = platform::CreateForm(nullptr);
  auto label = platform::CreateLabel(*form);
  if (made == Made::Form) HwndOf(*form);
  if (made == Made::Label) HwndOf(*label);
  EventLog log;
  label->SetEvents(&log);
  test.Steps(*label);
  if (made == Made::Neither) {
    EXPECT_EQ(FormsOfThisThread() > forms_before, test.MakesTheWindow) << test.Name;
  }
  HwndOf(*label);
  Outcome outcome{log.Seen,           label->Bounds(),       label->IsVisible(), label->IsEnabled(),
                  label->IsTabStop(), label->CurrentEdge(), label->Text()};
  label->SetEvents(nullptr);
  return outcome;
}

TEST(DeferredWindow, ReportsAndEndsAsAWindowMadeAtOnce) {
  const std::vector<Case> cases{
      {"a move, then one to the same place",
       [](platform::LabelWindow& w) {
         w.Move(5, 6);
         w.Move(5, 6);
       },
       false},
      {"a resize to the same size, then to a new one",
       [](platform::LabelWindow& w) {
         w.Resize(0, 0);
         w.Resize(30, 20);
       },
       false},
      {"a resize that the element cuts", [](platform::LabelWindow& w) { w.Resize(80, 20); }, false},
      {"shown, hidden, hidden again, shown",
       [](platform::LabelWindow& w) {
         w.SetVisible(true);
         w.SetVisible(false);
         w.SetVisible(false);
         w.SetVisible(true);
       },
       false},
      {"styles that keep the frame, and a text",
       [](platform::LabelWindow& w) {
         w.SetTabStop(true);
         w.SetEnabled(false);
         w.SetText("text");
       },
       false},
      {"a new frame once listened to", [](platform::LabelWindow& w) { w.SetEdge(platform::Edge::Sunken); }, true},
  };
  for (const Case& test : cases) {
    const Outcome at_once = RunSteps(test, Made::Label);
    for (Made made : {Made::Form, Made::Neither}) {
      const Outcome late = RunSteps(test, made);
      EXPECT_EQ(late.Seen, at_once.Seen) << test.Name;
      EXPECT_EQ(late.Bounds, at_once.Bounds) << test.Name;
      EXPECT_EQ(late.Visible, at_once.Visible) << test.Name;
      EXPECT_EQ(late.Enabled, at_once.Enabled) << test.Name;
      EXPECT_EQ(late.TabStop, at_once.TabStop) << test.Name;
      EXPECT_EQ(late.Edge, at_once.Edge) << test.Name;
      EXPECT_EQ(late.Text, at_once.Text) << test.Name;
    }
  }
}

// Raised 1, 0, 2 and the fourth never: a new child goes below its
// siblings, a raised one on top.
TEST(DeferredWindow, ChildrenMadeWithTheirParentStackAsTheyWereRaised) {
  for (bool made_at_once : {true, false}) {
    auto form = platform::CreateForm(nullptr);
    std::vector<std::unique_ptr<platform::PictureWindow>> pictures;
    for (int i = 0; i < 4; ++i) {
      pictures.push_back(platform::CreatePicture(*form));
      if (made_at_once) HwndOf(*pictures.back());
    }
    for (int raised : {1, 0, 2}) pictures[raised]->BringToTop();
    std::vector<int> top_down;
    for (HWND child = GetWindow(HwndOf(*form), GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
      for (int i = 0; i < 4; ++i) {
        if (HwndOf(*pictures[i]) == child) top_down.push_back(i);
      }
    }
    EXPECT_EQ(top_down, (std::vector<int>{2, 0, 1, 3})) << (made_at_once ? "made at once" : "made with the form");
  }
}

}  // namespace
