/*
 * Scales a rectangle of a four-channel image to a given size, either by area averaging or by
 * picking single pixels. Averaging first works out, for each axis, which source pixels lie under
 * each target pixel and by how much. It then reduces source rows horizontally, sums them
 * vertically and divides by the area covered. All four channels are treated alike, so colour has
 * to be alpha-weighted beforehand if transparent pixels should not tint the result.
 */
#include "platform/fltk/image_scaling.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform::fltk {

namespace {

constexpr int kChannels = 4;

// The source pixels under one target pixel along one axis, with the part of
// each that the target pixel covers, in source pixels.
struct Coverage {
  int First = 0;
  std::vector<double> Weights;
};

// Target pixel t covers the source span [t * scale, (t + 1) * scale).
std::vector<Coverage> AxisCoverage(int source_start, int source_length, int target_length) {
  // Five source pixels onto two give 2.5: target 0 takes pixels 0, 1 and 2 with weights 1, 1 and
  // 0.5, target 1 takes 2, 3 and 4 with 0.5, 1 and 1.
  const double scale = static_cast<double>(source_length) / target_length;
  std::vector<Coverage> axis(target_length);
  for (int t = 0; t < target_length; ++t) {
    const double from = t * scale;
    const double to = (t + 1) * scale;
    const int first = static_cast<int>(std::floor(from));
    // Rounding can put the last span's end just above source_length; the limit keeps that from
    // naming a pixel past the source.
    const int last = std::min(source_length - 1, static_cast<int>(std::ceil(to)) - 1);
    Coverage& cover = axis[t];
    cover.First = source_start + first;
    for (int s = first; s <= last; ++s) {
      const double part = std::min(to, s + 1.0) - std::max(from, static_cast<double>(s));
      cover.Weights.push_back(part);
    }
  }
  return axis;
}

// Separable: each source row is first reduced to the target's width (once,
// though the boundary row of two target rows serves both), then the rows
// under a target row are summed with their vertical weights.
void ReduceRow(const PixelImage& image, int sy, const std::vector<Coverage>& columns, std::vector<double>& reduced) {
  for (std::size_t tx = 0; tx < columns.size(); ++tx) {
    const Coverage& column = columns[tx];
    const std::uint8_t* pixel = image.At(column.First, sy);
    double sum[kChannels] = {};
    for (const double weight : column.Weights) {
      for (int k = 0; k < kChannels; ++k) sum[k] += pixel[k] * weight;
      pixel += kChannels;
    }
    std::copy(sum, sum + kChannels, &reduced[tx * kChannels]);
  }
}

PixelImage Average(const PixelImage& image, const Rect& source, int width, int height) {
  const std::vector<Coverage> columns = AxisCoverage(source.Left, source.Width, width);
  const std::vector<Coverage> rows = AxisCoverage(source.Top, source.Height, height);
  // The weights along an axis add up to its scale, so the product of both scales turns a weighted
  // sum into a mean. This holds for enlarging too, where the scale is below 1.
  const double area = (static_cast<double>(source.Width) / width) * (static_cast<double>(source.Height) / height);

  PixelImage scaled{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * kChannels)};
  std::vector<double> reduced(static_cast<std::size_t>(width) * kChannels);
  std::vector<double> sums(static_cast<std::size_t>(width) * kChannels);
  int reduced_row = -1;
  for (int ty = 0; ty < height; ++ty) {
    std::fill(sums.begin(), sums.end(), 0.0);
    const Coverage& row = rows[ty];
    for (std::size_t r = 0; r < row.Weights.size(); ++r) {
      const int sy = row.First + static_cast<int>(r);
      // Rows are visited in rising order, so remembering one reduced row is enough to reuse a
      // shared boundary row.
      if (sy != reduced_row) {
        ReduceRow(image, sy, columns, reduced);
        reduced_row = sy;
      }
      const double weight = row.Weights[r];
      for (std::size_t i = 0; i < sums.size(); ++i) sums[i] += reduced[i] * weight;
    }
    std::uint8_t* out = scaled.At(0, ty);
    for (std::size_t i = 0; i < sums.size(); ++i) {
      // Clamped before the half is added: 255 becomes 255.5 and truncates to 255, whereas a larger
      // sum could wrap round.
      out[i] = static_cast<std::uint8_t>(std::clamp(sums[i] / area, 0.0, 255.0) + 0.5);
    }
  }
  return scaled;
}

PixelImage Drop(const PixelImage& image, const Rect& source, int width, int height) {
  PixelImage scaled{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * kChannels)};
  for (int ty = 0; ty < height; ++ty) {
    // Samples at the target pixel's centre: five rows onto two read rows 1 (from 1.25) and 3 (from
    // 3.75).
    const int sy = source.Top + static_cast<int>((ty + 0.5) * source.Height / height);
    for (int tx = 0; tx < width; ++tx) {
      const int sx = source.Left + static_cast<int>((tx + 0.5) * source.Width / width);
      const std::uint8_t* pixel = image.At(sx, sy);
      std::copy(pixel, pixel + kChannels, scaled.At(tx, ty));
    }
  }
  return scaled;
}

}  // namespace

// Any mode other than Average picks single pixels. The source rectangle is not clipped here, so it
// has to lie inside the image.
PixelImage ScaleImage(const PixelImage& image, const Rect& source, int width, int height, StretchMode mode) {
  return mode == StretchMode::Average ? Average(image, source, width, height) : Drop(image, source, width, height);
}

}  // namespace platform::fltk
