// The end of a run once its run-time error's box is gone.
#include <unistd.h>

#include <cstdio>

#include "platform/failure_stage.h"

namespace platform {

void EndAfterRunError(int number) {
  std::fflush(nullptr);
  _exit(number);
}

}  // namespace platform
