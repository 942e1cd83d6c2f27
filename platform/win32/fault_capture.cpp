// Faults become failures here. A fault in the program's own code is raised
// again as a C++ failure at the faulting instruction (the thread resumes in
// ThrowPendingFault as if the instruction had called it), so the frames up
// to the process level are cleaned up. A fault that cannot be unwound from
// (inside a system library, or not continuable) is reported where it arose.
#include <windows.h>



#include "platform/last_resort_handlers.h"
#include "platform/win32/fault_state.h"

namespace platform {
namespace win32 {
namespace {

FaultRecord pending_fault;  // read by ThrowPendingFault once the thread resumes

FaultRecord FaultFrom(const EXCEPTION_RECORD& record) {
  FaultRecord fault;
  fault.Code = record.ExceptionCode;
  fault.CodeAddress = reinterpret_cast<std::uintptr_t>(record.ExceptionAddress);
  if (record.ExceptionCode == EXCEPTION_ACCESS_VIOLATION && record.NumberParameters >= 2) {
    fault.Access = record.ExceptionInformation[0] == 0 ? MemoryAccess::Read
                   : record.ExceptionInformation[0] == 8 ? MemoryAccess::Execute
                                                         : MemoryAccess::Write;
    fault.AccessedAddress = record.ExceptionInformation[1];
  }
  return fault;
}

bool InProgramImage(std::uintptr_t address) {
  MEMORY_BASIC_INFORMATION region;
  if (VirtualQuery(reinterpret_cast<void*>(address), &region, sizeof region) == 0) return false;
  return region.State == MEM_COMMIT && region.AllocationBase == GetModuleHandleW(nullptr);
}

[[noreturn]] void ThrowPendingFault() {
  FaultRecord fault = pending_fault;
  throw RaisedFailure{CaptureState().Hooks.TranslateFault(fault), fault.CodeAddress};
}

// Makes the thread resume in ThrowPendingFault with a return address just
// past the faulting instruction's first byte: the unwinder then reads the
// faulting frame's state at that instruction itself.
void ResumeInThrowPendingFault(CONTEXT& context) {
  constexpr WORD kPendingExceptionBits = 0x80FF;  // busy, summary and flags
  context.FloatSave.StatusWord &= ~kPendingExceptionBits;
  auto* fxsave_status = reinterpret_cast<WORD*>(context.ExtendedRegisters + 2);
  *fxsave_status &= ~kPendingExceptionBits;
  context.Esp -= sizeof(DWORD);
  *reinterpret_cast<DWORD*>(context.Esp) = context.Eip + 1;
  context.Eip = reinterpret_cast<DWORD>(&ThrowPendingFault);
}

// Returns only when the thread is to resume, redirected to raise the fault.
void TakeFault(EXCEPTION_POINTERS& pointers) {
  FaultCaptureState& state = CaptureState();
  if (state.Stage != FailureStage::None) EndAfterSecondFailure();
  state.Stage = FailureStage::Raised;
  const FaultRecord fault = FaultFrom(*pointers.ExceptionRecord);
  if (fault.Code == fault_code::kStackOverflow) ReportStackOverflow(fault);
  if (state.Hooks.ReportFailure == nullptr) {
    EndWithRunError(RunErrorNumber(fault.Code), fault.CodeAddress);
  }
  const bool continuable = (pointers.ExceptionRecord->ExceptionFlags & EXCEPTION_NONCONTINUABLE) == 0;
  if (continuable && InProgramImage(fault.CodeAddress)) {
    pending_fault = fault;
    ResumeInThrowPendingFault(*pointers.ContextRecord);
    return;
  }
  ReportFaultWhereItArose(fault);
}

// Sees a fault in the program's own code before any frame handler could:
// the system swallows some faults raised inside window procedures.
LONG CALLBACK OnFaultInProgramCode(EXCEPTION_POINTERS* pointers) {
  constexpr DWORD kErrorSeverity = 0xC0000000;
  const EXCEPTION_RECORD& record = *pointers->ExceptionRecord;
  if ((record.ExceptionCode & kErrorSeverity) != kErrorSeverity) return EXCEPTION_CONTINUE_SEARCH;
  if (!InProgramImage(reinterpret_cast<std::uintptr_t>(record.ExceptionAddress))) {
    return EXCEPTION_CONTINUE_SEARCH;
  }
  TakeFault(*pointers);
  return EXCEPTION_CONTINUE_EXECUTION;
}

// Outside the program body (the earliest start-up and latest shutdown steps).
LONG WINAPI OnUnhandledFault(EXCEPTION_POINTERS* pointers) {
  TakeFault(*pointers);
  return EXCEPTION_CONTINUE_EXECUTION;
}

EXCEPTION_DISPOSITION __cdecl OnFaultAtProcessLevel(EXCEPTION_RECORD* record, void*, CONTEXT* context,
                                                    void*) {
  if ((record->ExceptionFlags & (EXCEPTION_UNWINDING | EXCEPTION_EXIT_UNWIND)) != 0) {
    return ExceptionContinueSearch;
  }
  EXCEPTION_POINTERS pointers{record, context};
  TakeFault(pointers);
  return ExceptionContinueExecution;
}

// The x86 frame-handler record: while the program body runs, the process
// level's handler is the last one asked before the system's own, which
// would end some faults (such as 0xC000013A) without asking anyone else.
struct FrameHandlerRecord {
  FrameHandlerRecord* Next;
  decltype(&OnFaultAtProcessLevel) Handler;
};

class ProcessLevelFrameHandler {
 public:
  ProcessLevelFrameHandler() {
    record_.Next = reinterpret_cast<FrameHandlerRecord*>(__readfsdword(0));
    record_.Handler = &OnFaultAtProcessLevel;
    __writefsdword(0, reinterpret_cast<DWORD>(&record_));
  }
  ~ProcessLevelFrameHandler() { __writefsdword(0, reinterpret_cast<DWORD>(record_.Next)); }
  ProcessLevelFrameHandler(const ProcessLevelFrameHandler&) = delete;
  ProcessLevelFrameHandler& operator=(const ProcessLevelFrameHandler&) = delete;

 private:
  FrameHandlerRecord record_;
};

}  // namespace

FaultCaptureState& CaptureState() {
  static FaultCaptureState state;
  return state;
}

void EndAfterSecondFailure() { TerminateProcess(GetCurrentProcess(), 1); __builtin_unreachable(); }

void ReportFaultWhereItArose(const FaultRecord& fault) {
  ResetFloatingPointMode();
  ReportUnhandledFailure(CaptureState().Hooks.TranslateFault(fault), fault.CodeAddress);
}

}  // namespace win32

void StartFaultCapture() {
  win32::StartStackOverflowReporter();
  AddVectoredExceptionHandler(1, &win32::OnFaultInProgramCode);
  SetUnhandledExceptionFilter(&win32::OnUnhandledFault);
  InstallLastResortHandlers();
}

void SetFailureHooks(const FailureHooks& hooks) { win32::CaptureState().Hooks = hooks; }

void ClearFailureHooks() { win32::CaptureState().Hooks = {}; }

void RunUnderFaultHandler(void (*body)()) {
  win32::ProcessLevelFrameHandler handler;
  body();
}

void RaiseFailure(calc::Exception failure, std::uintptr_t code_address) {
  win32::FaultCaptureState& state = win32::CaptureState();
  if (state.Stage != win32::FailureStage::None) win32::EndAfterSecondFailure();
  state.Stage = win32::FailureStage::Raised;
  throw RaisedFailure{std::move(failure), code_address};
}

void RaiseRunError(RunErrorKind kind, std::uintptr_t code_address) {
  win32::FaultCaptureState& state = win32::CaptureState();
  if (state.Stage != win32::FailureStage::None) win32::EndAfterSecondFailure();
  if (state.Hooks.RaiseRunError == nullptr) EndWithRunError(RunErrorNumber(kind), code_address);
  state.Hooks.RaiseRunError(kind, code_address);
  win32::EndAfterSecondFailure();  // the hook never returns; should it, end here
}

void ReportUnhandledFailure(const calc::Exception& failure, std::uintptr_t code_address) {
  win32::FaultCaptureState& state = win32::CaptureState();
  if (state.Stage == win32::FailureStage::Reporting) win32::EndAfterSecondFailure();
  state.Stage = win32::FailureStage::Reporting;
  if (state.Hooks.ReportFailure == nullptr) EndWithRunError(run_error::kUnhandledException, code_address);
  state.Hooks.ReportFailure(failure, code_address);
  win32::EndAfterSecondFailure();
}

void ResetFloatingPointMode() {
  const unsigned short working_mode = 0x1332;
  asm volatile("fninit\n\tfldcw %0" : : "m"(working_mode));
}

}  // namespace platform

// The run library's default terminate handler writes the failure's
// demangled type to the error stream, which a window program has not got,
// and brings the whole demangler into the exe for it. It is in force only
// until StartFaultCapture installs the program's own handler; a failure that
// early ends the run as any unhandled failure without hooks does.
namespace __gnu_cxx {
void __verbose_terminate_handler() { platform::EndWithRunError(platform::run_error::kUnhandledException, 0); }
}  // namespace __gnu_cxx
