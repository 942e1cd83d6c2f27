/*
 * Takes a failure caught elsewhere and either passes it straight to the registered answer function
 * or, with none set, stores it until RaisePendingFailure throws it again.
 */
#include "platform/fltk/failure_relay.h"

#include "platform/process.h"

namespace platform {

namespace {

FailureAnswer answer = nullptr;
std::exception_ptr pending_failure;

}  // namespace

void SetFailureAnswer(FailureAnswer new_answer) { answer = new_answer; }

namespace fltk {

bool FailurePending() { return pending_failure != nullptr; }

void AnswerOrKeep(std::exception_ptr failure) {
  if (answer != nullptr) {
    answer(std::move(failure));
  } else if (pending_failure == nullptr) {
    // The first failure wins; later ones are dropped while it waits.
    pending_failure = std::move(failure);
  }
}

void RaisePendingFailure() {
  if (pending_failure == nullptr) return;
  std::exception_ptr failure = std::move(pending_failure);
  // Emptied before the throw, so FailurePending is already false while the failure unwinds.
  pending_failure = nullptr;
  std::rethrow_exception(failure);
}

}  // namespace fltk
}  // namespace platform
