/*
 * Connects the platform's failure hooks to the program's messages and failure box. Installation
 * loads the messages before it sets the hooks and removal clears the hooks first, so the hooks
 * find their messages loaded.
 */
#include "app/failure/reporting.h"

#include <string>

#include "app/failure/except_map.h"
#include "app/failure/fault_translation.h"
#include "platform/process.h"

namespace app {
namespace {

// Must be set before ReportFailure runs, which calls it untested. Removal leaves it as it is.
void (*end_after_report)(int exit_code) = nullptr;

}  // namespace

void InstallFailureReporting(void (*end_program)(int exit_code)) {
  end_after_report = end_program;
  LoadFailureMessages();
  platform::SetFailureHooks({&RaiseRunError, &TranslateOsException, &ReportFailure});
}

void RemoveFailureReporting() {
  platform::ClearFailureHooks();
  ReleaseFailureMessages();
}

calc::Exception TranslateOsException(const platform::FaultRecord& fault) {
  return TranslateFault(fault, platform::ModuleAt(fault.CodeAddress));
}

void RaiseRunError(platform::RunErrorKind kind, std::uintptr_t code_address) {
  // Every kind other than OutOfMemory is raised as an invalid pointer operation.
  FailureKind failure = kind == platform::RunErrorKind::OutOfMemory ? FailureKind::OutOfMemory
                                                                      : FailureKind::InvalidPointer;
  platform::RaiseFailure(calc::Exception(std::string(FailureMessage(failure))), code_address);
}

FailureTextBuffer FailureText(const calc::Exception& failure, std::uintptr_t code_address) {
  return FormatFailureText(calc::Exception::ClassName(), failure.Message(), code_address,
                           platform::ModuleAt(code_address), platform::ProgramFilePath().View());
}

void ReportFailure(const calc::Exception& failure, std::uintptr_t code_address) {
  // The box comes before the end of the program, whose shutdown removes the reporting.
  platform::ShowFailureBox(FailureText(failure, code_address).View());
  end_after_report(1);
  platform::EndProcess(1);  // the program's end never returns; should it, end here
}

}  // namespace app
