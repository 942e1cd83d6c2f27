/*
 * Answers the messages that top-level windows treat in their own way, before the common handling
 * in NativeHandle; an empty result passes the message on to it. The main window reports to its
 * element through WindowEvents. The application window posts activation and close onward, so they
 * are acted on after the current message.
 */
#include "platform/win32/top_level_hooks.h"

namespace platform::win32 {

namespace {

// Posted to the application window: hand the activation on to the main window.
constexpr UINT kForwardActivation = WM_APP + 1;

LRESULT EraseBackground(NativeHandle& handle, WPARAM wparam) {
  if (!handle.TransparentBack()) {
    RECT client{};
    GetClientRect(handle.Hwnd(), &client);
    FillRect(reinterpret_cast<HDC>(wparam), &client, handle.BackBrush());
  }
  // Nonzero tells the system that the background is dealt with, even when a transparent one was
  // left unpainted.
  return 1;
}

LRESULT FormActivated(NativeHandle& handle, WPARAM wparam, LPARAM lparam) {
  WindowEvents* events = handle.Events();
  if (events == nullptr) return handle.Default(WM_ACTIVATE, wparam, lparam);
  // The element places the focus itself; the default would put it on the
  // main window.
  if (LOWORD(wparam) == WA_INACTIVE) {
    events->OnDeactivated();
  } else if (HIWORD(wparam) == 0) {
    // The high word is nonzero for a minimised window, whose activation is not reported.
    events->OnActivated();
  }
  return 0;
}

LRESULT FormCloseRequested(NativeHandle& handle) {
  WindowEvents* events = handle.Events();
  if (events == nullptr || events->OnCloseRequested()) {
    ShowWindow(handle.Hwnd(), SW_HIDE);
    PostQuitMessage(0);
  }
  return 0;
}

LRESULT ForwardActivation(HWND main) {
  if (main == nullptr) return 0;
  // While a message box disables the main window, the activation goes to that box.
  HWND target = GetLastActivePopup(main);
  if (IsWindowVisible(target) && IsWindowEnabled(target)) SetActiveWindow(target);
  return 0;
}

std::optional<LRESULT> FormMessage(NativeHandle& handle, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_ERASEBKGND: return EraseBackground(handle, wparam);
    case WM_ACTIVATE: return FormActivated(handle, wparam, lparam);
    case WM_CLOSE: return FormCloseRequested(handle);
    default: return std::nullopt;
  }
}

std::optional<LRESULT> ApplicationMessage(NativeHandle& handle, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_ERASEBKGND: return EraseBackground(handle, wparam);
    case WM_ACTIVATE:
      if (LOWORD(wparam) != WA_INACTIVE) PostMessageW(handle.Hwnd(), kForwardActivation, 0, 0);
      return handle.Default(WM_ACTIVATE, wparam, lparam);
    case kForwardActivation: return ForwardActivation(handle.OwnedMain());
    case WM_CLOSE:
      if (handle.OwnedMain() != nullptr) PostMessageW(handle.OwnedMain(), WM_CLOSE, 0, 0);
      // The default would destroy this window, and the main window that it owns with it.
      return 0;
    default: return std::nullopt;
  }
}

}  // namespace

const KindHooks kFormHooks{.Message = &FormMessage};
// Showing it must not take the activation from the main window.
const KindHooks kApplicationHooks{.Message = &ApplicationMessage, .ShowCommand = SW_SHOWNOACTIVATE};

}  // namespace platform::win32
