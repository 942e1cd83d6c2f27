// Build step: averages the circuit bitmap to its size in the main window at
// 100 % and writes the rows as FLTK draws them.
// Usage: prescale_circuit BITMAP.bmp OUTPUT.rgb
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/fltk/prescaled_circuit.h"
#include "platform/fltk/rgb_rows.h"
#include "platform/shared/image_scaling.h"
#include "platform/shared/picture_files.h"

// Exits with 2 for wrong arguments, 1 for an unsuitable bitmap or a failed write, and 0 on
// success.
int main(int argc, char** argv) {
  using namespace platform::fltk;
  if (argc != 3) {
    std::fprintf(stderr, "usage: prescale_circuit BITMAP.bmp OUTPUT.rgb\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const std::vector<std::uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::optional<platform::PixelView> pixels = platform::ViewBitmapFile(file);
  const platform::Rect whole = kPreScaledCircuitSource;
  // The source rectangle is fixed in the header and must lie inside the image, so a bitmap of any
  // other size is refused before scaling.
  if (!pixels || pixels->Width != whole.Width || pixels->Height != whole.Height) {
    std::fprintf(stderr, "prescale_circuit: %s is not the %d x %d bitmap the window expects\n", argv[1], whole.Width,
                 whole.Height);
    return 1;
  }
  const std::vector<std::uint8_t> rgb = ToRgbRows(platform::ScaleImage(
      *pixels, whole, kPreScaledCircuitSize.Width, kPreScaledCircuitSize.Height, platform::StretchMode::Average));
  // Bare rows without a header, 240 × 138 × 3 = 99360 bytes; the reader takes the size from
  // prescaled_circuit.h. If the file cannot be opened, the stream stays failed and the exit code
  // is 1.
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(rgb.data()), static_cast<std::streamsize>(rgb.size()));
  return out ? 0 : 1;
}
