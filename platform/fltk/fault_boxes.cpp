// The two boxes that end a failed run.
#include <unistd.h>

#include <cstdio>

#include "platform/fault_capture.h"
#include "platform/process.h"

namespace platform {

// No caption: the platform's caption for errors.
void ShowFailureBox(std::string_view text) {
  StopForFailureReport();
  ShowMessageBox(nullptr, text, {}, MessageIcon::Error);
}

void EndWithRunError(int number, std::uintptr_t code_address) {
  StopForFailureReport();
  ShowMessageBox(nullptr, FormatRunError(number, code_address).View(), "Error", MessageIcon::None);
  std::fflush(nullptr);
  _exit(number);
}

}  // namespace platform
