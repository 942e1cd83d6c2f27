/*
 * Checks the run error line, whose number is right-aligned in three places and whose address has
 * eight upper-case hex digits, and the mapping from fault codes to run error numbers.
 */
#include <gtest/gtest.h>

#include "platform/fault_codes.h"

namespace {

TEST(RunErrorText, RightAlignsTheNumberInThreePlaces) {
  EXPECT_EQ(platform::FormatRunError(203, 0x0040A1B2).View(), "Runtime error 203 at 0040A1B2");
  EXPECT_EQ(platform::FormatRunError(1, 0).View(), "Runtime error   1 at 00000000");
  EXPECT_EQ(platform::FormatRunError(42, 0xFFFFFFFF).View(), "Runtime error  42 at FFFFFFFF");
}

TEST(RunErrorNumber, FollowsTheFaultTable) {
  struct Case {
    std::uint32_t code;
    int number;
  };
  // Integer and real division by zero both give 200; 0xC000013A and 0x80000003, which translate to
  // external exceptions, both give 217.
  for (Case c : {Case{0xC0000094, 200}, Case{0xC000008E, 200}, Case{0xC000008C, 201},
                 Case{0xC00000FD, 202}, Case{0xC0000091, 205}, Case{0xC0000093, 206},
                 Case{0xC000008D, 206}, Case{0xC0000090, 207}, Case{0xC0000092, 207},
                 Case{0xC000008F, 207}, Case{0xC0000095, 215}, Case{0xC0000005, 216},
                 Case{0xC0000096, 218}, Case{0xC000013A, 217}, Case{0x80000003, 217}}) {
    EXPECT_EQ(platform::RunErrorNumber(c.code), c.number) << std::hex << c.code;
  }
  EXPECT_EQ(platform::RunErrorNumber(platform::RunErrorKind::OutOfMemory), 203);
  EXPECT_EQ(platform::RunErrorNumber(platform::RunErrorKind::InvalidPointer), 204);
}

}  // namespace
