#include "platform/shared/display_scale.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct RectCase {
  const char* Why;
  int Dpi;
  Rect Units, Device;
};

TEST(DisplayScale, RectanglesScaleByTheirEdges) {
  const RectCase cases[] = {
      {"100 %: unchanged", 96, {290, 215, 70, 20}, {290, 215, 70, 20}},
      {"150 %, halves round up", 144, {105, 215, 173, 21}, {158, 323, 259, 31}},
      {"125 %: width from the edges, not the width alone", 120, {1, 0, 2, 2}, {1, 0, 3, 3}},
      {"200 %", 192, {30, 40, 590, 35}, {60, 80, 1180, 70}},
      {"a negative position rounds the same way", 144, {-3, -1, 2, 1}, {-4, -1, 3, 1}},
      {"below 96 dpi the window does not shrink", 72, {10, 10, 5, 5}, {10, 10, 5, 5}},
  };
  for (const RectCase& c : cases) {
    EXPECT_EQ(DisplayScale(c.Dpi).ToDevice(c.Units), c.Device) << c.Why;
  }
}

// Two rectangles side by side stay side by side on the device: no gap and
// no overlap from rounding, and every rectangle comes back as it went.
TEST(DisplayScale, NeighboursStayNeighboursAndEveryRectangleComesBack) {
  for (const int dpi : {96, 108, 120, 144, 168, 192, 240}) {
    const DisplayScale scale(dpi);
    for (int left = -5; left < 40; ++left) {
      for (int width = 0; width < 12; ++width) {
        const Rect first{left, left, width, width};
        const Rect second{left + width, left + width, 3, 3};
        const Rect device = scale.ToDevice(first);
        ASSERT_EQ(device.Left + device.Width, scale.ToDevice(second).Left) << dpi << " " << left << " " << width;
        ASSERT_EQ(scale.FromDevice(device), first) << dpi << " " << left << " " << width;
      }
    }
  }
}

struct TextCase {
  int Dpi;
  int FontHeight, DeviceFontHeight;
  int DeviceExtent, Extent;
};

// A font 21 pixels high at 150 % is 31, not 32: the 590-pixel title scaled
// to 885 pixels still holds its text. Extents round up.
TEST(DisplayScale, FontsRoundDownAndMeasuredExtentsUp) {
  const TextCase cases[] = {
      {96, 21, 21, 586, 586},
      {120, 21, 26, 733, 587},
      {144, 21, 31, 869, 580},
      {144, 11, 16, 16, 11},
      {192, 13, 26, 1173, 587},
      {144, 0, 0, 0, 0},
  };
  for (const TextCase& c : cases) {
    const DisplayScale scale(c.Dpi);
    EXPECT_EQ(scale.FontToDevice(c.FontHeight), c.DeviceFontHeight) << c.Dpi << " dpi, font " << c.FontHeight;
    EXPECT_EQ(scale.ExtentFromDevice(c.DeviceExtent), c.Extent) << c.Dpi << " dpi, extent " << c.DeviceExtent;
  }
}

}  // namespace
}  // namespace platform
