// The exact area average worked out another way than the scaler does it:
// each source pixel becomes a block of width × height equal cells, and each
// target pixel is the plain mean of its block of source-width ×
// source-height cells, rounded half up. The cells that a source pixel gives
// a target pixel are counted as the overlap of their blocks along each
// axis, so that a whole picture is checked in moments.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/shared/pixel_image.h"
#include "platform/window.h"

namespace fixtures {

inline platform::PixelImage AverageByCells(const platform::PixelView& image, const platform::Rect& source, int width,
                                           int height) {
  platform::PixelImage expected{width, height,
                                std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
  const std::int64_t cells = static_cast<std::int64_t>(source.Width) * source.Height;
  // Cells [from, to) of one axis that source pixel s and target pixel t share.
  const auto shared = [](std::int64_t t, std::int64_t source_length, std::int64_t s, std::int64_t target_length) {
    const std::int64_t from = std::max(t * source_length, s * target_length);
    const std::int64_t to = std::min((t + 1) * source_length, (s + 1) * target_length);
    return std::max<std::int64_t>(0, to - from);
  };
  for (int ty = 0; ty < height; ++ty) {
    for (int tx = 0; tx < width; ++tx) {
      std::int64_t sums[4] = {};
      for (int sy = ty * source.Height / height; sy < source.Height && sy * height < (ty + 1) * source.Height; ++sy) {
        const std::int64_t down = shared(ty, source.Height, sy, height);
        for (int sx = tx * source.Width / width; sx < source.Width && sx * width < (tx + 1) * source.Width; ++sx) {
          const std::int64_t count = down * shared(tx, source.Width, sx, width);
          const std::uint8_t* pixel = image.At(source.Left + sx, source.Top + sy);
          for (int k = 0; k < image.PixelBytes; ++k) sums[k] += pixel[k] * count;
        }
      }
      for (int k = 0; k < 4; ++k) expected.At(tx, ty)[k] = static_cast<std::uint8_t>((sums[k] + cells / 2) / cells);
    }
  }
  return expected;
}

}  // namespace fixtures
