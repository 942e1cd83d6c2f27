// Any bytes are a text: TextToInt wraps around and never fails.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "calc/conversions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::int32_t value = calc::TextToInt(calc::Text(bytes));
  // Digits only, no sign: the value equals itself read again from its own text.
  if (!bytes.empty() && bytes.find_first_not_of("0123456789") == std::string_view::npos &&
      calc::TextToInt(calc::IntToText(value)) != value) {
    std::abort();
  }
  return 0;
}
