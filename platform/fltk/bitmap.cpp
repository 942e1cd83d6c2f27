/*
 * Gives access to pixels that lie in an embedded file, without copying them. A scaler can first
 * ask for the build's ready-made rows, and otherwise reads the pixels and hands their pages back
 * as it goes.
 */
#include "platform/fltk/bitmap.h"

#include <algorithm>

#include "platform/fltk/embedded_files.h"
#include "platform/fltk/prescaled_circuit.h"

namespace platform::fltk {

namespace {

std::uint64_t next_serial = 1;

}  // namespace

FltkBitmap::FltkBitmap(const PixelView& pixels, std::span<const std::uint8_t> prescaled_rows)
    : pixels_(pixels), prescaled_rows_(prescaled_rows), serial_(next_serial++) {}

const std::uint8_t* FltkBitmap::PreScaledRows(const Rect& source, Size target, StretchMode mode) const {
  const Size size = kPreScaledCircuitSize;
  // Three bytes a pixel with no padding between rows: a 10 by 4 target would need exactly 120
  // bytes.
  const bool fits = prescaled_rows_.size() == static_cast<std::size_t>(size.Width) * size.Height * 3;
  const bool whole = source == kPreScaledCircuitSource && pixels_.Width == source.Width && pixels_.Height == source.Height;
  return fits && whole && target == size && mode == StretchMode::Average ? prescaled_rows_.data() : nullptr;
}

void FltkBitmap::ReleaseRowsAbove(int row) const {
  if (row <= 0) return;
  const int last = std::min(row, pixels_.Height) - 1;
  const std::uint8_t* top_row = pixels_.At(0, 0);
  const std::uint8_t* last_row = pixels_.At(0, last);
  const std::ptrdiff_t row_bytes = static_cast<std::ptrdiff_t>(pixels_.Width) * pixels_.PixelBytes;
  // In a picture stored bottom-up the top row has the higher address, so the two ends are put in
  // order first.
  ReleaseEmbeddedPages(std::min(top_row, last_row), std::max(top_row, last_row) + row_bytes);
}

}  // namespace platform::fltk
