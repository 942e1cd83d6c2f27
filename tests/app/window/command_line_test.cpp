/*
 * Checks how ArgumentOf cuts item n out of a whole command line, where item 0 is the program's
 * name. One loop runs a table of lines and compares each result with the expected text, so a new
 * rule needs just a new row.
 */
#include "app/window/command_line.h"

#include <gtest/gtest.h>

namespace {

using app::ArgumentOf;

struct ArgumentCase {
  const char* why;
  const char* command_line;
  int n;
  const char* expected;
};

TEST(ArgumentOf, CutsTheCommandLineAsTheProgramReadsIt) {
  // Quotes group blanks anywhere in an item but are removed only as a pair around the whole of it:
  // a"b c"d stays one item with its quotes, and "a"b keeps both because it ends in b.
  const ArgumentCase cases[] = {
      {"the plain argument", "ledcalc.exe /ih", 1, "/ih"},
      {"no argument gives the empty text", "ledcalc.exe", 1, ""},
      {"past the last item", "ledcalc.exe /ih", 2, ""},
      {"item 0 is the program's name", "ledcalc.exe /ih", 0, "ledcalc.exe"},
      {"further arguments do not matter", "ledcalc.exe /ih more", 1, "/ih"},
      {"the second argument", "ledcalc.exe x /ih", 2, "/ih"},
      {"outer quotes are removed", "ledcalc.exe \"/ih\"", 1, "/ih"},
      {"an empty quoted pair counts as blank", "ledcalc.exe \"\" /ih", 1, "/ih"},
      {"pairs of quotes run together with blanks", "ledcalc.exe \"\"\"\" \t /ih", 1, "/ih"},
      {"tabs separate like spaces", "ledcalc.exe\t/ih\tx", 1, "/ih"},
      {"other control characters are blanks too", "ledcalc.exe\x01/ih", 1, "/ih"},
      {"a quoted path with spaces is item 0", "\"C:\\My Tools\\ledcalc.exe\" /ih", 1, "/ih"},
      {"and keeps its quotes removed", "\"C:\\My Tools\\ledcalc.exe\" /ih", 0, "C:\\My Tools\\ledcalc.exe"},
      {"a quoted stretch keeps its blanks and inner quotes", "p a\"b c\"d e", 1, "a\"b c\"d"},
      {"an unclosed quote runs to the end", "p \"a b", 1, "\"a b"},
      {"only outer quotes on both ends go", "p \"a\"b", 1, "\"a\"b"},
      {"a lone quote is too short to unquote", "p \"", 1, "\""},
      {"leading blanks before the name", "  ledcalc.exe  /ih  ", 1, "/ih"},
  };
  for (const ArgumentCase& c : cases) {
    // A failed row does not stop the loop, so one run shows every row that differs.
    EXPECT_EQ(ArgumentOf(c.command_line, c.n), c.expected) << c.why;
  }
}

}  // namespace
