#include "platform/fltk/bitmap.h"

#include <utility>

namespace platform::fltk {

namespace {

std::uint64_t next_serial = 1;

}  // namespace

FltkBitmap::FltkBitmap(PixelImage pixels) : pixels_(std::move(pixels)), serial_(next_serial++) {}

}  // namespace platform::fltk
