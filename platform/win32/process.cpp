#include "platform/process.h"

#include <windows.h>
#include <commctrl.h>

#include "platform/shared/failure_relay.h"
#include "platform/win32/native_window.h"
#include "platform/win32/text_encoding.h"

namespace platform {

void SetFloatingPointMode() {
#if defined(__i386__) || defined(__x86_64__)
  // Round to nearest, 64-bit significand; invalid operation, division by
  // zero and overflow unmasked, the other three masked.
  const unsigned short control_word = 0x1332;
  __asm__ __volatile__("fldcw %0" : : "m"(control_word));
#endif
}

void RegisterStandardControls() {
  INITCOMMONCONTROLSEX controls{sizeof controls, 0xFF};
  InitCommonControlsEx(&controls);
}

std::string CommandLine() { return win32::Narrow(GetCommandLineW()); }

std::string ProgramPath() {
  constexpr std::size_t kMaxPath = 260;
  std::wstring path(kMaxPath + 1, L'\0');
  path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
  std::string narrow = win32::Narrow(path);
  if (narrow.size() > kMaxPath) narrow.resize(kMaxPath);
  return narrow;
}

void ShowMessageBox(const Window* owner, std::string_view text, std::string_view caption, MessageIcon icon) {
  UINT flags = MB_OK;
  if (icon == MessageIcon::Warning) flags |= MB_ICONWARNING;
  if (icon == MessageIcon::Error) flags |= MB_ICONERROR;
  if (owner == nullptr) flags |= MB_TASKMODAL;
  const std::wstring wide_caption = win32::Widen(caption);
  MessageBoxW(owner != nullptr ? win32::HwndOf(*owner) : nullptr, win32::Widen(text).c_str(),
              caption.empty() ? nullptr : wide_caption.c_str(), flags);
}

void WaitForMessage() { WaitMessage(); }

Dispatched DeliverNextMessage() {
  MSG message;
  if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) == FALSE) {
    // The peek delivers messages sent from other threads on its way; a
    // failure held from one is raised before the loop waits again.
    RaisePendingFailure();
    return Dispatched::Nothing;
  }
  if (message.message == WM_QUIT) return Dispatched::Quit;
  TranslateMessage(&message);
  DispatchMessageW(&message);
  RaisePendingFailure();
  return Dispatched::Delivered;
}

void EndProcess(int exit_code) { ExitProcess(static_cast<UINT>(exit_code)); }

}  // namespace platform
