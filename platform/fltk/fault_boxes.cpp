// The boxes that end a failed run.
#include <unistd.h>

#include <cstdio>

#include "platform/failure_stage.h"
#include "platform/process.h"

namespace platform {

void ShowReportBox(std::string_view text, ReportBox box) {
  if (box == ReportBox::Failure) {
    ShowMessageBox(nullptr, text, {}, MessageIcon::Error);  // no caption: the platform's caption for errors
  } else {
    ShowMessageBox(nullptr, text, "Error", MessageIcon::None);
  }
}

void EndAfterRunError(int number) {
  std::fflush(nullptr);
  _exit(number);
}

}  // namespace platform
