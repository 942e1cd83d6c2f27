/*
 * Passes a caught failure to the registered answer, or keeps it until RaisePendingFailure rethrows
 * it from the message loop. Registering an answer later does not hand it a failure already kept.
 */
#include "platform/web/failure_relay.h"

#include "platform/process.h"
#include "platform/web/dom.h"

namespace platform {

namespace {

FailureAnswer answer = nullptr;
std::exception_ptr pending_failure;
bool stopped = false;

}  // namespace

void SetFailureAnswer(FailureAnswer new_answer) { answer = new_answer; }

void StopForFailureReport() {
  stopped = true;
  ledcalc_dom_stop();
}

namespace web {

bool ProgramStopped() { return stopped; }

bool FailurePending() { return pending_failure != nullptr; }

void AnswerOrKeep(std::exception_ptr failure) {
  if (answer != nullptr) {
    answer(std::move(failure));
  } else if (pending_failure == nullptr) {
    // Only the first failure is kept; later ones are dropped while it waits.
    pending_failure = std::move(failure);
  }
}

void RaisePendingFailure() {
  if (pending_failure == nullptr) return;
  std::exception_ptr failure = std::move(pending_failure);
  pending_failure = nullptr;
  std::rethrow_exception(failure);
}

}  // namespace web
}  // namespace platform
