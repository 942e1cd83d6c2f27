// The window classes of our own windows, registered on first use.
#pragma once

#include <windows.h>

namespace platform::win32 {

inline constexpr wchar_t kApplicationClass[] = L"LedcalcApplication";
inline constexpr wchar_t kFormClass[] = L"LedcalcForm";
inline constexpr wchar_t kPictureClass[] = L"LedcalcPicture";

void RegisterOwnClasses();

}  // namespace platform::win32
