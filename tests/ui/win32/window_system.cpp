// A Windows program always has its desktop.
#include "tests/ui/driver.h"

namespace test_driver {

bool WindowSystemPresent() { return true; }

}  // namespace test_driver
