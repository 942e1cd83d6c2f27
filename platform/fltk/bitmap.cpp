#include "platform/fltk/bitmap.h"

#include <algorithm>

#include "platform/fltk/embedded_files.h"

namespace platform::fltk {

namespace {

std::uint64_t next_serial = 1;

}  // namespace

FltkBitmap::FltkBitmap(const PixelView& pixels) : pixels_(pixels), serial_(next_serial++) {}

void FltkBitmap::ReleaseRowsAbove(int row) const {
  if (row <= 0) return;
  const int last = std::min(row, pixels_.Height) - 1;
  const std::uint8_t* top_row = pixels_.At(0, 0);
  const std::uint8_t* last_row = pixels_.At(0, last);
  const std::ptrdiff_t row_bytes = static_cast<std::ptrdiff_t>(pixels_.Width) * pixels_.PixelBytes;
  ReleaseEmbeddedPages(std::min(top_row, last_row), std::max(top_row, last_row) + row_bytes);
}

}  // namespace platform::fltk
