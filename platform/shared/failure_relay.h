// Calls from a backend's event handling into the elements go through here.
// A failure that a handler raises must not unwind through the system's or
// the toolkit's own frames: it goes to the program's answer at once, or,
// while the program has set none, it is kept, nothing more reaches the
// elements, and DeliverNextMessage raises it again outside them. Once the
// program is stopped for a failure report, nothing reaches the elements at
// all.
#pragma once

#include <exception>
#include <utility>

namespace platform {

// Whether the program is stopped for a failure report; each backend keeps
// that state with the rest of its stop (its program_stop.cpp or process.cpp).
bool ProgramStopped();

bool FailurePending();
// The program's answer to the failure, if it has set one; else kept, unless
// one is kept already (the first failure of a delivery is the one raised).
void AnswerOrKeep(std::exception_ptr failure);
// Raises the kept failure, if any, and forgets it.
void RaisePendingFailure();

// Runs `call` unless a failure is pending or the program is stopped; false
// when it did not run or raised a failure.
template <class Call>
bool Deliver(Call&& call) {
  if (FailurePending() || ProgramStopped()) return false;
  try {
    std::forward<Call>(call)();
    return true;
  } catch (...) {
    AnswerOrKeep(std::current_exception());
    return false;
  }
}

// For handlers that answer: `fallback` when the handler did not run or failed.
template <class Call>
bool DeliverAnswer(Call&& call, bool fallback) {
  bool answer = fallback;
  if (!Deliver([&] { answer = std::forward<Call>(call)(); })) return fallback;
  return answer;
}

}  // namespace platform
