// What one operation gave: its value, or the failure message it raised.
// Software and hardware results are both put in this shape so that a test
// compares them, failures included, with one ==.
#pragma once

#include <ostream>
#include <string>
#include <utility>

#include "calc/exception.h"

namespace calc {

template <class Value>
struct Outcome {
  std::string failure;  // empty when the operation gave a value
  Value value{};

  friend bool operator==(const Outcome&, const Outcome&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Outcome& outcome) {
    if (!outcome.failure.empty()) return out << '"' << outcome.failure << '"';
    return out << outcome.value;
  }
};

template <class Value>
Outcome<Value> Failed(std::string message) {
  return {std::move(message), Value{}};
}

template <class Value>
Outcome<Value> Gave(Value value) {
  return {std::string(), std::move(value)};
}

template <class Operation>
auto Capture(Operation operation) -> Outcome<decltype(operation())> {
  try {
    return Gave(operation());
  } catch (const Exception& failure) {
    return Failed<decltype(operation())>(failure.Message());
  }
}

}  // namespace calc
