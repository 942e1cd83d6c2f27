// The circuit that the build averaged for the window at 100 % is the exact
// area average of the bitmap, worked out here another way, row for row as
// FLTK draws it.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "platform/fltk/prescaled_circuit.h"
#include "platform/shared/picture_files.h"
#include "tests/platform/shared/average_oracle.h"

namespace {

// A file that cannot be opened gives an empty vector and no error of its own; the ASSERT checks in
// the test are what stop it then.
std::vector<std::uint8_t> ReadFile(const char* path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(PreScaledCircuit, IsTheAverageOfTheWholeBitmapAsRedGreenBlueRows) {
  const std::vector<std::uint8_t> bitmap_file = ReadFile(LEDCALC_CIRCUIT_BITMAP);
  // The view points into bitmap_file and owns no pixels, so that vector has to outlive every read
  // through the view.
  const std::optional<platform::PixelView> bitmap = platform::ViewBitmapFile(bitmap_file);
  ASSERT_TRUE(bitmap.has_value());
  const platform::Rect source = platform::fltk::kPreScaledCircuitSource;
  ASSERT_EQ((platform::Rect{0, 0, bitmap->Width, bitmap->Height}), source);

  const platform::Size size = platform::fltk::kPreScaledCircuitSize;
  const platform::PixelImage expected = fixtures::AverageByCells(*bitmap, source, size.Width, size.Height);
  const std::vector<std::uint8_t> rows = ReadFile(LEDCALC_PRESCALED_CIRCUIT_FILE);
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(size.Width) * size.Height * 3);
  int differing = 0;
  for (int y = 0; y < size.Height; ++y) {
    for (int x = 0; x < size.Width; ++x) {
      const std::uint8_t* want = expected.At(x, y);
      // The rows are packed three bytes to a pixel with no padding: at a width of 240, pixel (2,
      // 1) would start at byte (240 + 2) * 3 = 726.
      const std::uint8_t* got = &rows[(static_cast<std::size_t>(y) * size.Width + x) * 3];
      // The averaged image keeps the bitmap's order, blue first, while the built rows have red
      // first, so bytes 0 and 2 are compared crosswise.
      if (got[0] != want[2] || got[1] != want[1] || got[2] != want[0]) ++differing;
    }
  }
  EXPECT_EQ(differing, 0) << "of " << size.Width * size.Height << " pixels";
}

}  // namespace
