#include "platform/fltk/embedded_files.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

// LEDCALC_BITMAP_FILE and LEDCALC_ICON_FILE are the paths of the files in
// res/, LEDCALC_PRESCALED_CIRCUIT_FILE the build's scaled circuit, given by
// the build; the assembler copies their bytes in.
#define LEDCALC_EMBED(symbol, path)          \
  asm(".pushsection .rodata\n"               \
      ".balign 16\n"                         \
      ".local " #symbol "_start\n"           \
      #symbol "_start:\n"                    \
      ".incbin \"" path "\"\n"               \
      ".local " #symbol "_end\n"             \
      #symbol "_end:\n"                      \
      ".popsection\n")

LEDCALC_EMBED(ledcalc_bitmap0, LEDCALC_BITMAP_FILE);
LEDCALC_EMBED(ledcalc_icon0, LEDCALC_ICON_FILE);
LEDCALC_EMBED(ledcalc_prescaled_circuit, LEDCALC_PRESCALED_CIRCUIT_FILE);

// Hidden: reached by their own address, not through the global offset
// table, whose entries on aarch64 cannot name a point inside a section.
extern "C" __attribute__((visibility("hidden"))) const std::uint8_t ledcalc_bitmap0_start[], ledcalc_bitmap0_end[];
extern "C" __attribute__((visibility("hidden"))) const std::uint8_t ledcalc_icon0_start[], ledcalc_icon0_end[];
extern "C" __attribute__((visibility("hidden"))) const std::uint8_t ledcalc_prescaled_circuit_start[],
    ledcalc_prescaled_circuit_end[];

namespace platform::fltk {

namespace {

void AdviseWholePages(const std::uint8_t* from, const std::uint8_t* to, int advice) {
  static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const std::uintptr_t first = (reinterpret_cast<std::uintptr_t>(from) + page - 1) / page * page;
  const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(to) / page * page;
  if (end > first) madvise(reinterpret_cast<void*>(first), end - first, advice);
}

}  // namespace

std::span<const std::uint8_t> CircuitBitmapFile() { return {ledcalc_bitmap0_start, ledcalc_bitmap0_end}; }
std::span<const std::uint8_t> BulbIconFile() { return {ledcalc_icon0_start, ledcalc_icon0_end}; }
std::span<const std::uint8_t> PreScaledCircuitRows() {
  return {ledcalc_prescaled_circuit_start, ledcalc_prescaled_circuit_end};
}

// The files are read-only and backed by the executable, so dropping their
// pages loses nothing. Only a failure to drop them could follow, and that
// costs memory, not correctness: the result is not looked at.
void ReleaseEmbeddedPages(const std::uint8_t* from, const std::uint8_t* to) { AdviseWholePages(from, to, MADV_DONTNEED); }

// Read one page at a time, the file's pages become a mapping of their own:
// the system then maps no page of it along with a page of the data beside
// it, and drops what it has mapped so far.
void KeepEmbeddedPagesApart(std::span<const std::uint8_t> file) {
  AdviseWholePages(file.data(), file.data() + file.size(), MADV_RANDOM);
  AdviseWholePages(file.data(), file.data() + file.size(), MADV_DONTNEED);
}

}  // namespace platform::fltk
