#include "platform/fltk/image_scaling.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/fltk/picture_files.h"
#include "tests/platform/fltk/bitmap_file_builder.h"

namespace platform::fltk {
namespace {

// A picture whose every byte differs from its neighbours', so that a wrong
// weight or a wrong pixel shows.
PixelImage Ramp(int width, int height) {
  PixelImage image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
  for (std::size_t i = 0; i < image.Pixels.size(); ++i) image.Pixels[i] = static_cast<std::uint8_t>((i * 37 + i / 7 * 11) % 256);
  return image;
}

// The average worked out another way: each source pixel becomes a block of
// width × height equal cells, and each target pixel is then the plain mean
// of a block of source-width × source-height cells, rounded half up.
PixelImage AverageByCells(const PixelImage& image, const Rect& source, int width, int height) {
  PixelImage expected{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
  const std::uint64_t cells = static_cast<std::uint64_t>(source.Width) * source.Height;
  for (int ty = 0; ty < height; ++ty) {
    for (int tx = 0; tx < width; ++tx) {
      for (int k = 0; k < 4; ++k) {
        std::uint64_t sum = 0;
        for (int cy = ty * source.Height; cy < (ty + 1) * source.Height; ++cy) {
          for (int cx = tx * source.Width; cx < (tx + 1) * source.Width; ++cx) {
            sum += image.At(source.Left + cx / width, source.Top + cy / height)[k];
          }
        }
        expected.At(tx, ty)[k] = static_cast<std::uint8_t>((sum + cells / 2) / cells);
      }
    }
  }
  return expected;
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
    EXPECT_EQ(scaled.Pixels, AverageByCells(image, c.Source, c.Width, c.Height).Pixels);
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
  for (const std::uint32_t colour : {0xFFFFFFFFu, 0x00000000u}) {
    SCOPED_TRACE(colour);
    const std::vector<std::uint8_t> file = fixtures::BitmapFile(1011, 583, 32, [colour](int, int) { return colour; });
    const std::optional<PixelView> view = ViewBitmapFile(file);
    ASSERT_TRUE(view);
    const PixelImage scaled = ScaleImage(*view, {0, 0, 1011, 583}, 240, 138, StretchMode::Average);
    ASSERT_EQ(scaled.Pixels.size(), 240u * 138u * 4u);
    const std::vector<std::uint8_t> plain(scaled.Pixels.size(), static_cast<std::uint8_t>(colour));
    EXPECT_EQ(scaled.Pixels, plain);
  }
}

// A 24-bit file has no fourth byte: it comes out as 0, and the three
// colour bytes are not shifted into one another.
TEST(AverageScaling, ThreeBytePixelsScaleAsTheirFourByteCopy) {
  const auto pixel = [](int x, int y) { return static_cast<std::uint32_t>((x * 40 + y * 7) << 16 | (y * 30) << 8 | (x * 3 + y)); };
  const std::vector<std::uint8_t> narrow = fixtures::BitmapFile(7, 5, 24, pixel);
  const std::vector<std::uint8_t> wide = fixtures::BitmapFile(7, 5, 32, pixel);
  const PixelImage from_narrow = ScaleImage(*ViewBitmapFile(narrow), {0, 0, 7, 5}, 3, 2, StretchMode::Average);
  const PixelImage from_wide = ScaleImage(*ViewBitmapFile(wide), {0, 0, 7, 5}, 3, 2, StretchMode::Average);
  EXPECT_EQ(from_narrow.Pixels, from_wide.Pixels);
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
}  // namespace platform::fltk
