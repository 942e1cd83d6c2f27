/*
 * Takes a failure from where it is raised to a box and the end of the process. The shared stage
 * leaves None at the first failure and never returns to it, so a second one is noticed on any
 * thread. Installed hooks translate and report; without them EndWithRunError shows the core's own
 * box.
 */
#include "platform/failure_stage.h"

#include <atomic>

#include "platform/process.h"

namespace platform {
namespace {

enum class Stage : std::uint8_t { None, Raised, Reporting };

FailureHooks hooks;
// A fault may arise on any thread, and inside a signal handler.
std::atomic<Stage> stage{Stage::None};

}  // namespace

void EnterFaultStage() {
  if (stage.exchange(Stage::Raised) != Stage::None) EndAfterSecondFailure();
}

bool ReportInstalled() { return hooks.ReportFailure != nullptr; }

calc::Exception TranslatedFault(const FaultRecord& fault) { return hooks.TranslateFault(fault); }

void ReportFault(const FaultRecord& fault) {
  if (!ReportInstalled()) EndWithRunError(RunErrorNumber(fault.Code), fault.CodeAddress);
  ResetFloatingPointMode();
  ReportUnhandledFailure(TranslatedFault(fault), fault.CodeAddress);
}

void SetFailureHooks(const FailureHooks& new_hooks) { hooks = new_hooks; }

void ClearFailureHooks() { hooks = {}; }

void RaiseFailure(calc::Exception failure, std::uintptr_t code_address) {
  EnterFaultStage();
  throw RaisedFailure{std::move(failure), code_address};
}

void RaiseRunError(RunErrorKind kind, std::uintptr_t code_address) {
  // The stage is only read here: a hook that goes on to RaiseFailure must still find None, or
  // EnterFaultStage would end the process.
  if (stage != Stage::None) EndAfterSecondFailure();
  if (hooks.RaiseRunError == nullptr) EndWithRunError(RunErrorNumber(kind), code_address);
  hooks.RaiseRunError(kind, code_address);
  EndAfterSecondFailure();  // the hook never returns; should it, end here
}

void ReportUnhandledFailure(const calc::Exception& failure, std::uintptr_t code_address) {
  // Raised is let through, being this failure's own earlier step; only a report already begun
  // counts as a second failure.
  if (stage.exchange(Stage::Reporting) == Stage::Reporting) EndAfterSecondFailure();
  if (hooks.ReportFailure == nullptr) EndWithRunError(run_error::kUnhandledException, code_address);
  hooks.ReportFailure(failure, code_address);
  EndAfterSecondFailure();
}

void ShowFailureBox(std::string_view text) {
  StopForFailureReport();
  ShowReportBox(text, ReportBox::Failure);
}

void EndWithRunError(int number, std::uintptr_t code_address) {
  // Stored without a test, because ReportUnhandledFailure comes here with Reporting already set.
  stage = Stage::Reporting;
  StopForFailureReport();
  ShowReportBox(FormatRunError(number, code_address).View(), ReportBox::RunError);
  EndAfterRunError(number);
}

}  // namespace platform
