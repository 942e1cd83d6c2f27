// Faults become failures here. A fault in the program's own code is raised
// again as a C++ failure at the faulting instruction (the thread resumes in
// ThrowPendingFault as if the instruction had called it), so the frames up
// to the process level are cleaned up. A fault that cannot be unwound from
// (inside a system library, or not continuable) is reported where it arose.
#include <windows.h>

#include "platform/failure_stage.h"
#include "platform/last_resort_handlers.h"
#include "platform/win32/fault_frame.h"
#include "platform/win32/fault_stack_overflow.h"

namespace platform {
namespace win32 {
namespace {

constexpr DWORD kErrorSeverity = 0xC0000000;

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
  throw RaisedFailure{TranslatedFault(fault), fault.CodeAddress};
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
  EnterFaultStage();
  const FaultRecord fault = FaultFrom(*pointers.ExceptionRecord);
  if (fault.Code == fault_code::kStackOverflow) ReportStackOverflow(fault);
  const bool continuable = (pointers.ExceptionRecord->ExceptionFlags & EXCEPTION_NONCONTINUABLE) == 0;
  if (ReportInstalled() && continuable && InProgramImage(fault.CodeAddress)) {
    pending_fault = fault;
    ResumeInThrowPendingFault(*pointers.ContextRecord);
    return;
  }
  ReportFault(fault);
}

// Sees a fault in the program's own code before any frame handler could:
// the system swallows some faults raised inside window procedures.
LONG CALLBACK OnFaultInProgramCode(EXCEPTION_POINTERS* pointers) {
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

// Inside a delivery to one of the program's windows, in whatever module it
// arose. What the system handles itself (a guard page, a probing call) is
// either no error or handled by a frame inside this one.
EXCEPTION_DISPOSITION __cdecl OnFaultInDelivery(EXCEPTION_RECORD* record, void* frame, CONTEXT* context,
                                                void* dispatcher) {
  if ((record->ExceptionCode & kErrorSeverity) != kErrorSeverity) return ExceptionContinueSearch;
  return OnFaultAtProcessLevel(record, frame, context, dispatcher);
}

// 64-bit Windows drops the faults that cross its callback frames into a
// 32-bit program unless the process asks otherwise; older systems and
// those without the call never drop them.
void KeepFaultsInCallbacks() {
  constexpr DWORD kCallbackFilterEnabled = 0x1;
  using GetPolicy = BOOL(WINAPI*)(DWORD*);
  using SetPolicy = BOOL(WINAPI*)(DWORD);
  HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
  if (kernel == nullptr) return;
  auto get = reinterpret_cast<GetPolicy>(
      reinterpret_cast<void (*)()>(GetProcAddress(kernel, "GetProcessUserModeExceptionPolicy")));
  auto set = reinterpret_cast<SetPolicy>(
      reinterpret_cast<void (*)()>(GetProcAddress(kernel, "SetProcessUserModeExceptionPolicy")));
  DWORD flags = 0;
  if (get != nullptr && set != nullptr && get(&flags) != FALSE) set(flags & ~kCallbackFilterEnabled);
}

}  // namespace
}  // namespace win32

void StartFaultCapture() {
  win32::StartStackOverflowReporter();
  AddVectoredExceptionHandler(1, &win32::OnFaultInProgramCode);
  SetUnhandledExceptionFilter(&win32::OnUnhandledFault);
  win32::SetWindowFaultHandler(&win32::OnFaultInDelivery);
  win32::KeepFaultsInCallbacks();
  InstallLastResortHandlers();
}

// While the program body runs, the process level's handler is the last one
// asked before the system's own, which would end some faults (such as
// 0xC000013A) without asking anyone else.
void RunUnderFaultHandler(void (*body)()) {
  win32::FaultHandlerFrame handler(&win32::OnFaultAtProcessLevel);
  body();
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
