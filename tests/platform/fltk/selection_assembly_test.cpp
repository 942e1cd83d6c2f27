/*
 * Feeds text to SelectionAssembly in pieces and compares the UTF-8 that comes out with the
 * expected bytes. Pieces go in through Add, in order, and TakeUtf8 is called last; Expect asks
 * beforehand whether an announced size still fits. Each assembly is made with its own limit and
 * encoding, so no state passes from one test to another. Latin-1 conversion is measured against
 * iconv, and the limit is tried from both sides.
 */
#include "platform/fltk/selection_assembly.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>
#include <vector>

namespace platform::fltk {
namespace {

std::string Assemble(const std::vector<std::string>& pieces, SelectionEncoding encoding = SelectionEncoding::Utf8) {
  SelectionAssembly assembly(1000, encoding);
  for (const std::string& piece : pieces) EXPECT_TRUE(assembly.Add(piece));
  return assembly.TakeUtf8();
}

TEST(SelectionAssembly, PiecesJoinInOrderAndLineBreaksBecomeNewlines) {
  struct Case {
    const char* why;
    std::vector<std::string> pieces;
    std::string text;
  };
  // A carriage return that ends a piece can be judged only by what follows: "1\r" then "\n2" gives
  // one newline, while the last return in "1\r2\r" has to come out at the end. In "1\r\r\n" only
  // the second return belongs to the break.
  const Case cases[] = {
      {"one piece", {"220"}, "220"},
      {"pieces in order, empty ones too", {"2", "", "20", "5"}, "2205"},
      {"a Windows line break", {"1\r\n2"}, "1\n2"},
      {"a line break split between pieces", {"1\r", "\n2"}, "1\n2"},
      {"a lone carriage return stays", {"1\r2\r"}, "1\r2\r"},
      {"carriage returns before the break", {"1\r\r\n"}, "1\r\n"},
      {"UTF-8 bytes pass as they are, invalid ones too", {"\xD0\x81\xFF"}, "\xD0\x81\xFF"},
  };
  for (const Case& c : cases) EXPECT_EQ(Assemble(c.pieces), c.text) << c.why;
}

TEST(SelectionAssembly, Latin1BecomesUtf8AsTheCLibraryConvertsIt) {
  std::string latin1;
  for (int code = 1; code < 256; ++code) {
    if (code != '\r') latin1 += static_cast<char>(code);
  }
  const iconv_t converter = iconv_open("UTF-8", "ISO-8859-1");
  ASSERT_NE(converter, reinterpret_cast<iconv_t>(-1));
  std::string in = latin1;
  // Two bytes a character are enough for Latin-1: the 254 characters here get 508 bytes and use
  // 126 + 128 * 2 = 382, and the resize below cuts off the rest.
  std::string expected(in.size() * 2, '\0');
  char* in_at = in.data();
  char* out_at = expected.data();
  std::size_t in_left = in.size();
  std::size_t out_left = expected.size();
  ASSERT_NE(iconv(converter, &in_at, &in_left, &out_at, &out_left), static_cast<std::size_t>(-1));
  iconv_close(converter);
  expected.resize(expected.size() - out_left);

  EXPECT_EQ(Assemble({latin1.substr(0, 100), latin1.substr(100)}, SelectionEncoding::Latin1), expected);
}

TEST(SelectionAssembly, TheLimitIsTheLargestTextTaken) {
  SelectionAssembly at_limit(10, SelectionEncoding::Utf8);
  // Announcing takes up no room: the ten bytes announced here can still be added in full.
  EXPECT_TRUE(at_limit.Expect(10));
  EXPECT_TRUE(at_limit.Add("12345"));
  EXPECT_TRUE(at_limit.Add("67890"));
  EXPECT_TRUE(at_limit.Add(""));
  EXPECT_FALSE(at_limit.TooLarge());
  EXPECT_EQ(at_limit.TakeUtf8(), "1234567890");

  SelectionAssembly over(10, SelectionEncoding::Utf8);
  EXPECT_TRUE(over.Add("12345"));
  EXPECT_TRUE(over.Add("6789"));
  // Nine bytes are held, so two more would make 11; the piece is refused whole although its first
  // byte would fit.
  EXPECT_FALSE(over.Add("01"));
  EXPECT_TRUE(over.TooLarge());
  EXPECT_FALSE(over.Add("")) << "a refused text stays refused";
  EXPECT_EQ(over.TakeUtf8(), "") << "nothing of a refused text is kept";
}

TEST(SelectionAssembly, AnAnnouncedSizeIsCheckedAgainstWhatIsLeft) {
  struct Case {
    const char* why;
    std::string before;
    std::size_t announced;
    bool taken;
  };
  const Case cases[] = {
      {"the whole limit", "", 10, true},
      {"one byte over", "", 11, false},
      {"what is left after a piece", "1234", 6, true},
      {"more than is left", "1234", 7, false},
      {"a size that would wrap around", "1", static_cast<std::size_t>(-1), false},
  };
  for (const Case& c : cases) {
    SelectionAssembly assembly(10, SelectionEncoding::Utf8);
    ASSERT_TRUE(assembly.Add(c.before));
    EXPECT_EQ(assembly.Expect(c.announced), c.taken) << c.why;
    EXPECT_EQ(assembly.TooLarge(), !c.taken) << c.why;
  }
}

TEST(SelectionAssembly, ThePasteLimitTakesSixteenMebibytesWhole) {
  SelectionAssembly assembly(kLargestPaste, SelectionEncoding::Utf8);
  const std::string piece(1 << 20, '7');
  for (int i = 0; i < 16; ++i) ASSERT_TRUE(assembly.Add(piece));
  EXPECT_FALSE(assembly.Add("7"));
}

}  // namespace
}  // namespace platform::fltk
