// Decoding of the two embedded picture files: a bitmap file with a 40-byte
// information header and 24- or 32-bit uncompressed pixels, and an icon
// file whose image is such a bitmap (32-bit, with alpha) over its mask.
// Anything else is refused rather than guessed at.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/shared/pixel_image.h"

namespace platform {

// The bitmap's pixels where they lie in `file`, valid while `file` is.
std::optional<PixelView> ViewBitmapFile(std::span<const std::uint8_t> file);
// The largest image of the icon file.
std::optional<PixelImage> DecodeIconFile(std::span<const std::uint8_t> file);

}  // namespace platform
