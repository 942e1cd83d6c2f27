// What FLTK 1.3 cannot say to the window manager by itself: which frame
// parts and functions a window has, where its frame goes, its caption in
// the older tools' encoding, whether it is a dialog or shows in the
// taskbar, its opacity, maximising, and a move started from inside the
// window. Each takes effect on a shown window. Xlib's names (None, Window,
// Status) clash with the platform interface's, so only x11_*.cpp include
// Xlib.
#pragma once

#include <cstdint>
#include <functional>

#include <FL/Fl_Window.H>

namespace platform::fltk {

struct FrameHints {
  bool Caption = false;
  bool Border = false;
  bool Sizing = false;
  bool MinimiseBox = false;
  bool MaximiseBox = false;
};

// Opens the connection to the X server once.
void OpenDisplay();

// Shows a top-level window with the hints that a window manager reads when
// it takes the window on: FLTK maps a window as soon as it creates it, so
// the server serves no other client until `set_hints` has run.
void ShowWithHints(Fl_Window& window, const std::function<void()>& set_hints);

void SetFrameHints(Fl_Window& window, const FrameHints& frame);
// FLTK asks the window manager to keep the client area at the window's
// place (static gravity) each time it sends the size range; this asks for
// the frame's outer top-left corner there instead, as Windows places it.
void PlaceFrameCorner(Fl_Window& window);
// Puts a shown window's frame corner at the place given, which FLTK may
// have moved the window from. Without a window manager there is no frame,
// and the client area goes there.
void PlaceShownWindow(Fl_Window& window, int left, int top);
// WM_NAME and WM_ICON_NAME as compound text, beside FLTK's UTF-8
// _NET_WM_NAME: FLTK puts the UTF-8 bytes there labelled as Latin-1.
void SetCaptionHint(Fl_Window& window, const char* utf8);
// WM_ICON_NAME alone, the name of a taskbar entry or an iconified window.
void SetIconNameHint(Fl_Window& window, const char* utf8);
// A message box: a modal dialog, on top of `owner` without a taskbar entry
// of its own, or of no window; no sizing, no minimise or maximise.
void SetDialogHints(Fl_Window& box, Fl_Window* owner);
void SetTaskbarHint(Fl_Window& window, bool shown);
void SetOpacityHint(Fl_Window& window, std::uint8_t opacity);
void RequestMaximise(Fl_Window& window);
void RequestMoveByPointer(Fl_Window& window);

}  // namespace platform::fltk
