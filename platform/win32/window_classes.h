// The window classes of our own windows, registered on first use.
#pragma once

#include <windows.h>

namespace platform::win32 {

inline constexpr wchar_t kApplicationClass[] = L"LedcalcApplication";
inline constexpr wchar_t kFormClass[] = L"LedcalcForm";
inline constexpr wchar_t kPictureClass[] = L"LedcalcPicture";

void RegisterOwnClasses();

// Creates a window of the program; every one starts hidden.
HWND CreateNativeWindow(DWORD ex_style, const wchar_t* window_class, const wchar_t* text, DWORD style,
                        int width, int height, HWND parent);

}  // namespace platform::win32
