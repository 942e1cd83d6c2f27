/*
 * Cuts lines out of the blocks that Refill reads, with position_ at the first byte not yet handed
 * out.
 */
#include "app/cli/line_reader.h"

#include <cstring>

namespace ledcalc::cli {

bool LineReader::Refill() {
  position_ = 0;
  end_ = std::fread(buffer_, 1, sizeof buffer_, stream_);
  return end_ > 0;
}

bool LineReader::Next(std::string& line) {
  line.clear();
  bool read_any = false;
  while (position_ < end_ || Refill()) {
    read_any = true;
    const char* start = buffer_ + position_;
    const std::size_t available = end_ - position_;
    const void* newline = std::memchr(start, '\n', available);
    if (newline != nullptr) {
      const std::size_t length = static_cast<const char*>(newline) - start;
      line.append(start, length);
      position_ += length + 1;
      return true;
    }
    // No LF in the rest of the buffer: keep this piece and refill, so a line may be longer than
    // the buffer.
    line.append(start, available);
    position_ = end_;
  }
  return read_any && !Failed();  // a line cut short by a read error is not a line
}

}  // namespace ledcalc::cli
