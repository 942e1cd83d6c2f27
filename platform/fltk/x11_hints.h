// What FLTK 1.3 cannot say to the window manager by itself: which frame
// parts and functions a window has, whether it shows in the taskbar, its
// opacity, maximising, and a move started from inside the window. Each
// takes effect on a shown window. Xlib's names (None, Window, Status) clash
// with the platform interface's, so only x11_*.cpp include Xlib.
#pragma once

#include <cstdint>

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

void SetFrameHints(Fl_Window& window, const FrameHints& frame);
// Puts a shown window at the place given, which FLTK may have moved it from.
void PlaceShownWindow(Fl_Window& window, int left, int top);
// Makes `owner` the window that `box` belongs to, or none.
void SetOwnerHint(Fl_Window& box, Fl_Window* owner);
void SetTaskbarHint(Fl_Window& window, bool shown);
void SetOpacityHint(Fl_Window& window, std::uint8_t opacity);
void RequestMaximise(Fl_Window& window);
void RequestMoveByPointer(Fl_Window& window);

}  // namespace platform::fltk
