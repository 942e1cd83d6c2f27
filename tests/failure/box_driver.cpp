// Runs a program, waits for the message box it shows, prints what the box
// says, presses its OK button and prints the program's exit code:
//   box_driver.exe PROGRAM [ARGUMENT]
//   -> caption: Error
//      text: Exception Exception in module ...\n(escaped line feeds)
//      icon: yes
//      buttons: OK
//      windows behind: 1     (only when the program shows windows besides the box)
//      exit: 1
// "box: none" when the program ends without showing a box.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Applied separately to three waits: for the box, for its OK button, and for the program to end
// after the click.
constexpr DWORD kBoxTimeoutMs = 15000;
constexpr int kMessageTextId = 0xFFFF;

struct Search {
  DWORD process_id;
  HWND box;
};

// Accepts a visible window of the standard dialog class #32770, and only from the started process,
// so another program's dialog is not mistaken for the box. Returning FALSE ends the enumeration at
// the first match, which keeps a later window from replacing it.
BOOL CALLBACK FindBoxOfProcess(HWND window, LPARAM parameter) {
  auto* search = reinterpret_cast<Search*>(parameter);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  wchar_t class_name[16] = L"";
  GetClassNameW(window, class_name, 16);
  if (owner == search->process_id && wcscmp(class_name, L"#32770") == 0 && IsWindowVisible(window)) {
    search->box = window;
    return FALSE;
  }
  return TRUE;
}

std::string Utf8(const std::wstring& text) {
  // The first call only measures and the second fills a string of that size. The length is passed
  // explicitly, so no terminating null ends up in the result.
  int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                   nullptr, nullptr);
  std::string utf8(length, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), length, nullptr,
                      nullptr);
  return utf8;
}

std::wstring TextOf(HWND window) {
  wchar_t buffer[4096] = L"";
  DWORD_PTR copied = 0;
  // The message is sent directly because GetWindowText does not fetch the text of a control in
  // another process. The timeout keeps a hung program from blocking the driver, and text beyond
  // the buffer is cut off.
  SendMessageTimeoutW(window, WM_GETTEXT, 4096, reinterpret_cast<LPARAM>(buffer), SMTO_ABORTIFHUNG, 2000,
                      &copied);
  return std::wstring(buffer, copied);
}

std::string Escaped(const std::wstring& text) {
  std::string escaped;
  // Works on UTF-8 bytes, where a line feed or carriage return never occurs inside a longer
  // character. "a\r\nb" comes out as a, a backslash, n and b, so each value stays on one output
  // line.
  for (char c : Utf8(text)) {
    if (c == '\n') {
      escaped += "\\n";
    } else if (c != '\r') {
      escaped += c;
    }
  }
  return escaped;
}

// Carries the process and box to leave out into the enumeration, and the count back.
struct Behind {
  DWORD process_id;
  HWND box;
  int shown = 0;
};

BOOL CALLBACK CountWindowBehind(HWND window, LPARAM parameter) {
  auto* behind = reinterpret_cast<Behind*>(parameter);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  RECT rect{};
  GetWindowRect(window, &rect);
  // Windows no more than one pixel wide or high are left out, even if they are marked visible,
  // because nobody would see them. The rectangle starts zeroed, so a window that is already gone
  // is left out too.
  const bool sized = rect.right - rect.left > 1 && rect.bottom - rect.top > 1;
  if (owner == behind->process_id && window != behind->box && IsWindowVisible(window) && sized) ++behind->shown;
  return TRUE;
}

// Filled by one pass over the box's children. A null ok means that no visible OK button has been
// found yet, which the main loop takes as a sign to look again.
struct BoxContents {
  std::wstring text;
  bool icon = false;
  std::vector<std::wstring> buttons;
  HWND ok = nullptr;
};

BOOL CALLBACK ReadChild(HWND child, LPARAM parameter) {
  auto* contents = reinterpret_cast<BoxContents*>(parameter);
  wchar_t class_name[32] = L"";
  GetClassNameW(child, class_name, 32);
  LONG style = GetWindowLongW(child, GWL_STYLE);
  if (GetDlgCtrlID(child) == kMessageTextId) contents->text = TextOf(child);
  // The mask isolates the static control's type from its other style bits. The control alone is
  // not enough: it must also return an icon handle, and once one is found, later children cannot
  // reset the flag.
  if (_wcsicmp(class_name, L"Static") == 0 && (style & SS_TYPEMASK) == SS_ICON && IsWindowVisible(child)) {
    DWORD_PTR icon = 0;
    SendMessageTimeoutW(child, STM_GETICON, 0, 0, SMTO_ABORTIFHUNG, 2000, &icon);
    contents->icon = contents->icon || icon != 0;
  }
  if (_wcsicmp(class_name, L"Button") == 0 && IsWindowVisible(child)) {
    contents->buttons.push_back(TextOf(child));
    // Recognised by its control ID and not by its caption, which depends on the system language.
    if (GetDlgCtrlID(child) == IDOK) contents->ok = child;
  }
  return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) {
    std::fputs("usage: box_driver PROGRAM [ARGUMENT]\n", stderr);
    return 2;
  }
  // CreateProcessW may write to the command line, so it needs a modifiable buffer. The program
  // path is quoted to survive spaces, while the argument is passed as given.
  wchar_t command[2048];
  swprintf(command, 2048, L"\"%ls\" %ls", argv[1], argc > 2 ? argv[2] : L"");
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, command, nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                      &process)) {
    std::fprintf(stderr, "box_driver: cannot start the program (%lu)\n", GetLastError());
    return 2;
  }
  Search search{process.dwProcessId, nullptr};
  // The wait on the process doubles as the 20 ms pause between searches and ends the loop early if
  // the program exits. Running out of time leaves the box null as well, so both cases print "box:
  // none".
  for (DWORD waited = 0; search.box == nullptr && waited < kBoxTimeoutMs; waited += 20) {
    if (WaitForSingleObject(process.hProcess, 20) == WAIT_OBJECT_0) break;
    EnumWindows(&FindBoxOfProcess, reinterpret_cast<LPARAM>(&search));
  }
  std::fflush(stdout);
  if (search.box == nullptr) {
    std::puts("box: none");
  } else {
    // The box can be visible a moment before its buttons are.
    BoxContents contents;
    for (DWORD waited = 0; waited < kBoxTimeoutMs; waited += 20) {
      // Started afresh on each pass, since ReadChild appends and would otherwise list the same
      // buttons again.
      contents = BoxContents{};
      EnumChildWindows(search.box, &ReadChild, reinterpret_cast<LPARAM>(&contents));
      if (contents.ok != nullptr) break;
      Sleep(20);
    }
    std::printf("caption: %s\n", Escaped(TextOf(search.box)).c_str());
    std::printf("text: %s\n", Escaped(contents.text).c_str());
    std::printf("icon: %s\n", contents.icon ? "yes" : "none");
    std::string buttons;
    for (const std::wstring& button : contents.buttons) {
      if (!buttons.empty()) buttons += ' ';
      buttons += Escaped(button);
    }
    std::printf("buttons: %s\n", buttons.c_str());
    // Counted while the box is still open, because the program may close its windows once OK is
    // pressed.
    Behind behind{process.dwProcessId, search.box};
    EnumWindows(&CountWindowBehind, reinterpret_cast<LPARAM>(&behind));
    if (behind.shown > 0) std::printf("windows behind: %d\n", behind.shown);
    // Posted and not sent, so the driver does not wait inside the click while the program handles
    // it.
    if (contents.ok != nullptr) PostMessageW(contents.ok, BM_CLICK, 0, 0);
  }
  // A program that outlives the wait is ended with code 99 and the driver returns 1. Failing to
  // start it returns 2, and otherwise the driver returns 0 whatever the program's own exit code,
  // which is only printed.
  if (WaitForSingleObject(process.hProcess, kBoxTimeoutMs) != WAIT_OBJECT_0) {
    std::puts("exit: still running");
    TerminateProcess(process.hProcess, 99);
    return 1;
  }
  DWORD exit_code = 0;
  GetExitCodeProcess(process.hProcess, &exit_code);
  std::printf("exit: %lu\n", exit_code);
  return 0;
}
