/*
 * Holds the program's answer and at most one kept failure; while one is kept, Deliver runs nothing
 * until RaisePendingFailure empties the slot.
 */
#include "platform/shared/failure_relay.h"

#include "platform/process.h"

namespace platform {

namespace {

FailureAnswer answer = nullptr;
std::exception_ptr pending_failure;

}  // namespace

void SetFailureAnswer(FailureAnswer new_answer) { answer = new_answer; }

bool FailurePending() { return pending_failure != nullptr; }

void AnswerOrKeep(std::exception_ptr failure) {
  if (answer != nullptr) {
    answer(std::move(failure));
  } else if (pending_failure == nullptr) {
    pending_failure = std::move(failure);
  }
}

void RaisePendingFailure() {
  if (pending_failure == nullptr) return;
  // Emptied before the throw, so deliveries can run again afterwards.
  std::rethrow_exception(std::exchange(pending_failure, nullptr));
}

}  // namespace platform
