// Windows-1251 inside, UTF-8 at FLTK's edge. A character that Windows-1251
// cannot hold, and a byte sequence that is not UTF-8, reads back as "?".
#pragma once

#include <string>
#include <string_view>

namespace platform::fltk {

std::string Cp1251ToUtf8(std::string_view cp1251);
std::string Utf8ToCp1251(std::string_view utf8);

// Byte offset in `utf8` of the character with index `characters`; the
// length of the text when it has fewer characters.
int Utf8OffsetOfCharacter(std::string_view utf8, int characters);
// Number of characters in the first `bytes` bytes of `utf8`.
int Utf8CharacterCount(std::string_view utf8, int bytes);

}  // namespace platform::fltk
