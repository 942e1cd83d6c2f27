/*
 * Maps failure kinds to messages and fault codes to failure kinds. Lookups read a loaded copy of
 * the constant table, so FailureMessage finds a text only between loading and release, while
 * FaultKind works at any time.
 */
#include "app/failure/except_map.h"

#include <array>

#include "platform/fault_codes.h"

namespace app {
namespace {

// The size is written out, so a new kind needs both its record and a larger count.
constexpr std::array<TExceptMapRec, 10> kMessages{{
    {FailureKind::OutOfMemory, "Out of memory"},
    {FailureKind::InvalidPointer, "Invalid pointer operation"},
    {FailureKind::DivisionByZero, "Division by zero"},
    {FailureKind::RangeCheck, "Range check error"},
    {FailureKind::IntegerOverflow, "Integer overflow"},
    {FailureKind::InvalidFloatOperation, "Invalid floating point operation"},
    {FailureKind::FloatOverflow, "Floating point overflow"},
    {FailureKind::FloatUnderflow, "Floating point underflow"},
    {FailureKind::PrivilegedInstruction, "Privileged instruction"},
    {FailureKind::StackOverflow, "Stack overflow"},
}};

// Empty records have Kind 0. FailureKind starts at 1, so a lookup of a declared kind matches
// nothing while the table is unloaded.
std::array<TExceptMapRec, kMessages.size()> loaded_messages{};

}  // namespace

void LoadFailureMessages() { loaded_messages = kMessages; }

void ReleaseFailureMessages() { loaded_messages = {}; }

std::string_view FailureMessage(FailureKind kind) {
  for (const TExceptMapRec& record : loaded_messages) {
    if (record.Kind == kind) return record.Message;
  }
  return {};
}

std::optional<FailureKind> FaultKind(std::uint32_t fault_code) {
  using namespace platform::fault_code;
  switch (fault_code) {
    case kIntegerDivideByZero:
    case kFloatDivideByZero: return FailureKind::DivisionByZero;
    case kArrayBoundsExceeded: return FailureKind::RangeCheck;
    case kIntegerOverflow: return FailureKind::IntegerOverflow;
    // Several codes share a kind: an inexact result is reported as an invalid operation, and a
    // denormal operand below as an underflow.
    case kFloatInexactResult:
    case kFloatInvalidOperation:
    case kFloatStackCheck: return FailureKind::InvalidFloatOperation;
    case kFloatOverflow: return FailureKind::FloatOverflow;
    case kFloatDenormalOperand:
    case kFloatUnderflow: return FailureKind::FloatUnderflow;
    case kPrivilegedInstruction: return FailureKind::PrivilegedInstruction;
    case kStackOverflow: return FailureKind::StackOverflow;
    // TranslateFault makes its own text for these.
    default: return std::nullopt;
  }
}

}  // namespace app
