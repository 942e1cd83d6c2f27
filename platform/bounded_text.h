// Text built in a fixed buffer, for the failure path: building it never
// allocates, so it works when memory has run out; what does not fit is cut.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace platform {

template <std::size_t Capacity>
class BoundedText {
 public:
  BoundedText& Append(std::string_view text) {
    for (char c : text) AppendChar(c);
    return *this;
  }

  // At least eight upper-case digits, zero-padded; a value above 32 bits
  // (a 64-bit host) keeps every digit it needs.
  BoundedText& AppendAddress(std::uintptr_t value) {
    return AppendHex(value, 8, "0123456789ABCDEF");
  }

  // Lower-case digits without leading zeros.
  BoundedText& AppendHexLower(std::uint32_t value) { return AppendHex(value, 1, "0123456789abcdef"); }

  BoundedText& AppendRightAligned(unsigned value, int width) {
    char digits[12];
    int count = 0;
    do {
      digits[count++] = static_cast<char>('0' + value % 10);
      value /= 10;
    } while (value != 0);
    for (int pad = width - count; pad > 0; --pad) AppendChar(' ');
    while (count > 0) AppendChar(digits[--count]);
    return *this;
  }

  std::string_view View() const { return {chars_.data(), length_}; }
  const char* CString() const { return chars_.data(); }

 private:
  BoundedText& AppendHex(std::uintmax_t value, int min_digits, const char* alphabet) {
    char digits[2 * sizeof value];
    int count = 0;
    do {
      digits[count++] = alphabet[value & 0xF];
      value >>= 4;
    } while (value != 0);
    for (int pad = min_digits - count; pad > 0; --pad) AppendChar('0');
    while (count > 0) AppendChar(digits[--count]);
    return *this;
  }

  void AppendChar(char c) {
    if (length_ < Capacity) chars_[length_++] = c;
  }

  std::array<char, Capacity + 1> chars_{};  // always NUL-terminated
  std::size_t length_ = 0;
};

}  // namespace platform
