// The program's two picture files, built into the executable from res/ so
// that nothing is read at run time.
#pragma once

#include <cstdint>
#include <span>

namespace platform::fltk {

std::span<const std::uint8_t> CircuitBitmapFile();
std::span<const std::uint8_t> BulbIconFile();

// Lets the system drop the pages that lie wholly inside [from, to) of an
// embedded file from memory; they are read from the executable again if
// touched.
void ReleaseEmbeddedPages(const std::uint8_t* from, const std::uint8_t* to);

}  // namespace platform::fltk
