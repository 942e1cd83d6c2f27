// The behaviour tests' driver on Win32: input through SendInput, as a
// keyboard and a mouse would give it.
#include "tests/ui/driver.h"

#include <windows.h>

#include <atomic>
#include <vector>

#include "platform/win32/gdi.h"
#include "platform/win32/linear_text.h"
#include "platform/win32/native_window.h"
#include "platform/win32/text_encoding.h"

namespace test_driver {

namespace {

using platform::win32::HwndOf;

// Covers Page Up, Page Down, End, Home and the arrows as one range, plus Insert and Delete. These
// share scan codes with the numeric keypad, and only the extended flag tells the two apart.
bool IsExtendedKey(int key) {
  return (key >= VK_PRIOR && key <= VK_DOWN) || key == VK_INSERT || key == VK_DELETE;
}

INPUT KeyInput(int key, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = static_cast<WORD>(key);
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(static_cast<UINT>(key), MAPVK_VK_TO_VSC));
  input.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (IsExtendedKey(key) ? KEYEVENTF_EXTENDEDKEY : 0);
  return input;
}

// Hands the whole list over in one call, so that other input cannot come between its events.
void Send(std::vector<INPUT>& inputs) {
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// Takes screen pixels and scales them to the 0 to 65535 range of absolute mouse input, which spans
// the primary screen. On a screen 1920 wide, x = 1919 gives 65535 and x = 960 gives 32784.
INPUT MouseInput(DWORD flags, int x, int y) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = x * 65535 / (GetSystemMetrics(SM_CXSCREEN) - 1);
  input.mi.dy = y * 65535 / (GetSystemMetrics(SM_CYSCREEN) - 1);
  input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE;
  return input;
}

// Returns at most 511 characters, since the terminator takes the last place. The time limit
// matters because the watching thread asks windows of another thread, which may be busy.
std::string ReadText(HWND hwnd) {
  wchar_t text[512] = {};
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(hwnd, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 2000, &copied);
  return platform::win32::Narrow(std::wstring_view(text, copied));
}

}  // namespace

// Ends after three quiet rounds in a row, or after 200 rounds if messages keep coming. One empty
// look is not enough, because injected input can reach the queue a little later; the short sleep
// gives it time.
void Settle(const std::function<void()>& process_pending) {
  int quiet_rounds = 0;
  for (int round = 0; round < 200 && quiet_rounds < 3; ++round) {
    process_pending();
    // The high word tells what is in the queue now; the low word would tell only what was added
    // since the last call.
    if (HIWORD(GetQueueStatus(QS_ALLINPUT)) == 0) {
      ++quiet_rounds;
      Sleep(2);
    } else {
      quiet_rounds = 0;
    }
  }
}

void PressKey(int key, platform::Modifiers modifiers) {
  std::vector<INPUT> inputs;
  std::vector<int> held;
  if (modifiers.Shift) held.push_back(VK_SHIFT);
  if (modifiers.Ctrl) held.push_back(VK_CONTROL);
  if (modifiers.Alt) held.push_back(VK_MENU);
  for (int modifier : held) inputs.push_back(KeyInput(modifier, false));
  inputs.push_back(KeyInput(key, false));
  inputs.push_back(KeyInput(key, true));
  // Modifiers go up in the reverse order: Shift+Ctrl+Tab is Shift down, Ctrl down, Tab down, Tab
  // up, Ctrl up, Shift up.
  for (auto it = held.rbegin(); it != held.rend(); ++it) inputs.push_back(KeyInput(*it, true));
  Send(inputs);
}

void TypeText(std::string_view text) {
  for (char c : text) {
    // The low byte is the key and bit 0x100 asks for Shift: on a US layout 'A' gives 0x141, key
    // 0x41 with Shift. The text must be characters that the current layout types with at most
    // Shift.
    const SHORT scan = VkKeyScanW(static_cast<wchar_t>(static_cast<unsigned char>(c)));
    PressKey(scan & 0xFF, {(scan & 0x100) != 0, false, false});
  }
}

// Clicks the middle of the window on the screen, so that point must not be covered by another
// window.
void Click(const platform::Window& window) {
  RECT rect{};
  GetWindowRect(HwndOf(window), &rect);
  const int x = (rect.left + rect.right) / 2;
  const int y = (rect.top + rect.bottom) / 2;
  std::vector<INPUT> inputs{MouseInput(MOUSEEVENTF_MOVE, x, y), MouseInput(MOUSEEVENTF_LEFTDOWN, x, y),
                            MouseInput(MOUSEEVENTF_LEFTUP, x, y)};
  Send(inputs);
}

void SwitchAwayAndBack(const platform::FormWindow& form, const std::function<void()>& process_pending) {
  HWND other = CreateWindowExW(0, L"STATIC", L"another program", WS_POPUP | WS_CAPTION, 700, 500, 200, 100,
                               nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  ShowWindow(other, SW_SHOW);
  SetForegroundWindow(other);
  // Each change of activation is worked off before the next, so the form handles losing and
  // regaining it separately.
  Settle(process_pending);
  SetForegroundWindow(HwndOf(form));
  SetActiveWindow(HwndOf(form));
  Settle(process_pending);
  DestroyWindow(other);
  Settle(process_pending);
}

// The height comes from the ordinary text measurement in the window's own font, the width from
// LinearWidth.
platform::Size DrawnTextExtent(const platform::Window& window, std::string_view text) {
  HWND hwnd = HwndOf(window);
  HDC dc = GetDC(hwnd);
  auto font = reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0));
  HGDIOBJ previous = SelectObject(dc, font);
  const std::wstring wide = platform::win32::Widen(text);
  SIZE extent{};
  GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &extent);
  SelectObject(dc, previous);
  // A label places its letters by their unhinted advances.
  const int width = platform::win32::LinearWidth(dc, font, wide);
  ReleaseDC(hwnd, dc);
  return {width, extent.cy};
}

std::pair<int, int> Selection(const platform::Window& box) {
  DWORD start = 0;
  DWORD end = 0;
  // The positions come back through the pointers, because the message's return value has only 16
  // bits for each.
  SendMessageW(HwndOf(box), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return {static_cast<int>(start), static_cast<int>(end)};
}

// Both rows are included, and the search stops at the first pixel unlike the background. Rows must
// lie in the client area: outside it GetPixel returns CLR_INVALID, which would count as ink.
bool InkInRows(const platform::Window& window, int first_row, int last_row) {
  HWND hwnd = HwndOf(window);
  // Carries out any pending paint first, so the pixels read are current.
  UpdateWindow(hwnd);
  const COLORREF background = platform::win32::ToColorRef(window.BackColour());
  RECT client{};
  GetClientRect(hwnd, &client);
  HDC dc = GetDC(hwnd);
  bool ink = false;
  for (int y = first_row; y <= last_row && !ink; ++y) {
    for (int x = 0; x < client.right && !ink; ++x) ink = GetPixel(dc, x, y) != background;
  }
  ReleaseDC(hwnd, dc);
  return ink;
}

// A child window is measured in its parent's client coordinates, frame included. Any other window
// gives its client area, so Left and Top are 0.
platform::Rect DeviceBounds(const platform::Window& window) {
  HWND hwnd = HwndOf(window);
  RECT rect{};
  if ((GetWindowLongW(hwnd, GWL_STYLE) & WS_CHILD) == 0) {
    GetClientRect(hwnd, &rect);
  } else {
    GetWindowRect(hwnd, &rect);
    MapWindowPoints(nullptr, GetParent(hwnd), reinterpret_cast<POINT*>(&rect), 2);
  }
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

std::vector<std::uint32_t> ShownPixels(const platform::Window& window, const platform::Rect& area) {
  HWND hwnd = HwndOf(window);
  UpdateWindow(hwnd);
  HDC dc = GetDC(hwnd);
  std::vector<std::uint32_t> pixels;
  for (int y = area.Top; y < area.Top + area.Height; ++y) {
    for (int x = area.Left; x < area.Left + area.Width; ++x) {
      const COLORREF colour = GetPixel(dc, x, y);
      // Rows follow each other from the top, and each pixel becomes 0x00RRGGBB: COLORREF
      // 0x00112233 is stored as 0x00332211.
      pixels.push_back(static_cast<std::uint32_t>(GetRValue(colour)) << 16 | GetGValue(colour) << 8 | GetBValue(colour));
    }
  }
  ReleaseDC(hwnd, dc);
  return pixels;
}

// Shared by the test and the watching thread. The box fields are written before seen becomes true,
// so they may be read once Seen() answers true.
struct MessageBoxWatch::State {
  HWND expected_owner = nullptr;
  HANDLE thread = nullptr;
  std::atomic<bool> seen{false};
  SeenMessageBox box;
};

namespace {

// The buffer keeps 15 characters of the class name, so the name asked for must not be longer.
bool HasClass(HWND hwnd, std::wstring_view name) {
  wchar_t window_class[16] = {};
  GetClassNameW(hwnd, window_class, 16);
  return name == window_class;
}

BOOL CALLBACK FindOwnBox(HWND hwnd, LPARAM found) {
  DWORD process = 0;
  GetWindowThreadProcessId(hwnd, &process);
  // A box answers a little before it shows its text.
  if (process != GetCurrentProcessId() || !HasClass(hwnd, L"#32770") || !IsWindowVisible(hwnd)) return TRUE;
  *reinterpret_cast<HWND*>(found) = hwnd;
  // FALSE ends the enumeration at the first match.
  return FALSE;
}

HWND FindOwnMessageBox() {
  HWND found = nullptr;
  EnumWindows(&FindOwnBox, reinterpret_cast<LPARAM>(&found));
  return found;
}

// Empty static controls, such as one that holds an icon, are passed over; if several have text,
// the last one wins.
BOOL CALLBACK FindMessageText(HWND child, LPARAM text) {
  if (HasClass(child, L"Static")) {
    std::string shown = ReadText(child);
    if (!shown.empty()) *reinterpret_cast<std::string*>(text) = shown;
  }
  return TRUE;
}

std::string MessageText(HWND box) {
  std::string text;
  EnumChildWindows(box, &FindMessageText, reinterpret_cast<LPARAM>(&text));
  return text;
}

// Runs on its own thread because the one that opened the box is held inside it until it is
// answered. Gives up after 500 tries, 10 ms apart.
DWORD WINAPI WatchForBox(void* parameter) {
  auto& state = *static_cast<MessageBoxWatch::State*>(parameter);
  for (int attempt = 0; attempt < 500; ++attempt) {
    if (HWND box = FindOwnMessageBox()) {
      state.box.Text = MessageText(box);
      state.box.Caption = ReadText(box);
      state.box.OwnedBy = GetWindow(box, GW_OWNER) == state.expected_owner;
      state.seen = true;
      // Posted after seen is set, so the result is ready before the box can close.
      PostMessageW(box, WM_COMMAND, IDOK, 0);
      return 0;
    }
    Sleep(10);
  }
  return 0;
}

}  // namespace

MessageBoxWatch::MessageBoxWatch(const platform::Window* expected_owner) : state_(new State) {
  // Set before the thread starts, as the thread compares it with the box's owner. Null expects a
  // box without an owner.
  state_->expected_owner = expected_owner != nullptr ? HwndOf(*expected_owner) : nullptr;
  state_->thread = CreateThread(nullptr, 0, &WatchForBox, state_, 0, nullptr);
}

MessageBoxWatch::~MessageBoxWatch() {
  // The thread works on the State through a plain pointer, so its end is awaited before the State
  // is deleted.
  WaitForSingleObject(state_->thread, 10000);
  CloseHandle(state_->thread);
  delete state_;
}

bool MessageBoxWatch::Seen() const { return state_->seen; }
const SeenMessageBox& MessageBoxWatch::Box() const { return state_->box; }

}  // namespace test_driver
