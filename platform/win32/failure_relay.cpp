#include "platform/win32/failure_relay.h"

#include <exception>
#include <utility>

namespace platform::win32 {

namespace {

std::exception_ptr held;

}  // namespace

void HoldEscapedFailure() {
  if (!held) held = std::current_exception();
}

void RaiseHeldFailure() {
  if (held) std::rethrow_exception(std::exchange(held, nullptr));
}

}  // namespace platform::win32
