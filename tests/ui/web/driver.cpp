// The behaviour suite's driver in the page: keys, clicks and screenshots
// through the browser's own input path, sent by the runner
// (run_behaviour.mjs) while the suite waits for them; windows found by their
// elements. The page's end state carries the suite's result.
#include <gtest/gtest.h>

#include <string>

#include "platform/web/colours.h"
#include "platform/web/element.h"
#include "platform/web/page_bytes.h"
#include "tests/ui/driver.h"

extern "C" {
// Windows cross this boundary as the ids that IdOf gives, and results come back through the out
// pointers, whose room the caller provides.
void ledcalc_driver_pause();
void ledcalc_driver_press_key(int key, int shift, int ctrl, int alt);
void ledcalc_driver_type(const char* text, std::size_t length);
void ledcalc_driver_click(int id);
void ledcalc_driver_switch_away_and_back();
void ledcalc_driver_bounds(int id, int* rect_out);
void ledcalc_driver_text_extent(int id, const char* text, std::size_t length, int* size_out);
void ledcalc_driver_selection(int id, int* selection_out);
void ledcalc_driver_pixels(int id, int left, int top, int width, int height, std::uint32_t* pixels_out);
void ledcalc_driver_watch_box();
void ledcalc_driver_unwatch_box();
// A result of 0 is taken as no box yet; any other is the id of the box's owner, and the two byte
// ranges are then read.
int ledcalc_driver_seen_box(char** text, int* text_length, char** caption, int* caption_length);
void ledcalc_driver_end(int exit_code);
}

namespace test_driver {

namespace {

// A fixed number, since none of the calls above tells whether events are still waiting.
constexpr int kSettleRounds = 4;

// Throws std::bad_cast for a window that is not a web element.
int IdOf(const platform::Window& window) { return dynamic_cast<const platform::web::Element&>(window).Id(); }

// The suite's result on the page, for the runner.
class PageResult final : public ::testing::EmptyTestEventListener {
  void OnTestProgramEnd(const ::testing::UnitTest& unit) override { ledcalc_driver_end(unit.Passed() ? 0 : 1); }
};

// Initialised before main, so the listener is in place when the tests start; the value itself only
// gives the lambda a reason to run. The list owns the listener from then on.
const bool result_reported = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new PageResult);
  return true;
}();

}  // namespace

bool WindowSystemPresent() { return true; }

// Between the passes the browser runs: focus moves and paints come in.
void Settle(const std::function<void()>& process_pending) {
  for (int round = 0; round < kSettleRounds; ++round) {
    // The pause comes first, so that what the browser delivers in it is processed in the same
    // round and nothing from the last pause is left over.
    ledcalc_driver_pause();
    process_pending();
  }
}

void PressKey(int key, platform::Modifiers modifiers) {
  ledcalc_driver_press_key(key, modifiers.Shift ? 1 : 0, modifiers.Ctrl ? 1 : 0, modifiers.Alt ? 1 : 0);
}

// The length goes along because a string_view need not end in a zero byte.
void TypeText(std::string_view text) { ledcalc_driver_type(text.data(), text.size()); }

void Click(const platform::Window& window) { ledcalc_driver_click(IdOf(window)); }

void SwitchAwayAndBack(const platform::FormWindow&, const std::function<void()>& process_pending) {
  ledcalc_driver_switch_away_and_back();
  Settle(process_pending);
}

platform::Size DrawnTextExtent(const platform::Window& window, std::string_view text) {
  int size[2] = {0, 0};
  ledcalc_driver_text_extent(IdOf(window), text.data(), text.size(), size);
  return platform::Size{size[0], size[1]};
}

std::pair<int, int> Selection(const platform::Window& box) {
  int selection[2] = {0, 0};
  ledcalc_driver_selection(IdOf(box), selection);
  return {selection[0], selection[1]};
}

// Counts both rows, so 3 to 5 asks for a height of 3. A client area without width yields no pixels
// and therefore no ink.
bool InkInRows(const platform::Window& window, int first_row, int last_row) {
  const platform::Size client = window.ClientSize();
  const std::vector<std::uint32_t> pixels =
      ShownPixels(window, platform::Rect{0, first_row, client.Width, last_row - first_row + 1});
  const std::uint32_t background = platform::web::RgbOf(window.BackColour());
  for (const std::uint32_t pixel : pixels) {
    if (pixel != background) return true;
  }
  return false;
}

platform::Rect DeviceBounds(const platform::Window& window) {
  int rect[4] = {0, 0, 0, 0};
  ledcalc_driver_bounds(IdOf(window), rect);
  return platform::Rect{rect[0], rect[1], rect[2], rect[3]};
}

std::vector<std::uint32_t> ShownPixels(const platform::Window& window, const platform::Rect& area) {
  // Widening before the multiplication keeps the product out of int. The page writes straight into
  // this buffer, which must hold Width * Height values.
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(area.Width) * area.Height);
  // An empty area is answered without asking the page.
  if (pixels.empty()) return pixels;
  ledcalc_driver_pixels(IdOf(window), area.Left, area.Top, area.Width, area.Height, pixels.data());
  return pixels;
}

struct MessageBoxWatch::State {
  int ExpectedOwner = 0;
  bool Seen = false;
  SeenMessageBox Box;
};

MessageBoxWatch::MessageBoxWatch(const platform::Window* expected_owner) : state_(new State) {
  // 0 stands for no expected owner. Seen returns early on an owner of 0, so OwnedBy is false in
  // that case.
  state_->ExpectedOwner = expected_owner != nullptr ? IdOf(*expected_owner) : 0;
  ledcalc_driver_watch_box();
}

MessageBoxWatch::~MessageBoxWatch() {
  ledcalc_driver_unwatch_box();
  delete state_;
}

// Asks the page until a box has been seen, then answers from the state, so each text is taken from
// the page once. The method can be const because it changes only what state_ points to.
bool MessageBoxWatch::Seen() const {
  if (state_->Seen) return true;
  char* text = nullptr;
  char* caption = nullptr;
  int text_length = 0;
  int caption_length = 0;
  const int owner = ledcalc_driver_seen_box(&text, &text_length, &caption, &caption_length);
  if (owner == 0) return false;
  state_->Seen = true;
  state_->Box.Text = platform::web::TakePageBytes(text, text_length);
  state_->Box.Caption = platform::web::TakePageBytes(caption, caption_length);
  // Compares ids: with 7 expected, a box owned by 7 gives true and one owned by 9 gives false.
  state_->Box.OwnedBy = owner == state_->ExpectedOwner;
  return true;
}

const SeenMessageBox& MessageBoxWatch::Box() const {
  // Fetches a box that nobody has asked about yet; without this call the result would be empty
  // unless Seen had been called before. The reference is good for as long as the watch lives.
  Seen();
  return state_->Box;
}

}  // namespace test_driver
