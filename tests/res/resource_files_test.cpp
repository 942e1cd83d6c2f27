// Checks the committed picture resources byte by byte: the headers the
// program's loaders rely on, and pixels that really are a circuit drawing
// and a bulb on a transparent ground.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Binary mode keeps the bytes as stored, with no line-end translation. A file that cannot be
// opened gives an empty vector instead of an error, and the size assertion at the head of each
// test then stops that test.
Bytes readFile(const std::string& name) {
  std::ifstream in(std::string(LEDCALC_RES_DIR) + "/" + name, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Little-endian: bytes 28 00 (hex) give 40. A position past the end makes at() throw
// std::out_of_range.
std::uint32_t u16(const Bytes& b, std::size_t at) { return b.at(at) | b.at(at + 1) << 8; }

// Little-endian: bytes F3 03 00 00 (hex) give 243 + 3 * 256 = 1011. The top byte is cast before
// its shift because it would otherwise be promoted to a signed int, where 0x80 or more shifted by
// 24 does not fit.
std::uint32_t u32(const Bytes& b, std::size_t at) {
  return b.at(at) | b.at(at + 1) << 8 | b.at(at + 2) << 16 | static_cast<std::uint32_t>(b.at(at + 3)) << 24;
}

struct InfoHeaderField {
  const char* name;
  std::size_t offset;  // from the start of the 40-byte header
  // The value 2 selects a two-byte read; any other value reads four bytes.
  int bytes;
  std::uint32_t expected;
};

// Start is where the 40-byte header begins in the file: 14 in the bitmap, 22 in the icon. The
// checks are EXPECTs, so one wrong field does not hide the ones after it.
void expectInfoHeader(const Bytes& file, std::size_t start, const std::vector<InfoHeaderField>& fields) {
  for (const auto& f : fields) {
    const std::uint32_t actual = f.bytes == 2 ? u16(file, start + f.offset) : u32(file, start + f.offset);
    EXPECT_EQ(actual, f.expected) << f.name;
  }
}

constexpr std::size_t kBitmapWidth = 1011;
constexpr std::size_t kBitmapHeight = 583;
// 1011 * 583 pixels of 4 bytes each. The number is written out so that the header test can compare
// it with the product.
constexpr std::size_t kBitmapPixelBytes = 2'357'652;
// The file header takes 14 bytes and the info header 40, so pixels start at byte 54.
constexpr std::size_t kBitmapPixelOffset = 14 + 40;

// The file is read once for the whole suite and shared by its tests, which get only const access
// to it, so their order does not matter.
class CircuitBitmap : public testing::Test {
 protected:
  static void SetUpTestSuite() { file_ = new Bytes(readFile("BITMAP0.bmp")); }
  static void TearDownTestSuite() { delete file_; }
  static const Bytes& file() { return *file_; }
  // Row 0 is the top of the picture; the file stores rows bottom-up.
  static const std::uint8_t* pixel(std::size_t x, std::size_t top) {
    // The top row (0) is storage row 582, so its first pixel lies at 54 + 582 * 1011 * 4 =
    // 2,353,662. The value of top must stay below the height, or the unsigned subtraction wraps.
    // Only the pixel's first byte is bounds-checked here; the callers' size assertion covers the
    // other three.
    const std::size_t row = kBitmapHeight - 1 - top;
    return &file_->at(kBitmapPixelOffset + (row * kBitmapWidth + x) * 4);
  }

 private:
  static inline Bytes* file_ = nullptr;
};

TEST_F(CircuitBitmap, HasExactlyTheHeadersAndSize) {
  // This has to be an ASSERT: the reads through [] below do no bounds check. Equality also rules
  // out stray bytes after the pixels.
  ASSERT_EQ(file().size(), kBitmapPixelOffset + kBitmapPixelBytes);
  EXPECT_EQ(file()[0], 'B');
  EXPECT_EQ(file()[1], 'M');
  EXPECT_EQ(u32(file(), 2), file().size()) << "file size";
  EXPECT_EQ(u32(file(), 6), 0u) << "reserved";
  EXPECT_EQ(u32(file(), 10), kBitmapPixelOffset) << "pixel offset: no colour table";
  expectInfoHeader(file(), 14,
                   {{"header size", 0, 4, 40},
                    {"width", 4, 4, kBitmapWidth},
                    {"height (positive: bottom-up)", 8, 4, kBitmapHeight},
                    {"planes", 12, 2, 1},
                    {"bits per pixel", 14, 2, 32},
                    {"compression", 16, 4, 0},
                    {"image size", 20, 4, kBitmapPixelBytes},
                    {"horizontal resolution", 24, 4, 0},
                    {"vertical resolution", 28, 4, 0},
                    {"colours used", 32, 4, 0},
                    {"colours important", 36, 4, 0}});
  // Bitmap rows are padded to a multiple of 4 bytes. At 4 bytes a pixel a row is 4044 bytes,
  // already such a multiple, so pixel() can step by width alone.
  EXPECT_EQ(kBitmapWidth * kBitmapHeight * 4, kBitmapPixelBytes) << "rows need no padding";
}

TEST_F(CircuitBitmap, EveryPixelIsGreyWithAZeroFourthByte) {
  ASSERT_EQ(file().size(), kBitmapPixelOffset + kBitmapPixelBytes);
  std::size_t faults = 0;
  for (std::size_t top = 0; top < kBitmapHeight; ++top) {
    for (std::size_t x = 0; x < kBitmapWidth; ++x) {
      const std::uint8_t* p = pixel(x, top);
      if (p[0] != p[1] || p[1] != p[2] || p[3] != 0) {
        // The first five bad pixels are named and the rest only counted, so a wholly wrong picture
        // does not print 589,413 messages.
        if (faults++ < 5) ADD_FAILURE() << "pixel (" << x << ", " << top << ") is not grey with a 0 fourth byte";
      }
    }
  }
  EXPECT_EQ(faults, 0u);
}

// Black line art on a white ground: mostly white, a real share of black,
// and the drawing spread over the picture rather than a blob in one place.
TEST_F(CircuitBitmap, IsBlackLineArtOnWhite) {
  ASSERT_EQ(file().size(), kBitmapPixelOffset + kBitmapPixelBytes);
  std::size_t white = 0, black = 0;
  std::size_t blackInQuarter[2][2] = {};
  for (std::size_t top = 0; top < kBitmapHeight; ++top) {
    for (std::size_t x = 0; x < kBitmapWidth; ++x) {
      // One channel is enough, as the grey test above requires the three to be equal. Shades from
      // 64 to 254 count as neither white nor black.
      const std::uint8_t grey = pixel(x, top)[0];
      if (grey == 255) ++white;
      if (grey < 64) {
        ++black;
        // Multiplying before dividing gives index 0 or 1: row 291 gives 582 / 583 = 0 and row 292
        // gives 584 / 583 = 1. Columns split the same way between 505 and 506.
        ++blackInQuarter[top * 2 / kBitmapHeight][x * 2 / kBitmapWidth];
      }
    }
  }
  // A double, so that the shares below are not cut to 0 by integer division.
  const double total = kBitmapWidth * kBitmapHeight;
  EXPECT_GT(white / total, 0.75);
  EXPECT_GT(black / total, 0.03);
  // The share is of the whole picture, not of the quarter: each quarter needs at least 1,769 black
  // pixels.
  for (const auto& half : blackInQuarter)
    for (std::size_t count : half) EXPECT_GT(count / total, 0.003) << "a quarter of the picture is empty";
}

// The picture is shown with no border of its own: its edges are ground.
TEST_F(CircuitBitmap, CornersAreWhite) {
  ASSERT_EQ(file().size(), kBitmapPixelOffset + kBitmapPixelBytes);
  // Only the first pair spells out its type; the other braces take theirs from it.
  for (auto [x, top] : {std::pair<std::size_t, std::size_t>{0, 0}, {kBitmapWidth - 1, 0}, {0, kBitmapHeight - 1},
                        {kBitmapWidth - 1, kBitmapHeight - 1}})
    EXPECT_EQ(pixel(x, top)[0], 255) << "corner (" << x << ", " << top << ")";
}

constexpr std::size_t kIconSize = 128;
// A 6-byte directory header and one 16-byte entry, so the image starts at byte 22.
constexpr std::size_t kIconDirBytes = 6 + 16;
// 40 header bytes, 65,536 colour bytes and 2,048 mask bytes.
constexpr std::size_t kIconImageBytes = 67'624;
constexpr std::size_t kIconColourBytes = kIconSize * kIconSize * 4;
// One bit per pixel: 128 bits are 16 bytes, a multiple of 4, so mask rows need no padding either.
constexpr std::size_t kIconMaskRowBytes = 16;
constexpr std::size_t kIconMaskBytes = kIconMaskRowBytes * kIconSize;

// Shares one read of the file among its tests, as the bitmap suite does. The offsets build on each
// other: header at 22, colours at 62, mask at 65,598.
class BulbIcon : public testing::Test {
 protected:
  static void SetUpTestSuite() { file_ = new Bytes(readFile("ICON0.ico")); }
  static void TearDownTestSuite() { delete file_; }
  static const Bytes& file() { return *file_; }
  static constexpr std::size_t kImage = kIconDirBytes;
  static constexpr std::size_t kColours = kImage + 40;
  static constexpr std::size_t kMask = kColours + kIconColourBytes;
  // Blue, green, red, alpha of the pixel in storage row `row` (bottom-up).
  static const std::uint8_t* pixel(std::size_t x, std::size_t row) {
    return &file_->at(kColours + (row * kIconSize + x) * 4);
  }
  static bool maskSaysTransparent(std::size_t x, std::size_t row) {
    // The leftmost pixel is the highest bit of its byte: x = 10 is byte 1, bit 0x80 >> 2 = 0x20. A
    // set bit means transparent.
    return file_->at(kMask + row * kIconMaskRowBytes + x / 8) & (0x80 >> (x % 8));
  }

 private:
  static inline Bytes* file_ = nullptr;
};

TEST_F(BulbIcon, HasExactlyTheHeadersAndSize) {
  ASSERT_EQ(file().size(), kIconDirBytes + kIconImageBytes);
  EXPECT_EQ(u16(file(), 0), 0u) << "reserved";
  EXPECT_EQ(u16(file(), 2), 1u) << "type: icon";
  EXPECT_EQ(u16(file(), 4), 1u) << "one image";
  EXPECT_EQ(file()[6], kIconSize) << "entry width";
  EXPECT_EQ(file()[7], kIconSize) << "entry height";
  EXPECT_EQ(file()[8], 0) << "entry colour count";
  EXPECT_EQ(file()[9], 0) << "entry reserved";
  EXPECT_EQ(u16(file(), 10), 1u) << "entry planes";
  EXPECT_EQ(u16(file(), 12), 32u) << "entry bits per pixel";
  EXPECT_EQ(u32(file(), 14), kIconImageBytes) << "entry image bytes";
  EXPECT_EQ(u32(file(), 18), kIconDirBytes) << "entry image offset";
  EXPECT_EQ(40 + kIconColourBytes + kIconMaskBytes, kIconImageBytes);
  // The stored height is 256, twice the picture's, because an icon's header counts the colour rows
  // and the mask rows together.
  expectInfoHeader(file(), kImage,
                   {{"header size", 0, 4, 40},
                    {"width", 4, 4, kIconSize},
                    {"height: image and mask", 8, 4, 2 * kIconSize},
                    {"planes", 12, 2, 1},
                    {"bits per pixel", 14, 2, 32},
                    {"compression", 16, 4, 0},
                    {"image size: colours and mask", 20, 4, kIconColourBytes + kIconMaskBytes},
                    {"horizontal resolution", 24, 4, 3780},
                    {"vertical resolution", 28, 4, 3780},
                    {"colours used", 32, 4, 0},
                    {"colours important", 36, 4, 0}});
}

TEST_F(BulbIcon, MaskAgreesWithAlpha) {
  ASSERT_EQ(file().size(), kIconDirBytes + kIconImageBytes);
  std::size_t disagreements = 0;
  for (std::size_t row = 0; row < kIconSize; ++row) {
    for (std::size_t x = 0; x < kIconSize; ++x) {
      // Only alpha 0 counts as transparent; a faint pixel with alpha 1 must have its mask bit
      // clear.
      const bool transparent = pixel(x, row)[3] == 0;
      if (maskSaysTransparent(x, row) != transparent) {
        if (disagreements++ < 5) ADD_FAILURE() << "mask and alpha disagree at (" << x << ", row " << row << ")";
      }
    }
  }
  EXPECT_EQ(disagreements, 0u);
}

// A bulb on a transparent ground: transparent corners, an opaque middle,
// both in real amounts, and yellow glass above a blue base (rows are
// stored bottom-up, so the glass is in the upper storage rows).
TEST_F(BulbIcon, IsAnOpaqueBulbOnATransparentGround) {
  ASSERT_EQ(file().size(), kIconDirBytes + kIconImageBytes);
  std::size_t opaque = 0, transparent = 0;
  for (std::size_t row = 0; row < kIconSize; ++row) {
    for (std::size_t x = 0; x < kIconSize; ++x) {
      const std::uint8_t alpha = pixel(x, row)[3];
      if (alpha == 255) ++opaque;
      if (alpha == 0) ++transparent;
    }
  }
  // Pixels with partial alpha fall in neither count, so the two shares need not add up to 1. Each
  // must exceed a fifth of 16,384 pixels, so 3,277 or more.
  const double total = kIconSize * kIconSize;
  EXPECT_GT(opaque / total, 0.2);
  EXPECT_GT(transparent / total, 0.2);
  EXPECT_EQ(pixel(0, 0)[3], 0);
  EXPECT_EQ(pixel(kIconSize - 1, kIconSize - 1)[3], 0);

  // Column 64, storage row 80, which is row 47 from the top.
  const std::uint8_t* glass = pixel(kIconSize / 2, kIconSize * 5 / 8);
  EXPECT_EQ(glass[3], 255);
  EXPECT_GT(glass[2], 200) << "glass red";
  EXPECT_GT(glass[1], 180) << "glass green";
  EXPECT_LT(glass[0], 100) << "glass blue";

  bool blueBase = false;
  // Searches the middle column of the lowest quarter, storage rows 0 to 31; one matching pixel is
  // enough.
  for (std::size_t row = 0; row < kIconSize / 4; ++row) {
    const std::uint8_t* p = pixel(kIconSize / 2, row);
    // The margin over red keeps out white and light grey, where blue is high too: 255 > 255 + 60
    // is false. The sum is an int, so it cannot wrap at 255.
    if (p[3] == 255 && p[0] > 200 && p[0] > p[2] + 60) blueBase = true;
  }
  EXPECT_TRUE(blueBase) << "no light-blue base below the glass";
}

}  // namespace
