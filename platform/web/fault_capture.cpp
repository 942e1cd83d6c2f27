// Faults as failures in the page. A WebAssembly trap (memory out of bounds,
// an integer division by zero, unreachable code) or the stack running out
// ends the code that was running; the page catches what it threw and hands
// the fault to ledcalc_report_fault, which reports it as the other
// backends report a signal or an exception. The code address is the
// faulting instruction's offset in the module. C++ failures travel as on
// any platform.
#include <emscripten/emscripten.h>

#include <cstdio>

#include "platform/failure_stage.h"
#include "platform/last_resort_handlers.h"
#include "platform/process.h"
#include "platform/web/dom.h"

namespace platform {

void StartFaultCapture() {
  ledcalc_dom_watch_faults();
  InstallLastResortHandlers();
}

void RunUnderFaultHandler(void (*body)()) { body(); }

void EndAfterSecondFailure() { ledcalc_dom_end(1); }

// Nothing to reset: see SetFloatingPointMode.
void ResetFloatingPointMode() {}

// All of the program's code is the one module.
std::optional<CodeModule> ModuleAt(std::uintptr_t) {
  CodeModule module;
  module.Path = ProgramFilePath();
  return module;
}

ModulePath ProgramFilePath() {
  ModulePath path;
  path.Append(ProgramPath());
  return path;
}

void EndAfterRunError(int number) {
  std::fflush(nullptr);
  ledcalc_dom_end(number);
}

}  // namespace platform

extern "C" EMSCRIPTEN_KEEPALIVE void ledcalc_report_fault(std::uint32_t code, int write, std::uint32_t accessed,
                                                          std::uint32_t code_address) {
  platform::EnterFaultStage();
  platform::FaultRecord fault;
  fault.Code = code;
  fault.CodeAddress = code_address;
  fault.Access = write != 0 ? platform::MemoryAccess::Write : platform::MemoryAccess::Read;
  fault.AccessedAddress = accessed;
  platform::ReportFault(fault);
}
