// What the behaviour tests need of a backend to act as the user: keys,
// clicks, switching to another program and back, letting the program
// catch up, reading the pixels and text extents that the user would see,
// and answering message boxes. Each backend implements it beside its own
// tests; the tests themselves know no window system.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/keys.h"
#include "platform/window.h"

namespace test_driver {

// Whether there is a window system to test on; without one the suite is
// skipped, not failed.
bool WindowSystemPresent();

// Lets the program handle everything that is waiting for it, through the
// given pass over the queue, a few times over.
void Settle(const std::function<void()>& process_pending);

// Key down and up through the system's input path, with modifiers held.
void PressKey(int key, platform::Modifiers modifiers = {});
// Printable ASCII, one key press per character.
void TypeText(std::string_view text);
// A left click in the middle of the window.
void Click(const platform::Window& window);
// Activates a window of another kind, then the form again.
void SwitchAwayAndBack(const platform::FormWindow& form, const std::function<void()>& process_pending);

// The size of the text in the font the window really draws with, measured
// apart from the window object.
platform::Size DrawnTextExtent(const platform::Window& window, std::string_view text);
// The selection of a text box: start and end, in characters.
std::pair<int, int> Selection(const platform::Window& box);
// Whether any pixel in the given rows of the window's client area differs
// from its background colour.
bool InkInRows(const platform::Window& window, int first_row, int last_row);

// Where the window really is, in the display's pixels: in the parent's
// client area for a child; a main window gives its client area's size.
platform::Rect DeviceBounds(const platform::Window& window);
// The pixels that the display shows in a part of the window's client area
// (given in the display's pixels), rows top-down, each 0x00RRGGBB.
std::vector<std::uint32_t> ShownPixels(const platform::Window& window, const platform::Rect& area);

struct SeenMessageBox {
  std::string Text;     // Windows-1251
  std::string Caption;  // Windows-1251
  bool OwnedBy = false;  // owned by the window given to Watch
};

// Answers the next message box of this program with OK, from the side, and
// remembers what it showed.
class MessageBoxWatch {
 public:
  explicit MessageBoxWatch(const platform::Window* expected_owner);
  MessageBoxWatch(const MessageBoxWatch&) = delete;
  MessageBoxWatch& operator=(const MessageBoxWatch&) = delete;
  ~MessageBoxWatch();
  // Whether a box was seen, and what it showed.
  bool Seen() const;
  const SeenMessageBox& Box() const;

  struct State;

 private:
  State* state_;
};

}  // namespace test_driver
