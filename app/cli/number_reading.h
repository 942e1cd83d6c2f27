// How the calculator's lenient reading of a number text sees it: which
// characters it uses, written as a plain number text, and whether it
// passes any other over. It does not convert the text; the chain does.
//   "0,47" -> 47     "1 000" -> 1000    "1.2.3" -> 1.2    " -5" -> 5
//   "220В" -> 220    "12abe3" -> 12e3   "1e2.5" -> 1e2    "+5" -> 5
//   "0.47", "-5", "1E-3", "1e+2", ".5", "5.", "-", "" pass nothing over.
// The used text reads to the same double as the text itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ledcalc::cli {

struct NumberReading {
  // Leading zeros, a point with no digit after it and an exponent of 0
  // change nothing in the reading and are left out.
  std::string used;
  bool passes_over = false;
};

NumberReading ReadNumberText(std::string_view text);

// For a text whose reading passes characters over:
//   note: "0,47" read as 47
std::optional<std::string> ReadingNote(std::string_view text);

}  // namespace ledcalc::cli
