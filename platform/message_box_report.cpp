// The failure report's boxes as the program's own message boxes, for the
// backends whose boxes may allocate (the Win32 one converts into a fixed
// buffer instead: platform/win32/fault_box.cpp).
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

}  // namespace platform
