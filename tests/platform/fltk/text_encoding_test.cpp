#include "platform/fltk/text_encoding.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <optional>
#include <string>

namespace platform::fltk {
namespace {

// The C library's own converter is the reference table; nothing when it
// cannot convert the text.
std::optional<std::string> Iconv(const char* to, const char* from, const std::string& text) {
  const iconv_t converter = iconv_open(to, from);
  if (converter == reinterpret_cast<iconv_t>(-1)) ADD_FAILURE() << "iconv cannot convert " << from << " to " << to;
  std::string in = text;
  std::string out(text.size() * 4 + 4, '\0');
  char* in_at = in.data();
  char* out_at = out.data();
  std::size_t in_left = in.size();
  std::size_t out_left = out.size();
  const std::size_t result = iconv(converter, &in_at, &in_left, &out_at, &out_left);
  iconv_close(converter);
  if (result == static_cast<std::size_t>(-1) || in_left != 0) return std::nullopt;
  out.resize(out.size() - out_left);
  return out;
}

std::string Utf8Of(char32_t code) {
  std::string text;
  if (code < 0x80) {
    text += static_cast<char>(code);
  } else if (code < 0x800) {
    text += {static_cast<char>(0xC0 | code >> 6), static_cast<char>(0x80 | (code & 0x3F))};
  } else if (code < 0x10000) {
    text += {static_cast<char>(0xE0 | code >> 12), static_cast<char>(0x80 | (code >> 6 & 0x3F)), static_cast<char>(0x80 | (code & 0x3F))};
  } else {
    text += {static_cast<char>(0xF0 | code >> 18), static_cast<char>(0x80 | (code >> 12 & 0x3F)),
             static_cast<char>(0x80 | (code >> 6 & 0x3F)), static_cast<char>(0x80 | (code & 0x3F))};
  }
  return text;
}

// 0x98 is the one byte with no character in the table; it is kept as
// U+0098 so that every byte survives the way out to the toolkit and back.
constexpr unsigned char kUnassigned = 0x98;

TEST(Cp1251ToUtf8, EveryByteAsTheCLibraryTableHasIt) {
  for (int byte = 0; byte < 256; ++byte) {
    SCOPED_TRACE(byte);
    const std::string one(1, static_cast<char>(byte));
    const std::optional<std::string> reference = Iconv("UTF-8", "CP1251", one);
    if (byte == kUnassigned && !reference) {
      EXPECT_EQ(Cp1251ToUtf8(one), "\xC2\x98");
    } else {
      ASSERT_TRUE(reference);
      EXPECT_EQ(Cp1251ToUtf8(one), *reference);
    }
    EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(one)), one);
  }
}

// Every character of the basic plane and a sample beyond it: the byte that
// the table gives it, or "?" where Windows-1251 has none.
TEST(Utf8ToCp1251, EveryCharacterAsTheCLibraryTableHasItOrAQuestionMark) {
  for (char32_t code = 1; code < 0x110000; code += code < 0x10000 ? 1 : 0x3FF) {
    if (code >= 0xD800 && code < 0xE000) continue;  // surrogates are no characters
    const std::string text = Utf8Of(code);
    const std::optional<std::string> reference = code == kUnassigned ? std::string(1, static_cast<char>(kUnassigned))
                                                                     : Iconv("CP1251", "UTF-8", text);
    ASSERT_EQ(Utf8ToCp1251(text), reference.value_or("?")) << std::hex << static_cast<unsigned long>(code);
  }
}

TEST(Utf8ToCp1251, TextThatIsNotUtf8ReadsAsQuestionMarks) {
  const struct {
    const char* Why;
    std::string Utf8;
    std::string Cp1251;
  } cases[] = {
      {"lone continuation byte", "a\x80z", "a?z"},
      {"lead byte cut off at the end", "a\xD0", "a?"},
      {"lead byte followed by no continuation", "\xD0z", "?z"},
      {"bytes that never start a character", "\xC0\xC1\xF5\xFF", "????"},
      {"two-byte overlong form of 'A'", "\xC1\x81", "??"},
      {"three-byte overlong form of 'A'", "\xE0\x81\x81", "???"},
      {"four-byte overlong form of U+0430", "\xF0\x80\x90\xB0", "????"},
      {"encoded surrogate", "\xED\xA0\x80", "???"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", "????"},
      {"valid text around a fault", "\xD0\x81\xFF\xD1\x91", "\xA8?\xB8"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8ToCp1251(c.Utf8), c.Cp1251) << c.Why;
  }
}

TEST(Utf8Positions, CountCharactersNotBytes) {
  const std::string text = Cp1251ToUtf8("\xC5\xEC\xEA\xEE\xF1\xF2\xFC 1");  // "Ёмкость 1" with a 2-byte letter each
  EXPECT_EQ(Utf8OffsetOfCharacter(text, 0), 0);
  EXPECT_EQ(Utf8OffsetOfCharacter(text, 3), 6);
  EXPECT_EQ(Utf8OffsetOfCharacter(text, 8), 15);
  EXPECT_EQ(Utf8OffsetOfCharacter(text, 50), static_cast<int>(text.size()));
  EXPECT_EQ(Utf8CharacterCount(text, 6), 3);
  EXPECT_EQ(Utf8CharacterCount(text, static_cast<int>(text.size())), 9);
  EXPECT_EQ(Utf8CharacterCount(text, 1000), 9);
  EXPECT_EQ(Utf8CharacterCount(text, -1), 0);
}

}  // namespace
}  // namespace platform::fltk
