#include "platform/fltk/failure_relay.h"

namespace platform::fltk {

namespace {

std::exception_ptr pending_failure;

}  // namespace

bool FailurePending() { return pending_failure != nullptr; }

void KeepFailure(std::exception_ptr failure) {
  if (pending_failure == nullptr) pending_failure = std::move(failure);
}

void RaisePendingFailure() {
  if (pending_failure == nullptr) return;
  std::exception_ptr failure = std::move(pending_failure);
  pending_failure = nullptr;
  std::rethrow_exception(failure);
}

}  // namespace platform::fltk
