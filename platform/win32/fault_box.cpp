// The two boxes that end a failed run. Both convert the Windows-1251 text
// into a fixed buffer: nothing here allocates.
#include <windows.h>

#include "platform/process.h"
#include "platform/win32/fault_state.h"

namespace platform {
namespace {

constexpr int kMaxBoxText = 4096;

void ShowBox(std::string_view text, const wchar_t* caption, UINT style) {
  StopForFailureReport();
  wchar_t wide[kMaxBoxText + 1];
  int length = MultiByteToWideChar(1251, 0, text.data(), static_cast<int>(text.size()), wide, kMaxBoxText);
  wide[length] = L'\0';
  MessageBoxW(nullptr, wide, caption, style | MB_OK | MB_TASKMODAL);
}

}  // namespace

void ShowFailureBox(std::string_view text) { ShowBox(text, nullptr, MB_ICONERROR); }

void EndWithRunError(int number, std::uintptr_t code_address) {
  win32::CaptureState().Stage = win32::FailureStage::Reporting;
  ShowBox(FormatRunError(number, code_address).View(), L"Error", 0);
  ExitProcess(static_cast<UINT>(number));
}

}  // namespace platform
