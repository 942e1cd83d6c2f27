// The program's two picture files, built into the executable from res/ so
// that nothing is read at run time.
#pragma once

#include <cstdint>
#include <span>

namespace platform::fltk {

std::span<const std::uint8_t> CircuitBitmapFile();
std::span<const std::uint8_t> BulbIconFile();

}  // namespace platform::fltk
