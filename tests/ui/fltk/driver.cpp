// The behaviour tests' driver on FLTK: keys and clicks through the X
// server's test extension, as a keyboard and a mouse would give them, and
// pixels read back from the server.
#include "tests/ui/driver.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Input_.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>
#include <FL/x.H>
#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <unistd.h>

#include <memory>
#include <vector>

#include "platform/fltk/colours.h"
#include "platform/fltk/linear_text.h"
#include "platform/fltk/native_widget.h"
#include "platform/fltk/text_encoding.h"

namespace test_driver {

namespace {

using platform::fltk::WidgetOf;

struct KeyPair {
  int Virtual;
  KeySym Sym;
};

// Holds the keys whose keysym does not follow from the code itself. SymOf works out letters and
// digits, so they need no entry here.
constexpr KeyPair kKeys[] = {
    {platform::kKeyBackspace, XK_BackSpace}, {platform::kKeyTab, XK_Tab},       {platform::kKeyEnter, XK_Return},
    {platform::kKeyEscape, XK_Escape},       {platform::kKeySpace, XK_space},   {platform::kKeyPageUp, XK_Page_Up},
    {platform::kKeyPageDown, XK_Page_Down},  {platform::kKeyEnd, XK_End},       {platform::kKeyHome, XK_Home},
    {platform::kKeyLeft, XK_Left},           {platform::kKeyUp, XK_Up},         {platform::kKeyRight, XK_Right},
    {platform::kKeyDown, XK_Down},           {platform::kKeyDelete, XK_Delete},
};

// Looks in the table first, then takes letters and digits by their code. Any other key gives
// NoSymbol.
KeySym SymOf(int key) {
  for (const KeyPair& pair : kKeys) {
    if (pair.Virtual == key) return pair.Sym;
  }
  // Setting bit 0x20 turns 'A' (0x41) into 'a' (0x61) and leaves '5' (0x35) as it is, so the name
  // passed on is that of the unshifted key. Shift is PressWith's business.
  if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return XStringToKeysym(std::string(1, static_cast<char>(key | 0x20)).c_str());
  return NoSymbol;
}

// The test extension takes keycodes, so the keysym only picks the key on the current keyboard map;
// the modifiers held at that moment decide the character. The request may wait in Xlib's buffer
// until PressWith syncs.
void SendKey(KeySym sym, bool down) {
  XTestFakeKeyEvent(fl_display, XKeysymToKeycode(fl_display, sym), down ? True : False, CurrentTime);
}

// The window that has FLTK's focus, or the first one shown.
Fl_Window* ActiveWindow() {
  if (Fl_Widget* focus = Fl::focus()) return focus->top_window();
  return Fl::first_window();
}

// Without a window manager nobody gives a window the X focus; the driver
// does, as a user clicking the window would.
void FocusActiveWindow() {
  Fl_Window* window = ActiveWindow();
  // A window that is not shown has no X window to give the focus to. The keys are sent all the
  // same, to whichever window holds the focus.
  if (window == nullptr || !window->shown()) return;
  ::Window focused = 0;
  int revert = 0;
  XGetInputFocus(fl_display, &focused, &revert);
  if (focused != fl_xid(window)) XSetInputFocus(fl_display, fl_xid(window), RevertToParent, CurrentTime);
}

// Presses the modifiers, then the key, and releases them in the opposite order, so that the key
// goes down and up while all of them are held. The program handles the resulting events later, in
// Settle.
void PressWith(KeySym sym, platform::Modifiers modifiers) {
  FocusActiveWindow();
  std::vector<KeySym> held;
  if (modifiers.Shift) held.push_back(XK_Shift_L);
  if (modifiers.Ctrl) held.push_back(XK_Control_L);
  if (modifiers.Alt) held.push_back(XK_Alt_L);
  for (KeySym modifier : held) SendKey(modifier, true);
  SendKey(sym, true);
  SendKey(sym, false);
  for (auto it = held.rbegin(); it != held.rend(); ++it) SendKey(*it, false);
  XSync(fl_display, False);
}

// Root coordinates of a point in a widget.
void RootPoint(Fl_Widget& widget, int x, int y, int& root_x, int& root_y) {
  Fl_Window* top = widget.top_window();
  // A plain widget's x() and y() count from its window and are added. A window's own place is not
  // part of its inner coordinates, so there the point is used as given.
  const int within_x = widget.as_window() != nullptr ? x : widget.x() + x;
  const int within_y = widget.as_window() != nullptr ? y : widget.y() + y;
  ::Window child = 0;
  XTranslateCoordinates(fl_display, fl_xid(top), RootWindow(fl_display, fl_screen), within_x, within_y, &root_x,
                        &root_y, &child);
}

}  // namespace

// Runs rounds until three in a row find nothing waiting, and gives up after 200. Rounds that go
// busy, quiet, quiet, busy, quiet, quiet, quiet end after the seventh, because a busy one starts
// the count again.
void Settle(const std::function<void()>& process_pending) {
  int quiet_rounds = 0;
  for (int round = 0; round < 200 && quiet_rounds < 3; ++round) {
    // Waits until the server has dealt with all requests sent so far, so that the events they
    // caused can be seen by the check below.
    XSync(fl_display, False);
    // Has to be read before the events are processed: afterwards the queue is empty and a busy
    // round would pass for a quiet one.
    const bool waiting = Fl::ready() != 0;
    process_pending();
    // Drawing sends new requests, whose effects the next round waits for.
    Fl::flush();
    if (waiting) {
      quiet_rounds = 0;
    } else {
      ++quiet_rounds;
      usleep(2000);
    }
  }
}

void PressKey(int key, platform::Modifiers modifiers) { PressWith(SymOf(key), modifiers); }

void TypeText(std::string_view text) {
  for (const char c : text) {
    // Characters of Latin-1 have keysyms equal to their codes. The inner cast keeps a byte above
    // 0x7F from becoming a negative number and then a huge keysym.
    const KeySym sym = static_cast<KeySym>(static_cast<unsigned char>(c));
    const KeyCode code = XKeysymToKeycode(fl_display, sym);
    // The key's first level is what it gives without Shift. For 'A' that is 'a', which differs, so
    // Shift is held; for 'a' it matches and the key goes alone.
    const bool shifted = XkbKeycodeToKeysym(fl_display, code, 0, 0) != sym;
    PressWith(sym, {shifted, false, false});
  }
}

void Click(const platform::Window& window) {
  Fl_Widget& widget = *WidgetOf(window);
  FocusActiveWindow();
  int x = 0;
  int y = 0;
  RootPoint(widget, widget.w() / 2, widget.h() / 2, x, y);
  // The button events carry no position and land wherever the pointer is, so the pointer must be
  // moved first.
  XTestFakeMotionEvent(fl_display, fl_screen, x, y, CurrentTime);
  XTestFakeButtonEvent(fl_display, 1, True, CurrentTime);
  XTestFakeButtonEvent(fl_display, 1, False, CurrentTime);
  XSync(fl_display, False);
}

void SwitchAwayAndBack(const platform::FormWindow& form, const std::function<void()>& process_pending) {
  auto* own = static_cast<Fl_Window*>(WidgetOf(form));
  // A window made while a group is current would become its child; with none current it is a
  // top-level window.
  Fl_Group::current(nullptr);
  auto other = std::make_unique<Fl_Window>(700, 500, 200, 100, "another program");
  // The constructor opened the window as the current group; this closes it, so that widgets made
  // later do not end up inside.
  other->end();
  other->show();
  // The window has to be on the screen before it can take the focus: X answers with an error for
  // one that is not viewable.
  Settle(process_pending);
  XSetInputFocus(fl_display, fl_xid(other.get()), RevertToParent, CurrentTime);
  Settle(process_pending);
  // The loss of the focus has been settled by now, so the program handles it before the return.
  XSetInputFocus(fl_display, fl_xid(own), RevertToParent, CurrentTime);
  Settle(process_pending);
  // Goes only after the focus is back, so that its end cannot move the focus.
  other.reset();
  Settle(process_pending);
}

platform::Size DrawnTextExtent(const platform::Window& window, std::string_view text) {
  Fl_Widget& widget = *WidgetOf(window);
  const std::string utf8 = platform::fltk::Cp1251ToUtf8(text);
  // fl_height() answers for the font set last, so the widget's own is set first. It gives the
  // height of one line, whatever the text.
  fl_font(widget.labelfont(), widget.labelsize());
  // A label places its letters by their unhinted advances.
  return {platform::fltk::LinearWidth(utf8), fl_height()};
}

// FLTK keeps the cursor and the mark as byte offsets into UTF-8, and either may come first. Two
// Cyrillic letters selected from the start lie at bytes 0 and 4 and come out as characters 0 and
// 2. With nothing selected both numbers are equal.
std::pair<int, int> Selection(const platform::Window& box) {
  const auto& input = static_cast<const Fl_Input_&>(*WidgetOf(box));
  const std::string_view text(input.value(), static_cast<std::size_t>(input.size()));
  const int start = std::min(input.position(), input.mark());
  const int end = std::max(input.position(), input.mark());
  return {platform::fltk::Utf8CharacterCount(text, start), platform::fltk::Utf8CharacterCount(text, end)};
}

// Both rows are included: 3 to 5 reads three rows. The search stops at the first pixel that
// differs from the background.
bool InkInRows(const platform::Window& window, int first_row, int last_row) {
  Fl::flush();
  XSync(fl_display, False);
  Fl_Widget& widget = *WidgetOf(window);
  uchar red = 0;
  uchar green = 0;
  uchar blue = 0;
  Fl::get_color(platform::fltk::ToFlColour(window.BackColour()), red, green, blue);
  // Packs the colour as 0xRRGGBB, so 212, 208, 200 becomes 0xD4D0C8. The comparison relies on the
  // server's pixels having the same layout.
  const unsigned long background = (static_cast<unsigned long>(red) << 16) | (green << 8) | blue;
  const int left = widget.as_window() != nullptr ? 0 : widget.x();
  const int top = widget.as_window() != nullptr ? 0 : widget.y();
  XImage* image = XGetImage(fl_display, fl_xid(widget.top_window()), left, top + first_row, widget.w(),
                            last_row - first_row + 1, AllPlanes, ZPixmap);
  bool ink = false;
  for (int y = 0; y <= last_row - first_row && !ink; ++y) {
    for (int x = 0; x < widget.w() && !ink; ++x) ink = (XGetPixel(image, x, y) & 0xFFFFFF) != background;
  }
  XDestroyImage(image);
  return ink;
}

// Positions count from the corner of the top window, so a window itself starts at 0, 0 and the
// rectangles of its widgets can be compared with each other.
platform::Rect DeviceBounds(const platform::Window& window) {
  Fl_Widget& widget = *WidgetOf(window);
  if (widget.as_window() != nullptr) return {0, 0, widget.w(), widget.h()};
  return {widget.x(), widget.y(), widget.w(), widget.h()};
}

// Gives the pixels row by row from the top, so the one at x, y is at index y * Width + x. The
// drawing is flushed and synced first, or the image could show an older state.
std::vector<std::uint32_t> ShownPixels(const platform::Window& window, const platform::Rect& area) {
  Fl::flush();
  XSync(fl_display, False);
  Fl_Widget& widget = *WidgetOf(window);
  const platform::Rect bounds = DeviceBounds(window);
  // A child's client area lies inside the edge that its box draws.
  const int left = widget.as_window() != nullptr ? 0 : bounds.Left + Fl::box_dx(widget.box());
  const int top = widget.as_window() != nullptr ? 0 : bounds.Top + Fl::box_dy(widget.box());
  XImage* image = XGetImage(fl_display, fl_xid(widget.top_window()), left + area.Left, top + area.Top, area.Width,
                            area.Height, AllPlanes, ZPixmap);
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < area.Height; ++y) {
    for (int x = 0; x < area.Width; ++x) pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y) & 0xFFFFFF));
  }
  XDestroyImage(image);
  return pixels;
}

// Shared with the timer callback through a plain pointer, so it must outlive the pending timeout.
struct MessageBoxWatch::State {
  Fl_Window* expected_owner = nullptr;
  bool seen = false;
  SeenMessageBox box;
};

namespace {

bool IsMessageBox(Fl_Window& window) { return window.modal() && window.shown(); }

::Window OwnerOf(Fl_Window& window) {
  ::Window owner = 0;
  // No owner hint gives 0, which is no window's id and so matches no expected owner.
  if (!XGetTransientForHint(fl_display, fl_xid(&window), &owner)) return 0;
  return owner;
}

// The text is the box's one widget that is not a button.
std::string TextOf(Fl_Window& box) {
  for (int i = 0; i < box.children(); ++i) {
    Fl_Widget* child = box.child(i);
    if (dynamic_cast<Fl_Button*>(child) == nullptr && child->label() != nullptr) return child->label();
  }
  return {};
}

// A timer callback that looks through the shown windows for a modal one, notes what it says and
// closes it. It runs from whichever event loop is turning, so it can act while the box still keeps
// the test waiting. Once a box is found the timer is not set again: a watch records one box.
void LookForBox(void* data) {
  auto& state = *static_cast<MessageBoxWatch::State*>(data);
  for (Fl_Window* window = Fl::first_window(); window != nullptr; window = Fl::next_window(window)) {
    if (!IsMessageBox(*window)) continue;
    state.box.Text = platform::fltk::Utf8ToCp1251(TextOf(*window));
    state.box.Caption = platform::fltk::Utf8ToCp1251(window->label() != nullptr ? window->label() : "");
    const ::Window owner = OwnerOf(*window);
    state.box.OwnedBy = state.expected_owner != nullptr && owner == fl_xid(state.expected_owner);
    state.seen = true;
    // Hiding destroys the X window, so the owner has to be read before this.
    window->hide();
    return;
  }
  Fl::repeat_timeout(0.01, &LookForBox, data);
}

}  // namespace

MessageBoxWatch::MessageBoxWatch(const platform::Window* expected_owner) : state_(new State) {
  if (expected_owner != nullptr) state_->expected_owner = static_cast<Fl_Window*>(WidgetOf(*expected_owner));
  Fl::add_timeout(0.01, &LookForBox, state_);
}

MessageBoxWatch::~MessageBoxWatch() {
  // The timeout must go before the state it points to. Matching the data as well leaves the timer
  // of another watch running.
  Fl::remove_timeout(&LookForBox, state_);
  delete state_;
}

// Only reads what the timer has noted, so it stays false until an event loop has run.
bool MessageBoxWatch::Seen() const { return state_->seen; }
const SeenMessageBox& MessageBoxWatch::Box() const { return state_->box; }

}  // namespace test_driver
