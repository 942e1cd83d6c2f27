// Calls from FLTK into the elements go through here. A failure that a
// handler raises must not unwind through FLTK's own frames: it is kept,
// nothing more reaches the elements, and DeliverNextMessage raises it again
// outside the toolkit.
#pragma once

#include <exception>
#include <utility>

namespace platform::fltk {

bool FailurePending();
void KeepFailure(std::exception_ptr failure);
// Raises the kept failure, if any, and forgets it.
void RaisePendingFailure();

// Runs `call` unless a failure is pending; false when it did not run or
// raised a failure.
template <class Call>
bool Deliver(Call&& call) {
  if (FailurePending()) return false;
  try {
    std::forward<Call>(call)();
    return true;
  } catch (...) {
    KeepFailure(std::current_exception());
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

}  // namespace platform::fltk
