#include "platform/win32/program_stop.h"

#include <windows.h>

#include <atomic>

#include "platform/process.h"

namespace platform {

namespace win32 {
namespace {

constexpr int kMostWindows = 64;
// A window thread that does not answer (one that overflowed its stack waits
// there for the end of the process) must not hold the box up for longer.
constexpr DWORD kPatienceMs = 1000;

// Read by every window procedure; set by whichever thread reports.
std::atomic<bool> stopped{false};

// Fixed in size: the report may be of memory that ran out.
struct OtherThreadsWindows {
  HWND List[kMostWindows];
  int Count = 0;
};

// Disabling another thread's window waits for that thread to answer, so
// those are left to a helper; the reporting thread's own are done at once.
BOOL CALLBACK DisableOrSetAside(HWND hwnd, LPARAM data) {
  DWORD process = 0;
  const DWORD thread = GetWindowThreadProcessId(hwnd, &process);
  if (process != GetCurrentProcessId()) return TRUE;
  if (thread == GetCurrentThreadId()) {
    EnableWindow(hwnd, FALSE);
    return TRUE;
  }
  auto& others = *reinterpret_cast<OtherThreadsWindows*>(data);
  if (others.Count < kMostWindows) others.List[others.Count++] = hwnd;
  return TRUE;
}

DWORD WINAPI DisableWindows(void* data) {
  const auto& others = *static_cast<const OtherThreadsWindows*>(data);
  for (int i = 0; i < others.Count; ++i) EnableWindow(others.List[i], FALSE);
  return 0;
}

}  // namespace

void EndStoppedProgram() {
  // Another thread may be inside the box: nothing of the program's shutdown
  // can run safely beside it.
  TerminateProcess(GetCurrentProcess(), 1);
  __builtin_unreachable();
}

}  // namespace win32

bool ProgramStopped() { return win32::stopped.load(); }

// A box that is modal for its task disables only the windows of the thread
// that shows it; the failure may have arisen on another one.
void StopForFailureReport() {
  win32::stopped = true;
  // Kept beyond the wait: a helper that is still waiting reads it.
  static win32::OtherThreadsWindows others;
  EnumWindows(&win32::DisableOrSetAside, reinterpret_cast<LPARAM>(&others));
  if (others.Count == 0) return;
  if (HANDLE helper = CreateThread(nullptr, 0, &win32::DisableWindows, &others, 0, nullptr)) {
    WaitForSingleObject(helper, win32::kPatienceMs);
    CloseHandle(helper);
  }
}

}  // namespace platform
