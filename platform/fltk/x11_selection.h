// Takes a text from the program that owns an X selection, in one piece or
// in the incremental transfer that owners use for large texts (which
// FLTK 1.3's own receiver cannot take). The wait for each step is bounded,
// so an owner that stops answering costs the paste, never the window.
#pragma once

#include <cstddef>
#include <string>

namespace platform::fltk {

enum class PasteSource { Primary, Clipboard };
enum class Receipt { Text, TooLarge, Nothing };

// True when the selection belongs to this program: FLTK pastes that from
// its own copy, and this program could not answer a request while it waits.
bool ProgramOwnsSelection(PasteSource source);

// Fills `utf8` with the selection's text when the receipt is Text; a text
// of more than `limit` bytes is TooLarge.
Receipt ReceiveSelectionText(PasteSource source, std::size_t limit, std::string& utf8);

}  // namespace platform::fltk
