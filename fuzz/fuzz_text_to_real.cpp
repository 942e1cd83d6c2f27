// Any bytes are a text: TextToReal gives a finite double or the overflow
// failure, and never crashes or hangs.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/number_text_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  calc::Text text(std::string_view(reinterpret_cast<const char*>(data), size));
  double value;
  fuzz::FiniteOrOverflow([&] { return calc::TextToReal(text); }, value);
  return 0;
}
