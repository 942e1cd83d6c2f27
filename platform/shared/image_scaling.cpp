#include "platform/shared/image_scaling.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace platform {

namespace {

constexpr int kChannels = 4;

// The source pixels under one target pixel along one axis, with the part of
// each that the target pixel covers. Measured in 1/target_length of a
// source pixel, every boundary and so every weight is a whole number: the
// average is exact.
struct Coverage {
  int First = 0;
  std::vector<std::uint32_t> Weights;
};

// Target pixel t covers the source span [t * source_length, (t + 1) *
// source_length) in those units; source pixel s covers [s * target_length,
// (s + 1) * target_length).
std::vector<Coverage> AxisCoverage(int source_start, int source_length, int target_length) {
  std::vector<Coverage> axis(target_length);
  for (int t = 0; t < target_length; ++t) {
    const std::int64_t from = static_cast<std::int64_t>(t) * source_length;
    const std::int64_t to = from + source_length;
    const auto first = static_cast<int>(from / target_length);
    const auto last = static_cast<int>((to - 1) / target_length);
    Coverage& cover = axis[t];
    cover.First = source_start + first;
    for (int s = first; s <= last; ++s) {
      const std::int64_t pixel_from = static_cast<std::int64_t>(s) * target_length;
      const std::int64_t part = std::min(to, pixel_from + target_length) - std::max(from, pixel_from);
      cover.Weights.push_back(static_cast<std::uint32_t>(part));
    }
  }
  return axis;
}

// Separable: each source row is first reduced to the target's width (once,
// though the boundary row of two target rows serves both), then the rows
// under a target row are summed with their vertical weights. The weights
// of a target pixel sum to the source width across and the source height
// down, so a reduced value (at most 255 × width) fits in 32 bits and a sum
// (at most 255 × width × height) in 64.
template <int PixelBytes>
void ReduceRow(const PixelView& image, int sy, const std::vector<Coverage>& columns, std::vector<std::uint32_t>& reduced) {
  for (std::size_t tx = 0; tx < columns.size(); ++tx) {
    const Coverage& column = columns[tx];
    const std::uint8_t* pixel = image.At(column.First, sy);
    std::uint32_t sum[kChannels] = {};
    for (const std::uint32_t weight : column.Weights) {
      for (int k = 0; k < PixelBytes; ++k) sum[k] += pixel[k] * weight;
      pixel += PixelBytes;
    }
    std::copy(sum, sum + kChannels, &reduced[tx * kChannels]);
  }
}

PixelImage Average(const PixelView& image, const Rect& source, int width, int height, const RowsPassed& rows_passed) {
  const std::vector<Coverage> columns = AxisCoverage(source.Left, source.Width, width);
  const std::vector<Coverage> rows = AxisCoverage(source.Top, source.Height, height);
  // The weights of one target pixel sum to source width × source height.
  const std::uint64_t area = static_cast<std::uint64_t>(source.Width) * source.Height;
  const auto reduce = image.PixelBytes == 4 ? ReduceRow<4> : ReduceRow<3>;

  PixelImage scaled{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * kChannels)};
  std::vector<std::uint32_t> reduced(static_cast<std::size_t>(width) * kChannels);
  std::vector<std::uint64_t> sums(static_cast<std::size_t>(width) * kChannels);
  int reduced_row = -1;
  for (int ty = 0; ty < height; ++ty) {
    std::fill(sums.begin(), sums.end(), 0);
    const Coverage& row = rows[ty];
    for (std::size_t r = 0; r < row.Weights.size(); ++r) {
      const int sy = row.First + static_cast<int>(r);
      if (sy != reduced_row) {
        reduce(image, sy, columns, reduced);
        reduced_row = sy;
      }
      const std::uint64_t weight = row.Weights[r];
      for (std::size_t i = 0; i < sums.size(); ++i) sums[i] += reduced[i] * weight;
    }
    std::uint8_t* out = scaled.At(0, ty);
    for (std::size_t i = 0; i < sums.size(); ++i) out[i] = static_cast<std::uint8_t>((sums[i] + area / 2) / area);
    if (rows_passed && ty + 1 < height) rows_passed(rows[ty + 1].First);
  }
  return scaled;
}

PixelImage Drop(const PixelView& image, const Rect& source, int width, int height, const RowsPassed& rows_passed) {
  PixelImage scaled{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * kChannels)};
  for (int ty = 0; ty < height; ++ty) {
    const int sy = source.Top + static_cast<int>((ty + 0.5) * source.Height / height);
    for (int tx = 0; tx < width; ++tx) {
      const int sx = source.Left + static_cast<int>((tx + 0.5) * source.Width / width);
      const std::uint8_t* pixel = image.At(sx, sy);
      std::uint8_t* out = scaled.At(tx, ty);
      std::copy(pixel, pixel + image.PixelBytes, out);
    }
    if (rows_passed) rows_passed(sy);
  }
  return scaled;
}

}  // namespace

PixelImage ScaleImage(const PixelView& image, const Rect& source, int width, int height, StretchMode mode,
                      const RowsPassed& rows_passed) {
  return mode == StretchMode::Average ? Average(image, source, width, height, rows_passed)
                                      : Drop(image, source, width, height, rows_passed);
}

}  // namespace platform
