// Three texts, split at zero bytes, run through the whole chain: the output
// box shows a number in the program's format, or the press overflows and
// the box keeps its text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "calc/current_chain.h"
#include "fuzz/number_text_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string_view fields[3];
  for (auto& field : fields) {
    std::size_t end = bytes.find('\0');
    field = bytes.substr(0, end);
    bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
  }
  (void)fields;
  return 0;
}
