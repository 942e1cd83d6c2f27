#include "platform/fltk/embedded_files.h"

// LEDCALC_BITMAP_FILE and LEDCALC_ICON_FILE are the paths of the files in
// res/, given by the build; the assembler copies their bytes in.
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

extern "C" const std::uint8_t ledcalc_bitmap0_start[], ledcalc_bitmap0_end[];
extern "C" const std::uint8_t ledcalc_icon0_start[], ledcalc_icon0_end[];

namespace platform::fltk {

std::span<const std::uint8_t> CircuitBitmapFile() { return {ledcalc_bitmap0_start, ledcalc_bitmap0_end}; }
std::span<const std::uint8_t> BulbIconFile() { return {ledcalc_icon0_start, ledcalc_icon0_end}; }

}  // namespace platform::fltk
