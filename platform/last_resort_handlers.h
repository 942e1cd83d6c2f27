// The run-time core's last resorts, the same on every backend: a memory
// request that cannot be met becomes the out-of-memory run-time error at
// the code that asked, and a failure that cannot be unwound any further is
// still reported.
#pragma once

namespace platform {

void InstallLastResortHandlers();

}  // namespace platform
