#include "app/window/command_line.h"

#include <cstddef>

namespace app {

namespace {

bool IsBlank(char c) {
  const auto code = static_cast<unsigned char>(c);
  return code >= 1 && code <= 32;
}

// Skips blanks and pairs of adjacent double quotes, as often as they follow
// each other.
std::size_t SkipBlanks(std::string_view line, std::size_t at) {
  for (;;) {
    if (at < line.size() && IsBlank(line[at])) {
      ++at;
    } else if (at + 1 < line.size() && line[at] == '"' && line[at + 1] == '"') {
      at += 2;
    } else {
      return at;
    }
  }
}

// The end of the item that starts at `at`.
std::size_t ItemEnd(std::string_view line, std::size_t at) {
  while (at < line.size() && !IsBlank(line[at])) {
    if (line[at] == '"') {
      const std::size_t closing = line.find('"', at + 1);
      at = closing == std::string_view::npos ? line.size() : closing + 1;
    } else {
      ++at;
    }
  }
  return at;
}

}  // namespace

std::string ArgumentOf(std::string_view command_line, int n) {
  std::string_view item;
  std::size_t at = 0;
  for (int index = 0; index <= n; ++index) {
    const std::size_t start = SkipBlanks(command_line, at);
    at = ItemEnd(command_line, start);
    item = command_line.substr(start, at - start);
    if (item.empty()) return {};
  }
  if (item.size() >= 2 && item.front() == '"' && item.back() == '"') item = item.substr(1, item.size() - 2);
  return std::string(item);
}

}  // namespace app
