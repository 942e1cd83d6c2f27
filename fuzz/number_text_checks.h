// What every number text that the program shows must look like, and how
// close reading it back must come; shared by the fuzz targets.
#pragma once

#include <cmath>
#include <cstdlib>
#include <string_view>

#include "calc/conversions.h"
#include "calc/exception.h"

namespace fuzz {

// An optional "-", digits, at most one "." with no trailing "0" or "."
// behind it, and at most fifteen significant digits.
inline void CheckShownNumber(std::string_view text) {
  if (text.empty()) std::abort();
  std::size_t pos = text.front() == '-' ? 1 : 0;
  if (pos == text.size()) std::abort();
  int points = 0;
  for (std::size_t i = pos; i < text.size(); ++i) {
    char c = text[i];
    if (c == '.') {
      ++points;
    } else if (c < '0' || c > '9') {
      std::abort();
    }
  }
  if (points > 1) std::abort();
  if (points == 1 && (text.back() == '0' || text.back() == '.')) std::abort();
  std::string_view digits = text.substr(pos);
  std::size_t first = digits.find_first_not_of("0.");
  if (first == std::string_view::npos) {
    if (digits != "0") std::abort();  // zero is shown as "0" alone
    return;
  }
  std::size_t last = digits.find_last_not_of("0.");
  int significant = 0;
  for (std::size_t i = first; i <= last; ++i) significant += digits[i] != '.';
  if (significant > 15) std::abort();
}

// A conversion either gives a finite double or raises the overflow failure.
template <class Convert>
inline bool FiniteOrOverflow(Convert convert, double& result) {
  try {
    result = convert();
  } catch (const calc::Exception& failure) {
    if (failure.Message() != calc::kOverflowMessage) std::abort();
    return false;
  }
  if (!std::isfinite(result)) std::abort();
  return true;
}

}  // namespace fuzz
