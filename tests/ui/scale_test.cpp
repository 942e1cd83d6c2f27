// The window on a display with a scale: the elements lay out in 96-dpi
// units and the display shows everything that many times larger. The test
// stages run these on displays of several resolutions and name the
// resolution in LEDCALC_EXPECTED_DPI (96 when it is not set).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/window/composition.h"
#include "app/window/program.h"
#include "platform/shared/display_scale.h"
#include "platform/shared/image_scaling.h"
#include "platform/shared/pixel_image.h"
#include "tests/platform/shared/average_oracle.h"
#include "tests/ui/driver.h"
#include "tests/ui/element_fixtures.h"

namespace {

void Settle() { test_driver::Settle(&app::ProcessPendingMessages); }

std::string TextOf(const ui::TVKWin& box) { return dynamic_cast<platform::EditWindow&>(*box.Window()).Text(); }

int ExpectedDpi() {
  const char* dpi = std::getenv("LEDCALC_EXPECTED_DPI");
  return dpi != nullptr ? std::atoi(dpi) : 96;
}

bool Overlap(const platform::Rect& a, const platform::Rect& b) {
  return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height &&
         b.Top < a.Top + a.Height;
}

bool Uniform(const std::vector<std::uint32_t>& pixels) {
  return std::all_of(pixels.begin(), pixels.end(), [&](std::uint32_t pixel) { return pixel == pixels.front(); });
}

// The circuit bitmap file, its rows as they lie (bottom-up).
struct BitmapFile {
  std::vector<std::uint8_t> Bytes;
  platform::PixelView Pixels;
};

BitmapFile ReadCircuitBitmap() {
  std::ifstream file(LEDCALC_CIRCUIT_BITMAP, std::ios::binary);
  BitmapFile bitmap{std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), {}), {}};
  const auto field = [&](std::size_t at) {
    return static_cast<std::int32_t>(bitmap.Bytes[at] | bitmap.Bytes[at + 1] << 8 | bitmap.Bytes[at + 2] << 16 |
                                     static_cast<std::uint32_t>(bitmap.Bytes[at + 3]) << 24);
  };
  if (bitmap.Bytes.size() < 54) return bitmap;
  const int width = field(18);
  const int height = field(22);
  const std::ptrdiff_t row = static_cast<std::ptrdiff_t>(width) * 4;
  bitmap.Pixels = {bitmap.Bytes.data() + field(10) + row * (height - 1), -row, width, height, 4};
  return bitmap;
}

class ScaledWindowTest : public ::testing::Test {
 protected:
  ScaledWindowTest()
      : window_(std::make_unique<app::TClassMainForm_5AB93F0>([](std::string_view) {})), w_(*window_) {}

  ~ScaledWindowTest() override {
    window_.reset();
    test_fixtures::ResetProcessState();
  }

  void Start() {
    w_.MainForm->StartRun();
    Settle();
  }

  std::vector<ui::TVKWin*> Boxes() const {
    return {w_.VoltageEdit, w_.FrequencyEdit, w_.CapacitanceEdit, w_.CalcButton, w_.CurrentEdit};
  }

  std::vector<ui::TVKLabel*> SizedLabels() const {
    return {w_.VoltageLabel,     w_.FrequencyLabel,       w_.CapacitanceLabel,
            w_.CurrentLabel,     w_.VoltageUnitLabel,     w_.FrequencyUnitLabel,
            w_.CapacitanceUnitLabel, w_.CurrentUnitLabel, w_.CreditLabel};
  }

  const platform::DisplayScale scale_{ExpectedDpi()};
  std::unique_ptr<app::TClassMainForm_5AB93F0> window_;
  app::TClassMainForm_5AB93F0& w_;
};

// Each element where the layout puts it, in the size that it has in
// 96-dpi units, times the display's factor: every edge within a pixel.
TEST_F(ScaledWindowTest, EveryElementSitsAtItsLayoutPlaceTimesTheScale) {
  Start();
  const double factor = scale_.Dpi() / 96.0;
  std::vector<ui::TVKWin*> elements = Boxes();
  for (ui::TVKLabel* label : SizedLabels()) elements.push_back(label);
  elements.push_back(w_.TitleLabel);
  elements.push_back(w_.CircuitImage);
  for (const ui::TVKWin* element : elements) {
    const platform::Rect units = element->Window()->Bounds();
    EXPECT_EQ(units.Left, element->Left);
    EXPECT_EQ(units.Top, element->Top);
    const platform::Rect device = test_driver::DeviceBounds(*element->Window());
    const double edges[][2] = {{static_cast<double>(device.Left), units.Left * factor},
                               {static_cast<double>(device.Top), units.Top * factor},
                               {static_cast<double>(device.Left + device.Width), (units.Left + units.Width) * factor},
                               {static_cast<double>(device.Top + device.Height), (units.Top + units.Height) * factor}};
    for (const auto& edge : edges) EXPECT_NEAR(edge[0], edge[1], 1.0) << element->Left << ", " << element->Top;
  }
  EXPECT_EQ(w_.TitleLabel->Window()->Bounds(), (platform::Rect{30, 40, 590, 35}));
  EXPECT_EQ(w_.CircuitImage->Window()->Bounds(), (platform::Rect{190, 385, 240, 160}));
  const platform::Size client = w_.MainForm->Window()->ClientSize();
  const platform::Rect device_client = test_driver::DeviceBounds(*w_.MainForm->Window());
  EXPECT_NEAR(device_client.Width, client.Width * factor, 1.0);
  EXPECT_NEAR(device_client.Height, client.Height * factor, 1.0);
}

TEST_F(ScaledWindowTest, NoLabelCoversABoxOrTheButton) {
  Start();
  std::vector<ui::TVKLabel*> labels = SizedLabels();
  labels.push_back(w_.TitleLabel);
  for (const ui::TVKLabel* label : labels) {
    for (const ui::TVKWin* box : Boxes()) {
      EXPECT_FALSE(Overlap(test_driver::DeviceBounds(*label->Window()), test_driver::DeviceBounds(*box->Window())))
          << label->LabelText.View() << " covers the element at " << box->Left << ", " << box->Top;
    }
  }
}

// The example typed box by box, each box reached by a click on its centre.
TEST_F(ScaledWindowTest, AClickOnEachBoxFocusesItAndTheExampleGivesItsCurrent) {
  Start();
  const std::pair<ui::TVKEdit*, const char*> inputs[] = {
      {w_.VoltageEdit, "220"}, {w_.FrequencyEdit, "50"}, {w_.CapacitanceEdit, "0.47"}};
  for (const auto& [box, text] : inputs) {
    test_driver::Click(*box->Window());
    Settle();
    EXPECT_TRUE(box->Window()->HasFocus()) << text;
    test_driver::TypeText(text);
    Settle();
  }
  test_driver::Click(*w_.CurrentEdit->Window());
  Settle();
  EXPECT_TRUE(w_.CurrentEdit->Window()->HasFocus());
  test_driver::Click(*w_.CalcButton->Window());
  Settle();
  EXPECT_EQ(TextOf(*w_.VoltageEdit), "220");
  EXPECT_EQ(TextOf(*w_.FrequencyEdit), "50");
  EXPECT_EQ(TextOf(*w_.CapacitanceEdit), "0.47");
  EXPECT_EQ(TextOf(*w_.CurrentEdit), "32.4676");
}

// The title fits its 590 units on one line: below the first line the label
// shows nothing but its background.
TEST_F(ScaledWindowTest, TheTitleStaysOnOneLine) {
  Start();
  const platform::Window& title = *w_.TitleLabel->Window();
  EXPECT_LE(title.MeasureText(w_.TitleLabel->LabelText.View()).Width, 590);
  const platform::Rect device = test_driver::DeviceBounds(title);
  const int line = test_driver::DrawnTextExtent(title, w_.TitleLabel->LabelText.View()).Height;
  ASSERT_LT(line, device.Height);
  EXPECT_TRUE(Uniform(test_driver::ShownPixels(title, {0, line, device.Width, device.Height - line})));
  EXPECT_FALSE(Uniform(test_driver::ShownPixels(title, {0, 0, device.Width, line})));
}

// A label sized to its text keeps a column of its background at the
// right: a last character cut at the edge would show ink there.
TEST_F(ScaledWindowTest, ALabelSizedToItsTextShowsItsLastCharacterWhole) {
  Start();
  for (const ui::TVKLabel* label : SizedLabels()) {
    const platform::Rect device = test_driver::DeviceBounds(*label->Window());
    EXPECT_TRUE(Uniform(test_driver::ShownPixels(*label->Window(), {device.Width - 1, 0, 1, device.Height})))
        << "the label at " << label->Left << ", " << label->Top;
  }
}

// The circuit averaged from the bitmap straight to its size on the display.
TEST_F(ScaledWindowTest, TheCircuitShowsTheExactAreaAverageOfTheBitmap) {
  const BitmapFile bitmap = ReadCircuitBitmap();
  ASSERT_EQ(bitmap.Pixels.Width, 1011);
  ASSERT_EQ(bitmap.Pixels.Height, 583);
  Start();
  const platform::Rect target = scale_.ToDevice(platform::Rect{0, 11, 240, 138});
  const platform::PixelImage expected =
      fixtures::AverageByCells(bitmap.Pixels, {0, 0, 1011, 583}, target.Width, target.Height);
  const std::vector<std::uint32_t> shown = test_driver::ShownPixels(*w_.CircuitImage->Window(), target);
  ASSERT_EQ(shown.size(), static_cast<std::size_t>(target.Width) * target.Height);
  int differing = 0;
  for (int y = 0; y < target.Height; ++y) {
    for (int x = 0; x < target.Width; ++x) {
      const std::uint8_t* pixel = expected.At(x, y);
      const std::uint32_t want = static_cast<std::uint32_t>(pixel[2]) << 16 | pixel[1] << 8 | pixel[0];
      if (shown[static_cast<std::size_t>(y) * target.Width + x] != want) ++differing;
    }
  }
  EXPECT_EQ(differing, 0) << "of " << shown.size() << " pixels";
}

// Dropping takes whole source pixels, the system's own choice of them
// (under Wine the left or top one of a cell rather than ours under its
// centre, so a 5-px wire lands on one target pixel or its neighbour): most
// of the line art lands where the bitmap has it; a flipped or shifted
// picture meets it only where lines cross.
TEST_F(ScaledWindowTest, TheCircuitDroppedShowsTheBitmapsLinesInPlace) {
  const BitmapFile bitmap = ReadCircuitBitmap();
  w_.CircuitImage->SetSmoothStretch(false);
  Start();
  w_.CircuitImage->Window()->Invalidate();
  Settle();
  const platform::Rect target = scale_.ToDevice(platform::Rect{0, 11, 240, 138});
  const platform::PixelImage expected = platform::ScaleImage(bitmap.Pixels, {0, 0, 1011, 583}, target.Width,
                                                             target.Height, platform::StretchMode::Drop);
  const std::vector<std::uint32_t> shown = test_driver::ShownPixels(*w_.CircuitImage->Window(), target);
  ASSERT_EQ(shown.size(), static_cast<std::size_t>(target.Width) * target.Height);
  int dark = 0;
  int dark_shown_dark = 0;
  for (int y = 0; y < target.Height; ++y) {
    for (int x = 0; x < target.Width; ++x) {
      if (expected.At(x, y)[1] >= 128) continue;
      ++dark;
      if ((shown[static_cast<std::size_t>(y) * target.Width + x] >> 8 & 0xFF) < 128) ++dark_shown_dark;
    }
  }
  ASSERT_GT(dark, 0);
  EXPECT_GE(dark_shown_dark * 2, dark) << dark_shown_dark << " of " << dark << " dark pixels shown dark";
}

}  // namespace
