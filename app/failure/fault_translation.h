// A fault as the failure that the report shows: the message of the fault
// table, the access-violation text, or "External exception c000013a" for a
// code outside the table.
#pragma once

#include <optional>

#include "calc/exception.h"
#include "platform/fault_capture.h"

namespace app {

// module: the one that holds the faulting instruction, if any.
calc::Exception TranslateFault(const platform::FaultRecord& fault,
                               const std::optional<platform::CodeModule>& module);

}  // namespace app
