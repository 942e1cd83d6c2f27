// The faults of a POSIX system as the fault records of the report: each
// signal that a fault raises is given the Windows code of the same fault,
// so the report shows the same texts on every platform:
//   SIGFPE FPE_INTDIV -> 0xC0000094 "Division by zero"
//   SIGSEGV on a write to 0x10 -> 0xC0000005, Write of address 00000010
//   SIGSEGV in the stack's guard area -> 0xC00000FD "Stack overflow"
#pragma once

#include <cstdint>

#include "platform/fault_capture.h"

namespace platform::posix {

// What the signal handler read from the signal's information and context.
struct SignalFacts {
  int Signal = 0;
  int Code = 0;                       // si_code
  std::uintptr_t CodeAddress = 0;     // the faulting instruction
  std::uintptr_t AccessedAddress = 0; // si_addr
  bool WriteAccess = false;           // the processor's page-fault error code says write
  bool InStackGuard = false;          // si_addr lies in the stack's guard area
};

namespace posix_fault_code {
inline constexpr std::uint32_t kDatatypeMisalignment = 0x80000002;
inline constexpr std::uint32_t kInPageError = 0xC0000006;
inline constexpr std::uint32_t kIllegalInstruction = 0xC000001D;
}  // namespace posix_fault_code

FaultRecord FaultFromSignal(const SignalFacts& facts);

}  // namespace platform::posix
