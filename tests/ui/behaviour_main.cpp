// The behaviour suite runs with the program's own start-up modes.
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/process.h"
#include "tests/ui/driver.h"

namespace {

// The test runner's code for a skipped test.
constexpr int kSkipped = 77;

}  // namespace

int main(int argc, char** argv) {
  platform::SetFloatingPointMode();
  ::testing::InitGoogleTest(&argc, argv);
  // Listing opens no window: the runner finds the cases on machines without a display.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  if (!test_driver::WindowSystemPresent()) {
    std::puts("skipped: no display (DISPLAY is unset)");
    return kSkipped;
  }
  platform::RegisterStandardControls();
  return RUN_ALL_TESTS();
}
