// Reads a stream line by line through one fixed buffer, so a long input
// runs in constant memory. The LF ends a line and is not part of it; a last
// line without LF still counts.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace ledcalc::cli {

class LineReader {
 public:
  explicit LineReader(std::FILE* stream) : stream_(stream) {}

  // False at the end of the input, and on a read error (see Failed), even
  // in the middle of a line.
  bool Next(std::string& line);
  bool Failed() const { return std::ferror(stream_) != 0; }

 private:
  bool Refill();

  std::FILE* stream_;
  char buffer_[1 << 16];
  std::size_t position_ = 0;
  std::size_t end_ = 0;
};

}  // namespace ledcalc::cli
