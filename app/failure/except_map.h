// The message table of the failure report: one record per failure kind,
// loaded when the reporting is installed and released when it is removed.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace app {

enum class FailureKind : std::uint8_t {
  OutOfMemory = 1,
  InvalidPointer = 2,
  DivisionByZero,
  RangeCheck,
  IntegerOverflow,
  InvalidFloatOperation,
  FloatOverflow,
  FloatUnderflow,
  PrivilegedInstruction,
  StackOverflow,
};

struct TExceptMapRec {
  FailureKind Kind;
  std::string_view Message;
};

void LoadFailureMessages();
void ReleaseFailureMessages();

// The kind's message; empty while the messages are not loaded.
std::string_view FailureMessage(FailureKind kind);

// The kind of a fault of the fault table; none for an access violation
// (whose text is built from the fault) and for codes outside the table.
std::optional<FailureKind> FaultKind(std::uint32_t fault_code);

}  // namespace app
