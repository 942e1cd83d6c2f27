// The circuit bitmap (res/BITMAP0.bmp), gzip-compressed by the build
// (embed_file.cmake writes its definition).
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform::web {

extern const std::uint8_t kCircuitBitmapGzip[];
extern const std::size_t kCircuitBitmapGzipSize;

}  // namespace platform::web
