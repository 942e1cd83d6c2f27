/*
 * Keeps a failure that escaped a window procedure until it can be dealt with: the program's answer
 * gets it immediately, otherwise the first one waits here for RaiseHeldFailure.
 */
#include "platform/win32/failure_relay.h"

#include <exception>
#include <utility>

#include "platform/process.h"

namespace platform {

namespace {

FailureAnswer answer = nullptr;
std::exception_ptr held;  // the first failure of a delivery

}  // namespace

void SetFailureAnswer(FailureAnswer new_answer) { answer = new_answer; }

namespace win32 {

void AnswerEscapedFailure() {
  if (answer != nullptr) {
    answer(std::current_exception());
  } else if (!held) {
    held = std::current_exception();
  }
}

void RaiseHeldFailure() {
  // The exchange empties the slot before throwing, so a failure is raised once and the next can be
  // held.
  if (held) std::rethrow_exception(std::exchange(held, nullptr));
}

}  // namespace win32
}  // namespace platform
