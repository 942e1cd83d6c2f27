// Three texts, split at zero bytes, typed into the boxes and pressed: the
// output box shows a number in the program's format, or the press fails
// with the overflow failure and nothing else.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "calc/current_calculator.h"
#include "calc/links.h"
#include "fuzz/number_text_checks.h"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  calc::InstallLinkRoutines();  // as the program does when its run starts
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  calc::Text fields[3];
  for (calc::Text& field : fields) {
    std::size_t end = bytes.find('\0');
    field = calc::Text(bytes.substr(0, end));
    bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
  }

  static calc::CurrentCalculator calculator;
  try {
    fuzz::CheckShownNumber(calculator.Press(fields[0], fields[1], fields[2]).View());
  } catch (const calc::Exception& failure) {
    if (failure.Message() != calc::kOverflowMessage) std::abort();
  }
  return 0;
}
