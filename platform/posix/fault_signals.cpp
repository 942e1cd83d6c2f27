/*
 * Chooses the fault code first by signal, then by si_code or, for a segmentation fault, by the
 * stack-guard flag. It works only from the facts passed in, since OnFault calls it while still
 * inside the signal handler.
 */
#include "platform/posix/fault_signals.h"

#include <csignal>

namespace platform::posix {
namespace {

std::uint32_t ArithmeticFaultCode(int code) {
  using namespace fault_code;
  switch (code) {
    case FPE_INTDIV: return kIntegerDivideByZero;
    case FPE_INTOVF: return kIntegerOverflow;
    case FPE_FLTDIV: return kFloatDivideByZero;
    case FPE_FLTOVF: return kFloatOverflow;
    case FPE_FLTUND: return kFloatUnderflow;
    case FPE_FLTRES: return kFloatInexactResult;
    case FPE_FLTSUB: return kArrayBoundsExceeded;
    // FPE_FLTINV lands here, as does a code not listed above.
    default: return kFloatInvalidOperation;
  }
}

std::uint32_t IllegalInstructionCode(int code) {
  return code == ILL_PRVOPC || code == ILL_PRVREG ? fault_code::kPrivilegedInstruction
                                                  : posix_fault_code::kIllegalInstruction;
}

}  // namespace

FaultRecord FaultFromSignal(const SignalFacts& facts) {
  FaultRecord fault;
  fault.CodeAddress = facts.CodeAddress;
  switch (facts.Signal) {
    case SIGFPE: fault.Code = ArithmeticFaultCode(facts.Code); break;
    case SIGILL: fault.Code = IllegalInstructionCode(facts.Code); break;
    case SIGBUS:
      // Other bus errors, such as touching a mapped page beyond the end of its file (BUS_ADRERR),
      // count as in-page errors.
      fault.Code = facts.Code == BUS_ADRALN ? posix_fault_code::kDatatypeMisalignment
                                            : posix_fault_code::kInPageError;
      break;
    default:
      // Tested first, because an overflow also arrives as SIGSEGV; its record leaves Access and
      // AccessedAddress unset.
      if (facts.InStackGuard) {
        fault.Code = fault_code::kStackOverflow;
        break;
      }
      fault.Code = fault_code::kAccessViolation;
      // Read also stands for unknown: OnFault passes false when the context does not tell.
      fault.Access = facts.WriteAccess ? MemoryAccess::Write : MemoryAccess::Read;
      fault.AccessedAddress = facts.AccessedAddress;
      break;
  }
  return fault;
}

}  // namespace platform::posix
