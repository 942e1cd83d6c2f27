/*
 * Registers the three window classes once per process, all served by NativeHandle::Procedure,
 * which finds the object behind each window.
 */
#include "platform/win32/window_classes.h"

#include "platform/win32/native_handle.h"

namespace platform::win32 {

void RegisterOwnClasses() {
  static const bool registered = [] {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    for (const wchar_t* name : {kApplicationClass, kFormClass, kPictureClass}) {
      WNDCLASSEXW window_class{};
      window_class.cbSize = sizeof window_class;
      // Comparing pointers is enough, as the names come from these same arrays. A picture is
      // redrawn whole when its size changes.
      window_class.style = name == kPictureClass ? CS_HREDRAW | CS_VREDRAW : 0;
      window_class.lpfnWndProc = &NativeHandle::Procedure;
      window_class.hInstance = instance;
      window_class.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // the arrow
      window_class.lpszClassName = name;
      RegisterClassExW(&window_class);
    }
    return true;
  }();
  static_cast<void>(registered);
}

}  // namespace platform::win32
