// The exit codes of ledcalc-cli, one meaning each.
#pragma once

namespace ledcalc::cli {

inline constexpr int kExitDone = 0;
inline constexpr int kExitRowFailed = 1;  // a row overflowed or a line did not have three fields
inline constexpr int kExitUsage = 2;
inline constexpr int kExitProgramFailed = 3;  // a read or write error, or out of memory

}  // namespace ledcalc::cli
