/*
 * Tells the window manager how to treat FLTK windows, by writing properties on them or sending
 * messages to the root window. Apart from OpenDisplay and ShowWithHints, the public functions do
 * nothing until the window is shown, since it has no X id before that. A state change takes one of
 * two routes, depending on whether the window manager has already taken the window on.
 */
#include "platform/fltk/x11_hints.h"

#include "platform/fltk/toolkit_options.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <vector>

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
// Decorations number their bits differently from functions: resizing is bit 2 here but bit 1
// there, so the two sets must not be mixed.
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
  // The event goes to the root window, where the redirect mask brings it to the window manager;
  // the window it concerns is named inside the event.
  XSendEvent(fl_display, RootWindow(fl_display, fl_screen), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &event);
  XFlush(fl_display);
}

// A window manager that has taken the window on marks it with WM_STATE.
bool IsManaged(Fl_Window& window) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long left = 0;
  unsigned char* data = nullptr;
  XGetWindowProperty(fl_display, fl_xid(&window), AtomNamed("WM_STATE"), 0, 1, False, AnyPropertyType, &type,
                     &format, &count, &left, &data);
  if (data != nullptr) XFree(data);
  // The type stays zero when the property does not exist, so its value need not be looked at.
  return type != 0;
}

// Before the window manager takes a window on, the window's own list of
// states is what it will read.
void EditStateList(Fl_Window& window, long action, Atom state) {
  const Atom property = AtomNamed("_NET_WM_STATE");
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long left = 0;
  unsigned char* data = nullptr;
  std::vector<Atom> states;
  if (XGetWindowProperty(fl_display, fl_xid(&window), property, 0, 64, False, XA_ATOM, &type, &format, &count,
                         &left, &data) == Success &&
      data != nullptr) {
    // Xlib hands back 32-bit items as an array of longs, which is why they can be read as Atom
    // even where a long has 64 bits.
    const auto* atoms = reinterpret_cast<const Atom*>(data);
    states.assign(atoms, atoms + count);
    XFree(data);
  }
  // Removing the state first serves both actions, and keeps an added state from being listed
  // twice.
  std::erase(states, state);
  if (action == kStateAdd) states.push_back(state);
  XChangeProperty(fl_display, fl_xid(&window), property, XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(states.data()), static_cast<int>(states.size()));
}

void ChangeState(Fl_Window& window, long action, const char* first, const char* second) {
  const Atom first_state = AtomNamed(first);
  const Atom second_state = second != nullptr ? AtomNamed(second) : 0;
  // No window manager is following the window yet, so its property is edited directly, one state
  // at a time.
  if (!IsManaged(window)) {
    EditStateList(window, action, first_state);
    if (second_state != 0) EditStateList(window, action, second_state);
    XFlush(fl_display);
    return;
  }
  // One message can carry two states, so a pair changes in a single request; zero stands for no
  // second state.
  const long data[5] = {action, static_cast<long>(first_state), static_cast<long>(second_state), kSourceApplication,
                        0};
  SendToWindowManager(window, AtomNamed("_NET_WM_STATE"), data);
}

// Hands `set` the text as an X property, which is freed right afterwards, so `set` must not keep
// it.
template <class Set>
void SetCompoundText(Fl_Window& window, const char* utf8, Set&& set) {
  if (!window.shown()) return;
  char* list[] = {const_cast<char*>(utf8)};
  XTextProperty text{};
  // A character that compound text cannot carry is left out, not the text.
  if (Xutf8TextListToTextProperty(fl_display, list, 1, XCompoundTextStyle, &text) < Success) return;
  set(fl_xid(&window), text);
  XFree(text.value);
  XFlush(fl_display);
}

}  // namespace

void OpenDisplay() {
  // The options must be in place before FLTK first asks for one. Repeated calls are harmless, as
  // an open display is left as it is.
  SetToolkitOptions();
  fl_open_display();
}

void ShowWithHints(Fl_Window& window, const std::function<void()>& set_hints) {
  OpenDisplay();
  // The X window exists only after show(), too late to set hints beforehand. Grabbing the server
  // holds the window manager off until they are set, so it meets a new window with its hints
  // complete. `set_hints` must not wait for another client meanwhile.
  XGrabServer(fl_display);
  window.show();
  set_hints();
  XUngrabServer(fl_display);
  // Without the flush the release could linger in the output buffer and leave other clients
  // blocked.
  XFlush(fl_display);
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
  // The first field says that the next two count. With only Border and Caption set, functions are
  // 4 | 32 = 36 and decorations 2 | 8 | 16 = 26. The array is of longs because Xlib expects that
  // for format 32.
  const long hints[5] = {kMotifFunctions | kMotifDecorations, functions, decorations, 0, 0};
  const Atom motif = AtomNamed("_MOTIF_WM_HINTS");
  XChangeProperty(fl_display, fl_xid(&window), motif, motif, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(hints), 5);
  XFlush(fl_display);
}

void PlaceFrameCorner(Fl_Window& window) {
  if (!window.shown()) return;
  XSizeHints* hints = XAllocSizeHints();
  long supplied = 0;
  // The present hints are read first so that writing them back keeps the size limits already
  // there.
  XGetWMNormalHints(fl_display, fl_xid(&window), hints, &supplied);
  hints->flags |= PWinGravity;
  hints->win_gravity = NorthWestGravity;
  XSetWMNormalHints(fl_display, fl_xid(&window), hints);
  XFree(hints);
  XFlush(fl_display);
}

void PlaceShownWindow(Fl_Window& window, int left, int top) {
  if (!window.shown()) return;
  // The gravity has to be set before the move, so that left and top mean the corner of the frame
  // and not of the area inside it.
  PlaceFrameCorner(window);
  XMoveWindow(fl_display, fl_xid(&window), left, top);
  XFlush(fl_display);
}

void SetCaptionHint(Fl_Window& window, const char* utf8) {
  // This sets the icon name as well, so a different icon name must be set after the caption.
  SetCompoundText(window, utf8, [](::Window xid, XTextProperty& caption) {
    XSetWMName(fl_display, xid, &caption);
    XSetWMIconName(fl_display, xid, &caption);
  });
}

void SetIconNameHint(Fl_Window& window, const char* utf8) {
  SetCompoundText(window, utf8, [](::Window xid, XTextProperty& name) { XSetWMIconName(fl_display, xid, &name); });
}

void SetDialogHints(Fl_Window& box, Fl_Window* owner) {
  if (!box.shown()) return;
  const Atom dialog = AtomNamed("_NET_WM_WINDOW_TYPE_DIALOG");
  XChangeProperty(fl_display, fl_xid(&box), AtomNamed("_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&dialog), 1);
  // FLTK makes a modal window belong to whichever window it finds.
  const bool owned = owner != nullptr && owner->shown();
  if (owned) {
    XSetTransientForHint(fl_display, fl_xid(&box), fl_xid(owner));
  } else {
    XDeleteProperty(fl_display, fl_xid(&box), XA_WM_TRANSIENT_FOR);
  }
  // Only a box with a shown owner is taken off the taskbar.
  ChangeState(box, kStateAdd, "_NET_WM_STATE_MODAL", owned ? "_NET_WM_STATE_SKIP_TASKBAR" : nullptr);
  SetFrameHints(box, FrameHints{.Caption = true, .Border = true});
}

void SetTaskbarHint(Fl_Window& window, bool shown) {
  if (!window.shown()) return;
  // The state means absence from the taskbar, so showing the window there removes it.
  ChangeState(window, shown ? kStateRemove : kStateAdd, "_NET_WM_STATE_SKIP_TASKBAR", nullptr);
}

void SetOpacityHint(Fl_Window& window, std::uint8_t opacity) {
  if (!window.shown()) return;
  const Atom property = AtomNamed("_NET_WM_WINDOW_OPACITY");
  // A window without the property is opaque, so full opacity needs none.
  if (opacity == 255) {
    XDeleteProperty(fl_display, fl_xid(&window), property);
  } else {
    // The division is exact, 0x01010101, so 128 gives 0x80808080. Dividing first also keeps the
    // product within 32 bits.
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
  // Position and button come from FLTK's current event, so this belongs inside the handling of the
  // mouse press that starts the move.
  const long data[5] = {Fl::event_x_root(), Fl::event_y_root(), kMoveByPointer, Fl::event_button(),
                        kSourceApplication};
  SendToWindowManager(window, AtomNamed("_NET_WM_MOVERESIZE"), data);
}

}  // namespace platform::fltk
