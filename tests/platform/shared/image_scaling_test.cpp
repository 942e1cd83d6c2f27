#include "platform/shared/image_scaling.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/platform/shared/average_oracle.h"

namespace platform {
namespace {

// A picture whose every byte differs from its neighbours', so that a wrong
// weight or a wrong pixel shows.
PixelImage Ramp(int width, int height) {
  PixelImage image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
  for (std::size_t i = 0; i < image.Pixels.size(); ++i) image.Pixels[i] = static_cast<std::uint8_t>((i * 37 + i / 7 * 11) % 256);
  return image;
}

struct AverageCase {
  const char* Why;
  int ImageWidth, ImageHeight;
  Rect Source;
  int Width, Height;
};

TEST(AverageScaling, EveryTargetPixelIsTheExactWeightedMean) {
  const AverageCase cases[] = {
      {"non-integer factor both ways (2.5, 1.5)", 5, 3, {0, 0, 5, 3}, 2, 2},
      {"non-integer factors, boundary pixels split unevenly", 7, 5, {0, 0, 7, 5}, 3, 2},
      {"integer factor: whole blocks of 4 x 2", 8, 4, {0, 0, 8, 4}, 2, 2},
      {"to a single pixel", 5, 3, {0, 0, 5, 3}, 1, 1},
      {"part of a picture, off the origin", 9, 8, {2, 3, 5, 4}, 2, 3},
      {"enlarged (each target pixel inside one or two source pixels)", 2, 3, {0, 0, 2, 3}, 3, 5},
  };
  for (const AverageCase& c : cases) {
    SCOPED_TRACE(c.Why);
    const PixelImage image = Ramp(c.ImageWidth, c.ImageHeight);
    const PixelImage scaled = ScaleImage(image.View(), c.Source, c.Width, c.Height, StretchMode::Average);
    ASSERT_EQ(scaled.Width, c.Width);
    ASSERT_EQ(scaled.Height, c.Height);
    EXPECT_EQ(scaled.Pixels, fixtures::AverageByCells(image.View(), c.Source, c.Width, c.Height).Pixels);
  }
}

TEST(AverageScaling, SameSizeIsACopy) {
  const PixelImage image = Ramp(7, 5);
  EXPECT_EQ(ScaleImage(image.View(), {0, 0, 7, 5}, 7, 5, StretchMode::Average).Pixels, image.Pixels);
}

// Two pixels 1 and 2 make 1.5, which rounds up; 0 and 1 beside 1 make 2/3.
TEST(AverageScaling, RoundsTheMeanToTheNearestHalvesUp) {
  PixelImage image{3, 1, {1, 1, 1, 1, 2, 2, 2, 2, 0, 0, 0, 0}};
  EXPECT_EQ(ScaleImage(image.View(), {0, 0, 2, 1}, 1, 1, StretchMode::Average).Pixels, (std::vector<std::uint8_t>{2, 2, 2, 2}));
  image.Pixels = {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1};
  EXPECT_EQ(ScaleImage(image.View(), {0, 0, 3, 1}, 1, 1, StretchMode::Average).Pixels, (std::vector<std::uint8_t>{1, 1, 1, 1}));
}

// The circuit picture's real size and place: a plain picture stays plain,
// with no pixel lost to rounding at 255 or creeping up from 0.
TEST(AverageScaling, TheCircuitPicturesScaleKeepsWhiteWhiteAndBlackBlack) {
  for (const std::uint8_t value : {std::uint8_t{0xFF}, std::uint8_t{0x00}}) {
    SCOPED_TRACE(static_cast<int>(value));
    const PixelImage plain_image{1011, 583, std::vector<std::uint8_t>(1011u * 583u * 4u, value)};
    const PixelImage scaled = ScaleImage(plain_image.View(), {0, 0, 1011, 583}, 240, 138, StretchMode::Average);
    ASSERT_EQ(scaled.Pixels.size(), 240u * 138u * 4u);
    const std::vector<std::uint8_t> plain(scaled.Pixels.size(), value);
    EXPECT_EQ(scaled.Pixels, plain);
  }
}

// Three-byte pixels (a 24-bit file) have no fourth byte: it comes out as 0,
// and the three colour bytes are not shifted into one another.
TEST(AverageScaling, ThreeBytePixelsScaleAsTheirFourByteCopy) {
  const PixelImage wide = Ramp(7, 5);
  std::vector<std::uint8_t> narrow;
  for (std::size_t i = 0; i < wide.Pixels.size(); ++i) {
    if (i % 4 != 3) narrow.push_back(wide.Pixels[i]);
  }
  PixelImage without_fourth = wide;
  for (std::size_t i = 3; i < without_fourth.Pixels.size(); i += 4) without_fourth.Pixels[i] = 0;
  const PixelView narrow_view{narrow.data(), 7 * 3, 7, 5, 3};
  EXPECT_EQ(ScaleImage(narrow_view, {0, 0, 7, 5}, 3, 2, StretchMode::Average).Pixels,
            ScaleImage(without_fourth.View(), {0, 0, 7, 5}, 3, 2, StretchMode::Average).Pixels);
}

struct DropCase {
  const char* Why;
  int ImageWidth, ImageHeight;
  Rect Source;
  int Width, Height;
  std::vector<int> Columns, Rows;  // the source pixel taken for each target column and row
};

TEST(DropScaling, TakesTheSourcePixelUnderEachTargetPixelsCentre) {
  const DropCase cases[] = {
      {"integer factor: every second pixel from the middle", 6, 4, {0, 0, 6, 4}, 3, 2, {1, 3, 5}, {1, 3}},
      {"non-integer factor 2.5", 5, 5, {0, 0, 5, 5}, 2, 2, {1, 3}, {1, 3}},
      {"part of a picture", 9, 8, {2, 3, 5, 4}, 2, 3, {3, 5}, {3, 5, 6}},
      {"same size", 3, 2, {0, 0, 3, 2}, 3, 2, {0, 1, 2}, {0, 1}},
      {"enlarged: pixels repeat", 2, 1, {0, 0, 2, 1}, 4, 1, {0, 0, 1, 1}, {0}},
  };
  for (const DropCase& c : cases) {
    SCOPED_TRACE(c.Why);
    const PixelImage image = Ramp(c.ImageWidth, c.ImageHeight);
    const PixelImage scaled = ScaleImage(image.View(), c.Source, c.Width, c.Height, StretchMode::Drop);
    for (int ty = 0; ty < c.Height; ++ty) {
      for (int tx = 0; tx < c.Width; ++tx) {
        const std::uint8_t* want = image.At(c.Columns[tx], c.Rows[ty]);
        EXPECT_EQ(std::vector<std::uint8_t>(scaled.At(tx, ty), scaled.At(tx, ty) + 4), std::vector<std::uint8_t>(want, want + 4))
            << tx << ", " << ty;
      }
    }
  }
}

// The picture window gives a bitmap's memory back as the copy passes it:
// a row reported as passed must never be read again. Spoiling each passed
// row shows any late read as a changed result.
TEST(ScalingRowsPassed, NoRowIsReadAfterItIsPassed) {
  for (const StretchMode mode : {StretchMode::Average, StretchMode::Drop}) {
    // Target rows that split a source row, and ones that meet between rows.
    for (const Rect& source : {Rect{1, 2, 9, 10}, Rect{0, 0, 11, 12}}) {
      SCOPED_TRACE(testing::Message() << (mode == StretchMode::Average ? "average " : "drop ") << source.Top);
      const PixelImage clean = Ramp(11, 13);
      const PixelImage expected = ScaleImage(clean.View(), source, 4, 3, mode);
      PixelImage spoilt = clean;
      int passed = 0;
      const PixelImage scaled = ScaleImage(spoilt.View(), source, 4, 3, mode, [&](int row) {
        EXPECT_GE(row, passed) << "rows are passed from the top down";
        for (; passed < row; ++passed) std::fill(spoilt.At(0, passed), spoilt.At(0, passed) + 11 * 4, 0xAA);
      });
      EXPECT_EQ(scaled.Pixels, expected.Pixels);
      EXPECT_GT(passed, source.Top) << "some rows were passed";
    }
  }
}

}  // namespace
}  // namespace platform
