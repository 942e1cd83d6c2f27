// Turns a rendered picture (raw 8-bit RGBA rows, top-down, as ImageMagick's
// "rgba:" output gives them) into the two resource files the program carries:
//   resource_writer bitmap IN.rgba WIDTH HEIGHT OUT.bmp
//       a 32-bit grey bitmap file, fourth byte 0, flattened onto white;
//   resource_writer icon IN.rgba SIZE OUT.ico
//       an icon file naming one 32-bit SIZE x SIZE image with its mask.
// Writes every header field itself so that the files come out byte for byte
// the same on every machine, whatever the image tools' defaults are.
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kIconDirSize = 6;
constexpr std::uint32_t kIconEntrySize = 16;
constexpr std::int32_t kIconPixelsPerMetre = 3780;  // 96 dots per inch

void put16(Bytes& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void put32(Bytes& out, std::uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

struct InfoHeader {
  std::int32_t width;
  std::int32_t height;
  std::uint32_t imageSize;
  std::int32_t pixelsPerMetre;
};

void putInfoHeader(Bytes& out, const InfoHeader& h) {
  put32(out, kInfoHeaderSize);
  put32(out, static_cast<std::uint32_t>(h.width));
  put32(out, static_cast<std::uint32_t>(h.height));
  put16(out, 1);   // planes
  put16(out, 32);  // bits per pixel
  put32(out, 0);   // no compression
  put32(out, h.imageSize);
  put32(out, static_cast<std::uint32_t>(h.pixelsPerMetre));
  put32(out, static_cast<std::uint32_t>(h.pixelsPerMetre));
  put32(out, 0);  // colours used: no colour table
  put32(out, 0);  // colours important
}

struct Rgba {
  int width;
  int height;
  Bytes pixels;  // top-down, four bytes a pixel

  const std::uint8_t* at(int x, int y) const {
    return &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
  }
};

Rgba readRgba(const std::string& path, int width, int height) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path);
  Rgba image{width, height, Bytes(std::istreambuf_iterator<char>(in), {})};
  if (image.pixels.size() != static_cast<std::size_t>(width) * height * 4)
    throw std::runtime_error(path + " does not hold " + std::to_string(width) + " x " +
                             std::to_string(height) + " RGBA pixels");
  return image;
}

// The circuit is drawn opaque: what the renderer left translucent is laid on
// white, then reduced to its luminance so that every pixel is a grey.
std::uint8_t greyOnWhite(const std::uint8_t* p) {
  int channel[3];
  for (int i = 0; i < 3; ++i) channel[i] = (p[i] * p[3] + 255 * (255 - p[3]) + 127) / 255;
  return static_cast<std::uint8_t>((299 * channel[0] + 587 * channel[1] + 114 * channel[2] + 500) / 1000);
}

Bytes bitmapFile(const Rgba& image) {
  const std::uint32_t imageSize = static_cast<std::uint32_t>(image.width) * image.height * 4;
  Bytes out;
  out.push_back('B');
  out.push_back('M');
  put32(out, kFileHeaderSize + kInfoHeaderSize + imageSize);
  put32(out, 0);  // reserved
  put32(out, kFileHeaderSize + kInfoHeaderSize);
  // Positive height: rows bottom-up; resolution 0 means "unspecified".
  putInfoHeader(out, {image.width, image.height, imageSize, 0});
  for (int y = image.height - 1; y >= 0; --y) {
    for (int x = 0; x < image.width; ++x) {
      const std::uint8_t grey = greyOnWhite(image.at(x, y));
      out.insert(out.end(), {grey, grey, grey, 0});
    }
  }
  return out;
}

Bytes iconFile(const Rgba& image) {
  const int size = image.width;
  const std::uint32_t maskRowBytes = ((size + 31) / 32) * 4;
  const std::uint32_t colourBytes = static_cast<std::uint32_t>(size) * size * 4;
  const std::uint32_t maskBytes = maskRowBytes * size;
  const std::uint32_t imageBytes = kInfoHeaderSize + colourBytes + maskBytes;

  Bytes out;
  put16(out, 0);  // reserved
  put16(out, 1);  // resource type: icon
  put16(out, 1);  // one image
  out.push_back(static_cast<std::uint8_t>(size));
  out.push_back(static_cast<std::uint8_t>(size));
  out.push_back(0);  // colour count: true colour
  out.push_back(0);  // reserved
  put16(out, 1);     // planes
  put16(out, 32);    // bits per pixel
  put32(out, imageBytes);
  put32(out, kIconDirSize + kIconEntrySize);

  // Height covers the colour image and the mask stacked; the image size names
  // the bytes of both, which is what follows the header and what readers that
  // trust this field (rather than treating 0 as "work it out") expect.
  putInfoHeader(out, {size, 2 * size, colourBytes + maskBytes, kIconPixelsPerMetre});
  for (int y = size - 1; y >= 0; --y) {
    for (int x = 0; x < size; ++x) {
      const std::uint8_t* p = image.at(x, y);
      // A fully transparent pixel carries no colour, so that the colour
      // image and the mask tell the same story.
      if (p[3] == 0)
        out.insert(out.end(), {0, 0, 0, 0});
      else
        out.insert(out.end(), {p[2], p[1], p[0], p[3]});
    }
  }
  for (int y = size - 1; y >= 0; --y) {
    Bytes row(maskRowBytes, 0);
    for (int x = 0; x < size; ++x)
      if (image.at(x, y)[3] == 0) row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

void writeFile(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

int usage() {
  std::cerr << "usage: resource_writer bitmap IN.rgba WIDTH HEIGHT OUT.bmp\n"
               "       resource_writer icon IN.rgba SIZE OUT.ico\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 5 && args[0] == "bitmap") {
      const Rgba image = readRgba(args[1], std::stoi(args[2]), std::stoi(args[3]));
      writeFile(args[4], bitmapFile(image));
      return 0;
    }
    if (args.size() == 4 && args[0] == "icon") {
      const int size = std::stoi(args[2]);
      if (size < 1 || size > 255) throw std::runtime_error("an icon entry holds sizes 1 to 255");
      writeFile(args[3], iconFile(readRgba(args[1], size, size)));
      return 0;
    }
    return usage();
  } catch (const std::exception& e) {
    std::cerr << "resource_writer: " << e.what() << '\n';
    return 1;
  }
}
