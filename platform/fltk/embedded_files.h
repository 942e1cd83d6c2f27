// The program's two picture files, built into the executable from res/ so
// that nothing is read at run time, and the circuit scaled by the build.
#pragma once

#include <cstdint>
#include <span>

namespace platform::fltk {

std::span<const std::uint8_t> CircuitBitmapFile();
std::span<const std::uint8_t> BulbIconFile();
// The circuit averaged by the build (prescaled_circuit.h), as FLTK draws it.
std::span<const std::uint8_t> PreScaledCircuitRows();

// Lets the system drop the pages that lie wholly inside [from, to) of an
// embedded file from memory; they are read from the executable again if
// touched.
void ReleaseEmbeddedPages(const std::uint8_t* from, const std::uint8_t* to);
// Keeps the pages of an embedded file out of memory until they are read:
// the system would otherwise map them along with the data around them.
void KeepEmbeddedPagesApart(std::span<const std::uint8_t> file);

}  // namespace platform::fltk
