// Line breaking as a Windows static control does it: a line ends at the
// last blank before the text would pass the width, and a word wider than
// the width stands alone on its line (clipped, not broken). Line feeds end
// lines too.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

std::vector<std::string> BreakAtBlanks(const std::string& text, int width,
                                       const std::function<int(const std::string&)>& measure);

}  // namespace platform
