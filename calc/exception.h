// The one failure class of the program. Every failure that travels (an
// overflow in the calculation, a fault, a run-time error) is an Exception
// carrying its message text; the last-resort report shows the class name
// and the message.
#pragma once

#include <exception>
#include <string>

namespace calc {

class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}

  static constexpr const char* ClassName() { return "Exception"; }
  const std::string& Message() const { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

inline constexpr const char kOverflowMessage[] = "Floating point overflow";
inline constexpr const char kInvalidOperationMessage[] = "Invalid floating point operation";
inline constexpr const char kDivisionByZeroMessage[] = "Division by zero";

}  // namespace calc
