/*
 * Turns a fault code or a core error kind into a run-time error number, and a number with its
 * address into the text of the box. The mapping loses detail: several codes share one number, so
 * 0xC0000090 and 0xC0000092 both become 207.
 */
#include "platform/fault_codes.h"

namespace platform {

int RunErrorNumber(std::uint32_t fault_code) {
  using namespace fault_code;
  switch (fault_code) {
    case kIntegerDivideByZero:
    case kFloatDivideByZero: return run_error::kDivisionByZero;
    case kArrayBoundsExceeded: return run_error::kRangeCheck;
    case kIntegerOverflow: return run_error::kIntegerOverflow;
    case kFloatInexactResult:
    case kFloatInvalidOperation:
    case kFloatStackCheck: return run_error::kInvalidFloatOperation;
    case kFloatOverflow: return run_error::kFloatOverflow;
    case kFloatDenormalOperand:
    case kFloatUnderflow: return run_error::kFloatUnderflow;
    case kAccessViolation: return run_error::kAccessViolation;
    case kPrivilegedInstruction: return run_error::kPrivilegedInstruction;
    case kStackOverflow: return run_error::kStackOverflow;
    // A code with no case above, such as 0, gives 217, the number an unhandled failure also ends
    // with.
    default: return run_error::kUnhandledException;
  }
}

int RunErrorNumber(RunErrorKind kind) {
  return kind == RunErrorKind::OutOfMemory ? run_error::kOutOfMemory : run_error::kInvalidPointer;
}

RunErrorText FormatRunError(int number, std::uintptr_t code_address) {
  RunErrorText text;
  text.Append("Runtime error ").AppendRightAligned(static_cast<unsigned>(number), 3);
  text.Append(" at ").AppendAddress(code_address);
  return text;
}

}  // namespace platform
