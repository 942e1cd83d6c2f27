// Where a text box puts a text that it has room for, by its justification,
// and that a click still finds the character under it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "app/window/program.h"
#include "tests/ui/driver.h"
#include "tests/ui/element_fixtures.h"
#include "ui/colours.h"
#include "ui/edit.h"
#include "ui/justification.h"
#include "ui/main_form.h"

namespace {

void Settle() { test_driver::Settle(&app::ProcessPendingMessages); }

// The first and last column of a window's client area that show anything
// but the colour of its top-left pixel; -1 and -1 when none does.
std::pair<int, int> InkColumns(const platform::Window& window) {
  const platform::Size client = window.ClientSize();
  const std::vector<std::uint32_t> pixels =
      test_driver::ShownPixels(window, platform::Rect{0, 0, client.Width, client.Height});
  int first = -1;
  int last = -1;
  for (int row = 0; row < client.Height; ++row) {
    for (int column = 0; column < client.Width; ++column) {
      // The top-left pixel stands for the ground, so it must not itself be part of the drawing.
      if (pixels[static_cast<std::size_t>(row * client.Width + column)] == pixels[0]) continue;
      // The first hit needs its own case, since the minimum with -1 would stay -1. The maximum
      // below needs none.
      first = first < 0 ? column : std::min(first, column);
      last = std::max(last, column);
    }
  }
  return {first, last};
}

class EditJustificationTest : public test_fixtures::OwnFormTest {};

TEST_F(EditJustificationTest, AShortTextSitsLeftRightOrInTheMiddleAndAClickFindsItsCharacters) {
  struct Case {
    std::uint8_t Justification;
    int CaretAfterClickInTheMiddle;
  };
  // The click lands in the middle of the box. A left-justified text ends before it, so the caret
  // goes to the end, 2; a right-justified one starts after it, giving 0; a centred one is hit
  // between its two characters, giving 1.
  const Case cases[] = {{ui::kJustifyLeft, 2}, {ui::kJustifyRight, 0}, {ui::kJustifyCentre, 1}};
  std::vector<std::unique_ptr<ui::TVKEdit>> boxes;
  int top = 10;
  for (const Case& one : cases) {
    auto box = std::make_unique<ui::TVKEdit>(&form_);
    box->StartText = "12";
    box->Justification = one.Justification;
    box->EdgeLook = ui::TVKWin::kEdgeSunken;
    box->BackColor = ui::clWindow;
    box->Left = 10;
    box->Top = top;
    box->Width = 200;
    box->Height = 20;
    box->Init();
    boxes.push_back(std::move(box));
    // Boxes are 20 high, so steps of 40 keep them apart.
    top += 40;
  }
  form_.StartRun();
  Settle();
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const platform::Window& box = *boxes[i]->Window();
    const int width = box.ClientSize().Width;
    const auto [first, last] = InkColumns(box);
    SCOPED_TRACE(testing::Message() << "justification " << int{cases[i].Justification} << ", ink " << first << " to "
                                    << last << " of " << width);
    // Without ink both columns are -1, which would pass the left-justified check below.
    ASSERT_GE(first, 0);
    switch (cases[i].Justification) {
      case ui::kJustifyLeft: EXPECT_LT(last, width / 4); break;
      case ui::kJustifyRight: EXPECT_GT(first, width * 3 / 4); break;
      // Centred ink has first + last close to the width: 94 and 106 in 200. The tolerance of 6 on
      // the sum allows the middle to be 3 pixels off.
      default: EXPECT_NEAR(first + last, width, 6); break;
    }
    test_driver::Click(box);
    Settle();
    const int caret = cases[i].CaretAfterClickInTheMiddle;
    EXPECT_EQ(test_driver::Selection(box), std::make_pair(caret, caret));
  }
}

}  // namespace
