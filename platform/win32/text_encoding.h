// The one place where the system's Windows-1251 text meets the UTF-16 of
// the Unicode API.
#pragma once

#include <string>
#include <string_view>

namespace platform::win32 {

std::wstring Widen(std::string_view cp1251);
// A character that Windows-1251 cannot hold becomes "?".
std::string Narrow(std::wstring_view utf16);

}  // namespace platform::win32
