// The boxes that end a failed run. The Windows-1251 text is converted into
// a fixed buffer: nothing here allocates.
#include <windows.h>

#include "platform/failure_stage.h"

namespace platform {

void ShowReportBox(std::string_view text, ReportBox box) {
  constexpr int kMaxBoxText = 4096;
  wchar_t wide[kMaxBoxText + 1];
  int length = MultiByteToWideChar(1251, 0, text.data(), static_cast<int>(text.size()), wide, kMaxBoxText);
  wide[length] = L'\0';
  if (box == ReportBox::Failure) {
    MessageBoxW(nullptr, wide, nullptr, MB_ICONERROR | MB_OK | MB_TASKMODAL);
  } else {
    MessageBoxW(nullptr, wide, L"Error", MB_OK | MB_TASKMODAL);
  }
}

void EndAfterRunError(int number) { ExitProcess(static_cast<UINT>(number)); }

// Another thread may be showing a box: nothing may shut down beside it.
void EndAfterSecondFailure() {
  TerminateProcess(GetCurrentProcess(), 1);
  __builtin_unreachable();
}

}  // namespace platform
