// The fault codes that a backend reports (the Windows numbering; another
// backend maps its signals onto them) and the run-time error numbers of the
// run-time core's own box, which ends a failure while no report is installed.
#pragma once

#include <cstdint>

#include "platform/bounded_text.h"

namespace platform {

namespace fault_code {
inline constexpr std::uint32_t kAccessViolation = 0xC0000005;
inline constexpr std::uint32_t kArrayBoundsExceeded = 0xC000008C;
inline constexpr std::uint32_t kFloatDenormalOperand = 0xC000008D;
inline constexpr std::uint32_t kFloatDivideByZero = 0xC000008E;
inline constexpr std::uint32_t kFloatInexactResult = 0xC000008F;
inline constexpr std::uint32_t kFloatInvalidOperation = 0xC0000090;
inline constexpr std::uint32_t kFloatOverflow = 0xC0000091;
inline constexpr std::uint32_t kFloatStackCheck = 0xC0000092;
inline constexpr std::uint32_t kFloatUnderflow = 0xC0000093;
inline constexpr std::uint32_t kIntegerDivideByZero = 0xC0000094;
inline constexpr std::uint32_t kIntegerOverflow = 0xC0000095;
inline constexpr std::uint32_t kPrivilegedInstruction = 0xC0000096;
inline constexpr std::uint32_t kStackOverflow = 0xC00000FD;
}  // namespace fault_code

// What the run-time core itself reports failures as.
enum class RunErrorKind : std::uint8_t {
  OutOfMemory = 1,     // a memory request that cannot be met
  InvalidPointer = 2,  // a release that the memory manager rejects
};

namespace run_error {
inline constexpr int kDivisionByZero = 200;
inline constexpr int kRangeCheck = 201;
inline constexpr int kStackOverflow = 202;
inline constexpr int kOutOfMemory = 203;
inline constexpr int kInvalidPointer = 204;
inline constexpr int kFloatOverflow = 205;
inline constexpr int kFloatUnderflow = 206;
inline constexpr int kInvalidFloatOperation = 207;
inline constexpr int kIntegerOverflow = 215;
inline constexpr int kAccessViolation = 216;
inline constexpr int kUnhandledException = 217;  // a fault or failure of no other kind
inline constexpr int kPrivilegedInstruction = 218;
}  // namespace run_error

int RunErrorNumber(std::uint32_t fault_code);
int RunErrorNumber(RunErrorKind kind);

using RunErrorText = BoundedText<32>;
// "Runtime error 203 at 0040A1B2": the number right-aligned in three places.
RunErrorText FormatRunError(int number, std::uintptr_t code_address);

}  // namespace platform
