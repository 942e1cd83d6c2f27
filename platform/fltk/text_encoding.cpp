/*
 * Converts between a single-byte code page and UTF-8 by way of code points, and turns character
 * indexes into byte offsets and back. UTF-8 is read through one decoder, so conversion, offsets
 * and counts agree on what a character is, a malformed byte counting as one. An index into the
 * converted single-byte text therefore fits the UTF-8 text too.
 */
#include "platform/fltk/text_encoding.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace platform::fltk {

namespace {

// Code points of the bytes 0x80 to 0xFF. 0x98 has no letter; Windows maps it
// to U+0098, and so does this table, so that every byte survives a round trip.
constexpr std::array<char32_t, 128> kUpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

constexpr char kUnrepresentable = '?';

// Three bytes reach U+FFFF, enough for every entry of the table. U+0410 takes the middle branch
// and becomes D0 90.
void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

char ToCp1251(char32_t code) {
  if (code < 0x80) return static_cast<char>(code);
  // The position in the table gives the byte: U+0410 is at index 64, so the result is 0xC0.
  for (std::size_t i = 0; i < kUpperHalf.size(); ++i) {
    if (kUpperHalf[i] == code) return static_cast<char>(0x80 + i);
  }
  return kUnrepresentable;
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Length of the UTF-8 sequence that starts with `lead`; 0 for a byte that
// cannot start one.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 could only begin overlong forms of ASCII, and a lead above 0xF4 would pass
  // U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// Decodes one character at `at`, stepping past it; nothing for a byte
// sequence that is not UTF-8 (one byte is then stepped over).
bool DecodeNext(std::string_view utf8, std::size_t& at, char32_t& code) {
  const auto lead = static_cast<unsigned char>(utf8[at]);
  const int length = SequenceLength(lead);
  // A sequence cut off by the end of the text fails here, before any read past it. The caller must
  // pass an `at` inside the text.
  if (length == 0 || at + length > utf8.size()) {
    ++at;
    return false;
  }
  // The mask keeps the lead's payload bits. For D0 90 it is 0x7F >> 2 = 0x1F, leaving 0x10; the
  // loop then makes 0x10 << 6 | 0x10 = U+0410.
  code = length == 1 ? lead : lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(utf8[at + i]);
    if (!IsContinuation(byte)) {
      // Only the lead is skipped, so the byte that broke the sequence is decoded afresh: D0 41
      // reads as "?A".
      ++at;
      return false;
    }
    code = (code << 6) | (byte & 0x3F);
  }
  at += length;
  return true;
}

}  // namespace

std::string Cp1251ToUtf8(std::string_view cp1251) {
  std::string out;
  out.reserve(cp1251.size() * 2);
  for (const char c : cp1251) {
    const auto byte = static_cast<unsigned char>(c);
    AppendUtf8(out, byte < 0x80 ? byte : kUpperHalf[byte - 0x80]);
  }
  return out;
}

std::string Utf8ToCp1251(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t at = 0;
  while (at < utf8.size()) {
    char32_t code = 0;
    out += DecodeNext(utf8, at, code) ? ToCp1251(code) : kUnrepresentable;
  }
  return out;
}

int Utf8OffsetOfCharacter(std::string_view utf8, int characters) {
  std::size_t at = 0;
  for (int i = 0; i < characters && at < utf8.size(); ++i) {
    char32_t code = 0;
    DecodeNext(utf8, at, code);
  }
  return static_cast<int>(at);
}

int Utf8CharacterCount(std::string_view utf8, int bytes) {
  // A negative length counts as zero. A character that straddles the end is counted whole, so one
  // byte of D0 90 gives 1.
  const std::size_t end = std::min(utf8.size(), static_cast<std::size_t>(bytes < 0 ? 0 : bytes));
  std::size_t at = 0;
  int count = 0;
  while (at < end) {
    char32_t code = 0;
    DecodeNext(utf8, at, code);
    ++count;
  }
  return count;
}

}  // namespace platform::fltk
