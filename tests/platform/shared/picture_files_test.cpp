/*
 * Builds small bitmap files in memory with BitmapFile and checks what ViewBitmapFile makes of
 * them. Distinct supplies the pixel values when a file is built and again when they are compared,
 * with Read turning the viewed bytes back into a number. The refusal test starts from a file that
 * is accepted, so that each damaged copy differs from it in one respect.
 */
#include "platform/shared/picture_files.h"

#include <gtest/gtest.h>

#include "tests/platform/shared/bitmap_file_builder.h"

namespace platform {
namespace {

using fixtures::BitmapFile;

// Each byte tells something of the place: (2, 3) gives 0x40030205, that is 0x40, y, x and x + y,
// so swapped axes or shifted bytes show.
std::uint32_t Distinct(int x, int y) { return 0x40000000u | static_cast<std::uint32_t>(y * 0x10000 + x * 0x100 + x + y); }

// Puts the bytes together lowest first, the order in which the builder stores them.
std::uint32_t Read(const PixelView& view, int x, int y, int bytes) {
  std::uint32_t value = 0;
  for (int i = 0; i < bytes; ++i) value |= static_cast<std::uint32_t>(view.At(x, y)[i]) << (8 * i);
  return value;
}

// Every pixel read in place where the file stores it, for both row orders
// and both pixel sizes (a 24-bit row of 3 pixels is padded by 3 bytes).
TEST(ViewBitmapFile, ReadsEveryPixelInPlaceInTopDownOrder) {
  struct Case {
    int Height;
    int Bits;
  };
  for (const Case c : {Case{4, 32}, Case{-4, 32}, Case{4, 24}, Case{-4, 24}}) {
    SCOPED_TRACE(testing::Message() << "height " << c.Height << ", " << c.Bits << " bits");
    const std::vector<std::uint8_t> file = BitmapFile(3, c.Height, c.Bits, Distinct);
    const std::optional<PixelView> view = ViewBitmapFile(file);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->Width, 3);
    EXPECT_EQ(view->Height, 4);
    EXPECT_EQ(view->PixelBytes, c.Bits / 8);
    const std::uint32_t mask = c.Bits == 32 ? 0xFFFFFFFFu : 0xFFFFFFu;
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 3; ++x) {
        // The pixel's address must lie inside the file's own buffer, past the 54 header bytes; a
        // view of copied pixels would fail here.
        EXPECT_GE(view->At(x, y), file.data() + 54);
        EXPECT_LE(view->At(x, y) + view->PixelBytes, file.data() + file.size());
        EXPECT_EQ(Read(*view, x, y, view->PixelBytes), Distinct(x, y) & mask) << x << ", " << y;
      }
    }
  }
}

TEST(ViewBitmapFile, RefusesWhatItCannotReadInPlace) {
  const std::vector<std::uint8_t> good = BitmapFile(3, 2, 32, Distinct);
  ASSERT_TRUE(ViewBitmapFile(good));

  std::vector<std::uint8_t> truncated = good;
  truncated.pop_back();  // one byte short of the last row
  std::vector<std::uint8_t> compressed = good;
  // Byte 30 begins the compression field, which the builder leaves at 0.
  compressed[30] = 3;
  std::vector<std::uint8_t> paletted = BitmapFile(3, 2, 8, Distinct);
  std::vector<std::uint8_t> colour_table = good;
  // The pixel data now claims to start at byte 58, not directly after the headers.
  colour_table[10] = 54 + 4;
  std::vector<std::uint8_t> not_a_bitmap = good;
  not_a_bitmap[0] = 'X';
  std::vector<std::uint8_t> no_width = BitmapFile(0, 2, 32, Distinct);
  for (const auto* file : {&truncated, &compressed, &paletted, &colour_table, &not_a_bitmap, &no_width}) {
    EXPECT_FALSE(ViewBitmapFile(*file));
  }
  // Twenty bytes end inside the width field, which fills bytes 18 to 21.
  EXPECT_FALSE(ViewBitmapFile(std::span<const std::uint8_t>(good.data(), 20)));
}

}  // namespace
}  // namespace platform
