#include "platform/fltk/x11_hints.h"

#include "platform/fltk/toolkit_options.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xatom.h>

namespace platform::fltk {

namespace {

// The Motif window-manager hints, which every common window manager reads.
constexpr long kMotifFunctions = 1L << 0;
constexpr long kMotifDecorations = 1L << 1;
constexpr long kFunctionResize = 1L << 1;
constexpr long kFunctionMove = 1L << 2;
constexpr long kFunctionMinimise = 1L << 3;
constexpr long kFunctionMaximise = 1L << 4;
constexpr long kFunctionClose = 1L << 5;
constexpr long kDecorBorder = 1L << 1;
constexpr long kDecorResizeHandle = 1L << 2;
constexpr long kDecorTitle = 1L << 3;
constexpr long kDecorMenu = 1L << 4;
constexpr long kDecorMinimise = 1L << 5;
constexpr long kDecorMaximise = 1L << 6;

constexpr long kStateRemove = 0;
constexpr long kStateAdd = 1;
constexpr long kMoveByPointer = 8;  // _NET_WM_MOVERESIZE_MOVE
constexpr long kSourceApplication = 1;

Atom AtomNamed(const char* name) { return XInternAtom(fl_display, name, False); }

void SendToWindowManager(Fl_Window& window, Atom message, const long (&data)[5]) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = fl_xid(&window);
  event.xclient.message_type = message;
  event.xclient.format = 32;
  for (int i = 0; i < 5; ++i) event.xclient.data.l[i] = data[i];
  XSendEvent(fl_display, RootWindow(fl_display, fl_screen), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &event);
  XFlush(fl_display);
}

void ChangeState(Fl_Window& window, long action, const char* first, const char* second) {
  const long data[5] = {action, static_cast<long>(AtomNamed(first)),
                        second != nullptr ? static_cast<long>(AtomNamed(second)) : 0L, kSourceApplication, 0};
  SendToWindowManager(window, AtomNamed("_NET_WM_STATE"), data);
}

}  // namespace

void OpenDisplay() {
  SetToolkitOptions();
  fl_open_display();
}

void SetFrameHints(Fl_Window& window, const FrameHints& frame) {
  if (!window.shown()) return;
  long functions = kFunctionMove | kFunctionClose;
  long decorations = 0;
  if (frame.Sizing) functions |= kFunctionResize;
  if (frame.MinimiseBox) functions |= kFunctionMinimise;
  if (frame.MaximiseBox) functions |= kFunctionMaximise;
  if (frame.Border) decorations |= kDecorBorder;
  if (frame.Sizing) decorations |= kDecorResizeHandle;
  if (frame.Caption) decorations |= kDecorTitle | kDecorMenu;
  if (frame.MinimiseBox) decorations |= kDecorMinimise;
  if (frame.MaximiseBox) decorations |= kDecorMaximise;
  const long hints[5] = {kMotifFunctions | kMotifDecorations, functions, decorations, 0, 0};
  const Atom motif = AtomNamed("_MOTIF_WM_HINTS");
  XChangeProperty(fl_display, fl_xid(&window), motif, motif, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(hints), 5);
  XFlush(fl_display);
}

void PlaceShownWindow(Fl_Window& window, int left, int top) {
  if (!window.shown()) return;
  XMoveWindow(fl_display, fl_xid(&window), left, top);
  XFlush(fl_display);
}

void SetOwnerHint(Fl_Window& box, Fl_Window* owner) {
  if (!box.shown()) return;
  if (owner != nullptr && owner->shown()) {
    XSetTransientForHint(fl_display, fl_xid(&box), fl_xid(owner));
  } else {
    XDeleteProperty(fl_display, fl_xid(&box), XA_WM_TRANSIENT_FOR);
  }
  XFlush(fl_display);
}

void SetTaskbarHint(Fl_Window& window, bool shown) {
  if (!window.shown()) return;
  ChangeState(window, shown ? kStateRemove : kStateAdd, "_NET_WM_STATE_SKIP_TASKBAR", nullptr);
}

void SetOpacityHint(Fl_Window& window, std::uint8_t opacity) {
  if (!window.shown()) return;
  const Atom property = AtomNamed("_NET_WM_WINDOW_OPACITY");
  if (opacity == 255) {
    XDeleteProperty(fl_display, fl_xid(&window), property);
  } else {
    const unsigned long value = 0xFFFFFFFFUL / 255 * opacity;
    XChangeProperty(fl_display, fl_xid(&window), property, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&value), 1);
  }
  XFlush(fl_display);
}

void RequestMaximise(Fl_Window& window) {
  if (!window.shown()) return;
  ChangeState(window, kStateAdd, "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ");
}

void RequestMoveByPointer(Fl_Window& window) {
  if (!window.shown()) return;
  // The window manager can take the pointer only once this program lets go.
  XUngrabPointer(fl_display, CurrentTime);
  const long data[5] = {Fl::event_x_root(), Fl::event_y_root(), kMoveByPointer, Fl::event_button(),
                        kSourceApplication};
  SendToWindowManager(window, AtomNamed("_NET_WM_MOVERESIZE"), data);
}

}  // namespace platform::fltk
