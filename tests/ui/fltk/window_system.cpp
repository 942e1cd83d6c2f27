// X is reached through the display that DISPLAY names.
#include <cstdlib>

#include "tests/ui/driver.h"

namespace test_driver {

bool WindowSystemPresent() {
  const char* display = std::getenv("DISPLAY");
  return display != nullptr && display[0] != '\0';
}

}  // namespace test_driver
