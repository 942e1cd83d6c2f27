// The last line of defence under the program: the backend catches processor
// and system faults, failed memory requests and failures that nothing
// handled. While no report is installed it ends the process with the
// run-time core's own box ("Runtime error 216 at 0040A1B2", exit code 216);
// once the program installs its hooks, a fault becomes a failure raised at
// the faulting instruction, so the frames in between are cleaned up on the
// way to the process level, which reports it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "calc/exception.h"
#include "platform/bounded_text.h"
#include "platform/fault_codes.h"

namespace platform {

enum class MemoryAccess : std::uint8_t { Read, Write, Execute };

// What a backend knows about a fault, in the Windows numbering.
struct FaultRecord {
  std::uint32_t Code = 0;
  std::uintptr_t CodeAddress = 0;  // the faulting instruction
  MemoryAccess Access = MemoryAccess::Read;  // access violations only
  std::uintptr_t AccessedAddress = 0;        // access violations only
};

// A failure on its way to the process level: only the process level
// catches it, so no element's handler can take a fault for its own failure.
struct RaisedFailure {
  calc::Exception Failure;
  std::uintptr_t CodeAddress = 0;
};

// The program's side of the reporting. All three are set or none.
// RaiseRunError and ReportFailure never return; a pointer cannot say so, so
// the capture ends the process itself should one ever come back.
struct FailureHooks {
  void (*RaiseRunError)(RunErrorKind kind, std::uintptr_t code_address) = nullptr;
  calc::Exception (*TranslateFault)(const FaultRecord& fault) = nullptr;
  void (*ReportFailure)(const calc::Exception& failure, std::uintptr_t code_address) = nullptr;
};

// The run-time core's part of the start-up (app::StartAndRun keeps the
// order): from here on every fault, failed memory request and unhandled
// failure ends in a box.
void StartFaultCapture();

void SetFailureHooks(const FailureHooks& hooks);
void ClearFailureHooks();

// Runs the program body under the process-level fault handler, which sees
// the faults that nothing below it handled.
void RunUnderFaultHandler(void (*body)());

// Raises the failure as if at code_address. Does not return.
[[noreturn]] void RaiseFailure(calc::Exception failure, std::uintptr_t code_address);

// A run-time error of the run-time core: to the program's hook when one is
// set, else the run-time core's own box. Does not return.
[[noreturn]] void RaiseRunError(RunErrorKind kind, std::uintptr_t code_address);

// To the program's report when one is set, else the run-time core's box
// for an unhandled failure (217). Does not return.
[[noreturn]] void ReportUnhandledFailure(const calc::Exception& failure, std::uintptr_t code_address);

// The floating-point mode that app::StartAndRun sets first, with any
// pending floating-point failure cleared.
void ResetFloatingPointMode();

inline constexpr std::size_t kMaxModulePath = 520;
using ModulePath = BoundedText<kMaxModulePath>;  // Windows-1251

struct CodeModule {
  ModulePath Path;
  std::uintptr_t LoadAddress = 0;
};

// The loaded module whose committed image holds the address, if the
// platform can name its file.
std::optional<CodeModule> ModuleAt(std::uintptr_t address);
ModulePath ProgramFilePath();

// The failure box: no owner, the platform's caption for errors, the error
// icon, one OK, modal for the whole program. Returns when dismissed.
void ShowFailureBox(std::string_view text);

// The run-time core's own box ("Runtime error ..." captioned "Error", no
// icon), then the end of the process with the number as its exit code.
[[noreturn]] void EndWithRunError(int number, std::uintptr_t code_address);

}  // namespace platform
