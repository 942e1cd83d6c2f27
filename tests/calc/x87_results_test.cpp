// Replays the results recorded on the x87 unit (tests/calc/data/
// x87_results.txt, written by x87_recorder.cpp) through the software, on
// whatever CPU the tests run on: the same bits on ARM as on x86.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "calc/conversions.h"
#include "calc/extended.h"
#include "tests/calc/result_rows.h"

namespace calc {
namespace {

std::string ExtendedResult(const Outcome<ExtendedBits>& outcome) { return ResultToken(outcome, ExtendedToken); }

// The software's result token for the operation and operands of a row.
std::string SoftwareResult(const std::vector<std::string>& row) {
  // The kind decides how many operands follow: two for the arithmetic, comparison and power rows,
  // one for the others. Each result is turned into a token by the same formatting the recorder
  // used, so the caller can compare plain text.
  const std::string& kind = row[0];
  if (kind == "mul" || kind == "div" || kind == "add" || kind == "sub" || kind == "cmp") {
    const Extended a = ParseExtended(row[1]);
    const Extended b = ParseExtended(row[2]);
    // The operation runs inside Capture, so a failure becomes a token to compare with the recorded
    // one instead of ending the test.
    if (kind == "mul") return ExtendedResult(Capture([&] { return BitsOf(a * b); }));
    if (kind == "div") return ExtendedResult(Capture([&] { return BitsOf(a / b); }));
    if (kind == "add") return ExtendedResult(Capture([&] { return BitsOf(a + b); }));
    if (kind == "sub") return ExtendedResult(Capture([&] { return BitsOf(a - b); }));
    // Uses the same bit order as the recorded mask; a greater first operand gives 2 + 16 + 32 =
    // 50.
    const unsigned mask = (a == b ? 1u : 0u) | (a != b ? 2u : 0u) | (a < b ? 4u : 0u) | (a <= b ? 8u : 0u) |
                          (a > b ? 16u : 0u) | (a >= b ? 32u : 0u);
    return std::to_string(mask);
  }
  if (kind == "dbl") {
    const Extended a = ParseExtended(row[1]);
    return ResultToken(Capture([&] { return DoubleBits(a.ToDouble()); }), DoubleToken);
  }
  if (kind == "int") {
    const Extended a = ParseExtended(row[1]);
    return ResultToken(Capture([&] { return a.RoundToInt64(); }), [](std::int64_t n) { return std::to_string(n); });
  }
  if (kind == "pow") {
    const auto exponent = static_cast<std::int32_t>(std::stol(row[1]));
    const Extended base = ParseExtended(row[2]);
    return ExtendedResult(Capture([&] { return BitsOf(IntegerPower(exponent, base)); }));
  }
  if (kind == "t2r") {
    // Undoes the encoding the recorder applied with TextToken.
    const Text text(ParseText(row[1]));
    return ResultToken(Capture([&] { return DoubleBits(TextToReal(text)); }), DoubleToken);
  }
  if (kind == "r2t") {
    // Rebuilt from its bits, so the input is exactly the recorded double and owes nothing to a
    // library's decimal parsing.
    const double value = DoubleFromBits(ParseDoubleBits(row[1]));
    return ResultToken(Capture([&] { return std::string(RealToText(value).View()); }),
                       [](const std::string& text) { return text; });
  }
  // An unknown kind comes back as a result that matches no single recorded token, so the row fails
  // and the message names the kind.
  return "unknown kind " + kind;
}

TEST(X87Results, EveryRecordedRowHoldsHere) {
  // The directory macro must expand to a string literal, since it is joined to the file name at
  // compile time.
  std::ifstream file(LEDCALC_TEST_DATA_DIR "/x87_results.txt");
  ASSERT_TRUE(file) << "missing " LEDCALC_TEST_DATA_DIR "/x87_results.txt";
  std::map<std::string, int> rows_per_kind;
  std::string line;
  // The number advances for skipped lines too, so the messages point at the real line of the data
  // file.
  for (int number = 1; std::getline(file, line); ++number) {
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> row = SplitTokens(line);
    // A malformed row stops the test before it is indexed; with fewer than two tokens the
    // subtraction below would wrap around.
    ASSERT_GE(row.size(), 3u) << "line " << number;
    ASSERT_EQ(row[row.size() - 2], "=") << "line " << number;
    // A mismatch does not stop the loop, so one run shows all differing rows. The line is cut to
    // 200 characters to keep long texts from swamping the output.
    EXPECT_EQ(SoftwareResult(row), row.back()) << "line " << number << ": " << line.substr(0, 200);
    ++rows_per_kind[row[0]];
  }
  // Every kind is there in number, so a truncated file cannot pass.
  for (const char* kind : {"mul", "div", "add", "sub", "cmp", "dbl", "int", "pow", "t2r", "r2t"}) {
    // A kind with no rows is looked up as 0 and fails here. Rows count whether or not their
    // results matched.
    EXPECT_GE(rows_per_kind[kind], 300) << kind;
  }
}

}  // namespace
}  // namespace calc
