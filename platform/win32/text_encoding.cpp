/*
 * Converts text between Windows-1251 and UTF-16 in two system calls each way: the first, without a
 * buffer, gives the length, and the second fills a string of that length.
 */
#include "platform/win32/text_encoding.h"

#include <windows.h>

namespace platform::win32 {

namespace {

constexpr UINT kCodePage = 1251;

}  // namespace

std::wstring Widen(std::string_view cp1251) {
  // The system call treats a length of zero as an error.
  if (cp1251.empty()) return {};
  const int size = static_cast<int>(cp1251.size());
  // With an explicit length no terminating null is expected or added.
  std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(kCodePage, 0, cp1251.data(), size, nullptr, 0)), L'\0');
  MultiByteToWideChar(kCodePage, 0, cp1251.data(), size, wide.data(), static_cast<int>(wide.size()));
  return wide;
}

std::string Narrow(std::wstring_view utf16) {
  if (utf16.empty()) return {};
  const int size = static_cast<int>(utf16.size());
  // No best fit: "é" must read back as "?", not as "e".
  const DWORD flags = WC_NO_BEST_FIT_CHARS;
  std::string narrow(static_cast<std::size_t>(
                         WideCharToMultiByte(kCodePage, flags, utf16.data(), size, nullptr, 0, "?", nullptr)),
                     '\0');
  WideCharToMultiByte(kCodePage, flags, utf16.data(), size, narrow.data(), static_cast<int>(narrow.size()), "?",
                      nullptr);
  return narrow;
}

}  // namespace platform::win32
