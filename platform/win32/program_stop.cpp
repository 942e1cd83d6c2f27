#include "platform/win32/program_stop.h"

#include <windows.h>

#include <atomic>

#include "platform/process.h"

namespace platform {

namespace win32 {
namespace {

// Read by every window procedure; set by whichever thread reports.
std::atomic<bool> stopped{false};

BOOL CALLBACK DisableIfOurs(HWND hwnd, LPARAM) {
  DWORD process = 0;
  GetWindowThreadProcessId(hwnd, &process);
  if (process == GetCurrentProcessId()) EnableWindow(hwnd, FALSE);
  return TRUE;
}

}  // namespace

bool ProgramStopped() { return stopped.load(); }

void EndStoppedProgram() {
  // Another thread may be inside the box: nothing of the program's shutdown
  // can run safely beside it.
  TerminateProcess(GetCurrentProcess(), 1);
  __builtin_unreachable();
}

}  // namespace win32

// A box that is modal for its task disables only the windows of the thread
// that shows it; the failure may have arisen on another one.
void StopForFailureReport() {
  win32::stopped = true;
  EnumWindows(&win32::DisableIfOurs, 0);
}

}  // namespace platform
