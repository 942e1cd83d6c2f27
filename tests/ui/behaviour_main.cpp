// The behaviour suite runs with the program's own start-up modes.
#include <gtest/gtest.h>

#include "platform/process.h"

int main(int argc, char** argv) {
  platform::SetFloatingPointMode();
  platform::RegisterStandardControls();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
