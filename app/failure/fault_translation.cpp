/*
 * Picks a fault's message: access violations first, as FaultKind has no kind for them, then the
 * loaded table, and last the bare code.
 */
#include "app/failure/fault_translation.h"

#include <string>

#include "app/failure/except_map.h"
#include "app/failure/failure_text.h"

namespace app {

calc::Exception TranslateFault(const platform::FaultRecord& fault,
                               const std::optional<platform::CodeModule>& module) {
  if (fault.Code == platform::fault_code::kAccessViolation) {
    return calc::Exception(std::string(FormatAccessViolation(fault, module).View()));
  }
  if (std::optional<FailureKind> kind = FaultKind(fault.Code)) {
    return calc::Exception(std::string(FailureMessage(*kind)));
  }
  // The prefix takes 19 characters and a 32-bit code at most 8 hex digits, so 32 is enough.
  platform::BoundedText<32> text;
  text.Append("External exception ").AppendHexLower(fault.Code);
  return calc::Exception(std::string(text.View()));
}

}  // namespace app
