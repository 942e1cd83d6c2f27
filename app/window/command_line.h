// Cutting a command line into items, as the program reads its arguments:
// blanks are characters 1 to 32 and pairs of double quotes; a double quote
// inside an item opens a stretch that runs to the next one, blanks
// included; an item wholly in quotes loses them.
//   ArgumentOf("ledcalc.exe /ih", 1)          == "/ih"
//   ArgumentOf("ledcalc.exe \"/ih\"", 1)      == "/ih"
//   ArgumentOf("ledcalc.exe \"\" /ih", 1)     == "/ih"
//   ArgumentOf("\"C:\\My Tools\\l.exe\" x", 1) == "x"
#pragma once

#include <string>
#include <string_view>

namespace app {

// Item n of the command line (0 is the program's name); the empty text
// when there are fewer items.
std::string ArgumentOf(std::string_view command_line, int n);

}  // namespace app
