// Watches a run of the window program from outside, as the process tests
// need: starts it with an exact command line, finds its message box or its
// main window, reads their texts, answers or closes them, and reports the
// exit code. Output: one "name=value" line each, in UTF-8.
//   probe info EXE ARGUMENTS     the information box, then OK
//   probe window EXE ARGUMENTS   the main window, then a close request
//   probe logoff EXE ARGUMENTS   the main window, then the end of the session
//   probe boxes                  each text box of a running main window,
//                                top to bottom: "box=x y text"
//   probe startup EXE ARGUMENTS  how long the first visible window of the
//                                program took to show and the program's peak
//                                working set once idle, then a close request
//   probe box                    the message box showing now: its text,
//                                then OK
//   probe where TEXT             the screen centre of the control showing
//                                TEXT in a running main window: "x y"
//   probe stopped EXE ANSWER     fills the boxes, then faults a thread
//                                started from here at address 0; while the
//                                failure box is up, whether the windows are
//                                enabled and whether keys and presses sent
//                                to them changed a box; then answers the
//                                box (ok, boxclose) or the main window
//                                (close, logoff)
//   probe sentpress EXE          a press sent from here that overflows:
//                                the warning, up by the time the press's
//                                message comes back; then a press that
//                                does not: its own result, no box
#include <windows.h>
#include <psapi.h>
#include <shellapi.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr DWORD kPatience = 15000;

void Report(const std::wstring& name, const std::wstring& value) {
  std::wstring line = name + L"=" + value + L"\n";
  const int size = WideCharToMultiByte(CP_UTF8, 0, line.c_str(), static_cast<int>(line.size()), nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, line.c_str(), static_cast<int>(line.size()), utf8.data(), size, nullptr, nullptr);
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), utf8.data(), static_cast<DWORD>(utf8.size()), &written, nullptr);
}

// Another process's window text: GetWindowText would not ask it.
std::wstring TextOf(HWND hwnd) {
  wchar_t text[512] = {};
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(hwnd, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 2000, &copied);
  return std::wstring(text, copied);
}

std::wstring ClassOf(HWND hwnd) {
  wchar_t name[64] = {};
  GetClassNameW(hwnd, name, 64);
  return name;
}

struct ProcessWindows {
  DWORD process;
  HWND box = nullptr;
  HWND form = nullptr;         // the main window
  HWND application = nullptr;  // the window that carries the taskbar entry
};

BOOL CALLBACK CollectWindow(HWND hwnd, LPARAM data) {
  auto& found = *reinterpret_cast<ProcessWindows*>(data);
  DWORD process = 0;
  GetWindowThreadProcessId(hwnd, &process);
  if (process != found.process) return TRUE;
  const std::wstring window_class = ClassOf(hwnd);
  if (window_class == L"#32770" && IsWindowVisible(hwnd)) found.box = hwnd;
  if (window_class == L"LedcalcForm") found.form = hwnd;
  if (window_class == L"LedcalcApplication") found.application = hwnd;
  return TRUE;
}

ProcessWindows WindowsOf(DWORD process) {
  ProcessWindows found{process};
  EnumWindows(&CollectWindow, reinterpret_cast<LPARAM>(&found));
  return found;
}

struct BoxParts {
  std::wstring text;
  std::vector<std::wstring> buttons;
  bool icon = false;
};

BOOL CALLBACK CollectPart(HWND child, LPARAM data) {
  auto& parts = *reinterpret_cast<BoxParts*>(data);
  if (!IsWindowVisible(child)) return TRUE;
  const std::wstring window_class = ClassOf(child);
  if (window_class == L"Button") parts.buttons.push_back(TextOf(child));
  if (window_class == L"Static") {
    if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
      // The box keeps its icon control even when it shows no icon in it.
      DWORD_PTR icon = 0;
      SendMessageTimeoutW(child, STM_GETICON, 0, 0, SMTO_ABORTIFHUNG, 2000, &icon);
      parts.icon = parts.icon || icon != 0;
    } else if (!TextOf(child).empty()) {
      parts.text = TextOf(child);
    }
  }
  return TRUE;
}

// A box's parts once its controls show: the box itself can be visible a
// moment before its buttons are, most of all in a Wine prefix's first run.
BoxParts ShownPartsOf(HWND box) {
  BoxParts parts;
  for (DWORD waited = 0; waited < kPatience; waited += 20) {
    parts = BoxParts{};
    EnumChildWindows(box, &CollectPart, reinterpret_cast<LPARAM>(&parts));
    if (!parts.buttons.empty()) break;
    Sleep(20);
  }
  return parts;
}

std::wstring Joined(const std::vector<std::wstring>& items) {
  std::wstring joined;
  for (const std::wstring& item : items) joined += (joined.empty() ? L"" : L",") + item;
  return joined;
}

bool Start(const std::wstring& command_line, PROCESS_INFORMATION& started) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  std::wstring line = command_line;
  return CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started) != FALSE;
}

void ReportExit(const PROCESS_INFORMATION& started) {
  if (WaitForSingleObject(started.hProcess, kPatience) != WAIT_OBJECT_0) {
    Report(L"exit", L"still running");
    TerminateProcess(started.hProcess, 99);
    return;
  }
  DWORD code = 0;
  GetExitCodeProcess(started.hProcess, &code);
  Report(L"exit", std::to_wstring(code));
}

// Polls until `ready` finds what it waits for or the patience runs out;
// notes whether a main window of the program showed up meanwhile.
template <class Ready>
ProcessWindows WaitFor(DWORD process, bool& main_window_seen, Ready ready) {
  for (DWORD waited = 0; waited < kPatience; waited += 20) {
    ProcessWindows found = WindowsOf(process);
    if (found.form != nullptr || found.application != nullptr) main_window_seen = true;
    if (ready(found)) return found;
    Sleep(20);
  }
  return WindowsOf(process);
}

int WatchInformationBox(const PROCESS_INFORMATION& started) {
  bool main_window_seen = false;
  const ProcessWindows found =
      WaitFor(started.dwProcessId, main_window_seen, [](const ProcessWindows& w) { return w.box != nullptr; });
  if (found.box == nullptr) {
    Report(L"box", L"none");
  } else {
    const BoxParts parts = ShownPartsOf(found.box);
    Report(L"text", parts.text);
    Report(L"caption", TextOf(found.box));
    Report(L"owner", GetWindow(found.box, GW_OWNER) == nullptr ? L"none" : L"some");
    Report(L"buttons", Joined(parts.buttons));
    Report(L"icon", parts.icon ? L"yes" : L"none");
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(found.box, WM_COMMAND, IDOK, 0, SMTO_ABORTIFHUNG, 2000, &ignored);
  }
  Report(L"main_window", main_window_seen ? L"seen" : L"none");
  ReportExit(started);
  return 0;
}

ProcessWindows WaitForMainWindow(const PROCESS_INFORMATION& started) {
  bool main_window_seen = false;
  return WaitFor(started.dwProcessId, main_window_seen, [](const ProcessWindows& w) {
    return w.box != nullptr || (w.form != nullptr && IsWindowVisible(w.form));
  });
}

// As the system ends a session: it asks, then says that the session ends.
int EndSession(const PROCESS_INFORMATION& started) {
  const ProcessWindows found = WaitForMainWindow(started);
  Report(L"window", found.form != nullptr ? TextOf(found.form) : L"none");
  if (found.form != nullptr) {
    DWORD_PTR may_end = 0;
    SendMessageTimeoutW(found.form, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 5000, &may_end);
    Report(L"may_end", may_end != 0 ? L"yes" : L"no");
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(found.form, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 5000, &ignored);
  }
  ReportExit(started);
  return 0;
}

struct FirstWindow {
  DWORD process;
  HWND found = nullptr;
};

BOOL CALLBACK FindVisibleWindow(HWND hwnd, LPARAM data) {
  auto& first = *reinterpret_cast<FirstWindow*>(data);
  DWORD process = 0;
  GetWindowThreadProcessId(hwnd, &process);
  if (process != first.process || !IsWindowVisible(hwnd)) return TRUE;
  RECT rect{};
  GetWindowRect(hwnd, &rect);
  if (rect.right - rect.left < 2) return TRUE;
  first.found = hwnd;
  return FALSE;
}

int MeasureStartup(const PROCESS_INFORMATION& started, ULONGLONG start_time) {
  FirstWindow first{started.dwProcessId};
  while (first.found == nullptr && GetTickCount64() - start_time < kPatience) {
    EnumWindows(&FindVisibleWindow, reinterpret_cast<LPARAM>(&first));
    if (first.found == nullptr) Sleep(1);
  }
  Report(L"shown_ms", first.found != nullptr ? std::to_wstring(GetTickCount64() - start_time) : L"never");
  if (first.found != nullptr) {
    // The program's own peak, once it has painted and gone idle: the probe's
    // process is not the program's, so its own figures say nothing of it.
    WaitForInputIdle(started.hProcess, kPatience);
    Sleep(300);
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    const bool read = GetProcessMemoryInfo(started.hProcess, &counters, sizeof counters) != FALSE;
    Report(L"peak_kib", read ? std::to_wstring(counters.PeakWorkingSetSize / 1024) : L"unknown");
    PostMessageW(first.found, WM_CLOSE, 0, 0);
  }
  ReportExit(started);
  return 0;
}

int WatchMainWindow(const PROCESS_INFORMATION& started) {
  const ProcessWindows found = WaitForMainWindow(started);
  Report(L"box", found.box != nullptr ? L"shown" : L"none");
  Report(L"window", found.form != nullptr ? TextOf(found.form) : L"none");
  // A close request as the close box gives it.
  if (found.form != nullptr) PostMessageW(found.form, WM_CLOSE, 0, 0);
  if (found.box != nullptr) PostMessageW(found.box, WM_COMMAND, IDOK, 0);
  ReportExit(started);
  return 0;
}

struct Located {
  std::wstring text;
  HWND found = nullptr;
};

BOOL CALLBACK FindControl(HWND child, LPARAM data) {
  auto& located = *reinterpret_cast<Located*>(data);
  if (IsWindowVisible(child) && TextOf(child) == located.text) {
    located.found = child;
    return FALSE;
  }
  return TRUE;
}

int ReportWhere(const std::wstring& text) {
  Located located{text};
  for (DWORD waited = 0; waited < kPatience && located.found == nullptr; waited += 20) {
    if (HWND form = FindWindowW(L"LedcalcForm", nullptr)) {
      EnumChildWindows(form, &FindControl, reinterpret_cast<LPARAM>(&located));
    }
    if (located.found == nullptr) Sleep(20);
  }
  if (located.found == nullptr) {
    Report(L"where", L"none");
    return 1;
  }
  RECT rect{};
  GetWindowRect(located.found, &rect);
  Report(L"where", std::to_wstring((rect.left + rect.right) / 2) + L" " + std::to_wstring((rect.top + rect.bottom) / 2));
  return 0;
}

BOOL CALLBACK CollectBox(HWND child, LPARAM boxes) {
  if (ClassOf(child) == L"Edit") reinterpret_cast<std::vector<HWND>*>(boxes)->push_back(child);
  return TRUE;
}

RECT ScreenRect(HWND hwnd) {
  RECT rect{};
  GetWindowRect(hwnd, &rect);
  return rect;
}

BOOL CALLBACK FindAnyBox(HWND hwnd, LPARAM found) {
  if (ClassOf(hwnd) != L"#32770" || !IsWindowVisible(hwnd)) return TRUE;
  *reinterpret_cast<HWND*>(found) = hwnd;
  return FALSE;
}

int AnswerMessageBox() {
  HWND box = nullptr;
  for (DWORD waited = 0; waited < kPatience && box == nullptr; waited += 20) {
    EnumWindows(&FindAnyBox, reinterpret_cast<LPARAM>(&box));
    if (box == nullptr) Sleep(20);
  }
  if (box == nullptr) {
    Report(L"box", L"none");
    return 1;
  }
  const BoxParts parts = ShownPartsOf(box);
  Report(L"text", parts.text);
  DWORD_PTR ignored = 0;
  SendMessageTimeoutW(box, WM_COMMAND, IDOK, 0, SMTO_ABORTIFHUNG, 2000, &ignored);
  return 0;
}

std::vector<HWND> EditsOf(HWND form) {
  std::vector<HWND> boxes;
  EnumChildWindows(form, &CollectBox, reinterpret_cast<LPARAM>(&boxes));
  std::sort(boxes.begin(), boxes.end(), [](HWND a, HWND b) { return ScreenRect(a).top < ScreenRect(b).top; });
  return boxes;
}

BOOL CALLBACK FindButton(HWND child, LPARAM found) {
  if (ClassOf(child) != L"Button") return TRUE;
  *reinterpret_cast<HWND*>(found) = child;
  return FALSE;
}

HWND ButtonOf(HWND form) {
  HWND button = nullptr;
  EnumChildWindows(form, &FindButton, reinterpret_cast<LPARAM>(&button));
  return button;
}

void SetText(HWND hwnd, const wchar_t* text) {
  DWORD_PTR ignored = 0;
  SendMessageTimeoutW(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 2000, &ignored);
}

std::wstring TextsOf(const std::vector<HWND>& boxes) {
  std::vector<std::wstring> texts;
  for (HWND box : boxes) texts.push_back(TextOf(box));
  return Joined(texts);
}

// A message box of the process, shown or about to be: it answers messages
// slightly before it is visible.
struct AnyBox {
  DWORD process;
  HWND box = nullptr;
};

BOOL CALLBACK FindBoxOfProcess(HWND hwnd, LPARAM data) {
  auto& search = *reinterpret_cast<AnyBox*>(data);
  DWORD process = 0;
  GetWindowThreadProcessId(hwnd, &process);
  if (process != search.process || ClassOf(hwnd) != L"#32770") return TRUE;
  search.box = hwnd;
  return FALSE;
}

HWND BoxOf(DWORD process) {
  AnyBox search{process};
  EnumWindows(&FindBoxOfProcess, reinterpret_cast<LPARAM>(&search));
  return search.box;
}

std::wstring BoxText(HWND box) { return ShownPartsOf(box).text; }

// Whether a press sent from here (as screen readers and automation press
// buttons) gets its own answer: an overflow warns while the press is
// handled, and the next press is answered with its own result and no box.
int SendPresses(const PROCESS_INFORMATION& started) {
  const ProcessWindows found = WaitForMainWindow(started);
  if (found.form == nullptr) {
    Report(L"window", L"none");
    ReportExit(started);
    return 0;
  }
  const std::vector<HWND> edits = EditsOf(found.form);
  HWND button = ButtonOf(found.form);
  if (edits.size() != 4 || button == nullptr) {
    Report(L"controls", L"missing");
    TerminateProcess(started.hProcess, 99);
    return 0;
  }
  SetText(edits[0], L"1e300");
  SetText(edits[1], L"1e10");
  SetText(edits[2], L"1");
  SetText(edits[3], L"5");
  // The warning must be up by the time the press's message comes back,
  // before anything else is asked of the program.
  DWORD_PTR ignored = 0;
  SendMessageTimeoutW(button, BM_CLICK, 0, 0, SMTO_NORMAL, 2000, &ignored);
  HWND warning = BoxOf(started.dwProcessId);
  Report(L"current", TextOf(edits[3]));
  Report(L"warning", warning != nullptr ? BoxText(warning) : L"none");
  if (warning != nullptr) {
    SendMessageTimeoutW(warning, WM_COMMAND, IDOK, 0, SMTO_ABORTIFHUNG, 2000, &ignored);
    for (DWORD waited = 0; waited < kPatience && BoxOf(started.dwProcessId) != nullptr; waited += 20) Sleep(20);
  }
  SetText(edits[0], L"220");
  SetText(edits[1], L"50");
  SetText(edits[2], L"1");
  const bool answered = SendMessageTimeoutW(button, BM_CLICK, 0, 0, SMTO_NORMAL, 2000, &ignored) != 0;
  Report(L"next_press", answered ? L"answered" : L"not answered");
  Report(L"next_current", TextOf(edits[3]));
  Sleep(300);
  Report(L"next_box", BoxOf(started.dwProcessId) != nullptr ? L"shown" : L"none");
  PostMessageW(found.form, WM_CLOSE, 0, 0);
  ReportExit(started);
  return 0;
}

// A fault on a thread that is not the window's, as a thread started from
// outside at address 0 gives it; then what the stopped program still does.
int StopByFault(const PROCESS_INFORMATION& started, const std::wstring& answer) {
  const ProcessWindows found = WaitForMainWindow(started);
  const std::vector<HWND> edits = found.form != nullptr ? EditsOf(found.form) : std::vector<HWND>{};
  HWND button = found.form != nullptr ? ButtonOf(found.form) : nullptr;
  if (edits.size() != 4 || button == nullptr) {
    Report(L"controls", L"missing");
    TerminateProcess(started.hProcess, 99);
    return 0;
  }
  SetText(edits[0], L"220");
  SetText(edits[1], L"50");
  SetText(edits[2], L"1");
  SetText(edits[3], L"");
  HANDLE thread = CreateRemoteThread(started.hProcess, nullptr, 0, nullptr, nullptr, 0, nullptr);
  Report(L"remote_thread", thread != nullptr ? L"started" : L"failed");
  if (thread != nullptr) CloseHandle(thread);
  HWND box = nullptr;
  for (DWORD waited = 0; waited < kPatience; waited += 20) {
    box = WindowsOf(started.dwProcessId).box;
    if (box != nullptr) break;
    Sleep(20);
  }
  Report(L"box", box != nullptr ? BoxText(box) : L"none");
  Report(L"main_window", IsWindowEnabled(found.form) ? L"enabled" : L"disabled");
  if (found.application != nullptr) {
    Report(L"application_window", IsWindowEnabled(found.application) ? L"enabled" : L"disabled");
  }
  // Keys into the voltage box and presses of the button, each way they
  // can come: posted input, a posted press, a press sent from here.
  PostMessageW(edits[0], WM_KEYDOWN, '9', 0x000A0001);
  PostMessageW(edits[0], WM_CHAR, '9', 0x000A0001);
  PostMessageW(edits[0], WM_KEYUP, '9', 0xC00A0001);
  PostMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  PostMessageW(button, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  PostMessageW(button, BM_CLICK, 0, 0);
  DWORD_PTR ignored = 0;
  SendMessageTimeoutW(button, BM_CLICK, 0, 0, SMTO_ABORTIFHUNG, 2000, &ignored);
  Sleep(300);
  Report(L"boxes", TextsOf(edits));
  Report(L"window_still", IsWindowVisible(found.form) ? L"shown" : L"hidden");
  HWND still_box = WindowsOf(started.dwProcessId).box;
  Report(L"box_still", still_box == box && box != nullptr ? L"shown" : L"gone");
  if (answer == L"ok" && box != nullptr) {
    SendMessageTimeoutW(box, WM_COMMAND, IDOK, 0, SMTO_ABORTIFHUNG, 2000, &ignored);
  } else if (answer == L"boxclose" && box != nullptr) {
    PostMessageW(box, WM_CLOSE, 0, 0);
  } else if (answer == L"close") {
    PostMessageW(found.form, WM_CLOSE, 0, 0);
  } else if (answer == L"logoff") {
    DWORD_PTR may_end = 0;
    SendMessageTimeoutW(found.form, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 5000, &may_end);
    SendMessageTimeoutW(found.form, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 5000, &ignored);
  }
  ReportExit(started);
  return 0;
}

int ReportBoxes() {
  std::vector<HWND> boxes;
  if (HWND form = FindWindowW(L"LedcalcForm", nullptr)) {
    EnumChildWindows(form, &CollectBox, reinterpret_cast<LPARAM>(&boxes));
  }
  std::sort(boxes.begin(), boxes.end(), [](HWND a, HWND b) { return ScreenRect(a).top < ScreenRect(b).top; });
  for (HWND box : boxes) {
    const RECT rect = ScreenRect(box);
    Report(L"box", std::to_wstring((rect.left + rect.right) / 2) + L" " + std::to_wstring((rect.top + rect.bottom) / 2) +
                       L" " + TextOf(box));
  }
  return boxes.empty() ? 1 : 0;
}

}  // namespace

int main() {
  int count = 0;
  LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (count == 2 && std::wstring(arguments[1]) == L"boxes") return ReportBoxes();
  if (count == 2 && std::wstring(arguments[1]) == L"box") return AnswerMessageBox();
  if (count < 3) {
    Report(L"usage", L"probe info|window|logoff|startup EXE [ARGUMENTS] | probe box|boxes | probe where TEXT");
    return 2;
  }
  const std::wstring mode = arguments[1];
  if (mode == L"where") return ReportWhere(arguments[2]);
  // The answer of "stopped" is the probe's, not the program's.
  const bool program_arguments = count > 3 && mode != L"stopped";
  const std::wstring command_line = L"\"" + std::wstring(arguments[2]) + L"\" " + (program_arguments ? arguments[3] : L"");
  PROCESS_INFORMATION started{};
  const ULONGLONG start_time = GetTickCount64();
  if (!Start(command_line, started)) {
    Report(L"start", L"failed");
    return 2;
  }
  if (mode == L"info") return WatchInformationBox(started);
  if (mode == L"logoff") return EndSession(started);
  if (mode == L"startup") return MeasureStartup(started, start_time);
  if (mode == L"sentpress") return SendPresses(started);
  if (mode == L"stopped") return StopByFault(started, count > 3 ? arguments[3] : L"ok");
  return WatchMainWindow(started);
}
