/*
 * Splits the text at line feeds first, then fills each paragraph's lines word by word, asking the
 * caller's measure for the width of each longer candidate.
 */
#include "platform/shared/text_lines.h"

namespace platform {

namespace {

void BreakParagraph(const std::string& paragraph, int width, const std::function<int(const std::string&)>& measure,
                    std::vector<std::string>& lines) {
  std::string line;
  std::size_t at = 0;
  while (at <= paragraph.size()) {
    std::size_t blank = paragraph.find(' ', at);
    if (blank == std::string::npos) blank = paragraph.size();
    const std::string word = paragraph.substr(at, blank - at);
    const std::string longer = line.empty() ? word : line + ' ' + word;
    // With one unit a character and width 5, "ab cd ef" gives "ab cd" (5 fits), then "ef".
    if (!line.empty() && measure(longer) > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = longer;
    }
    at = blank + 1;
  }
  lines.push_back(line);
}

}  // namespace

std::vector<std::string> BreakAtBlanks(const std::string& text, int width,
                                       const std::function<int(const std::string&)>& measure) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (true) {
    const std::size_t feed = text.find('\n', at);
    // Each paragraph gives at least one line, so empty text yields one empty line and a final line
    // feed adds another.
    BreakParagraph(text.substr(at, feed == std::string::npos ? std::string::npos : feed - at), width, measure, lines);
    if (feed == std::string::npos) return lines;
    at = feed + 1;
  }
}

}  // namespace platform
