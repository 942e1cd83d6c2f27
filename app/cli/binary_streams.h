// The standard streams carry the program's bytes unchanged: rows are the
// same bytes on every system, and no byte of the input ends it early.
#pragma once

namespace ledcalc::cli {

void UseBinaryStreams();

}  // namespace ledcalc::cli
