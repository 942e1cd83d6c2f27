/*
 * Checks how a fault record becomes an exception message: a fixed text for the codes of the table,
 * a text with addresses for an access violation, and the bare code for others. The texts come from
 * messages that must be loaded first and are shared by the whole process, so the fixture loads and
 * releases them around each test.
 */
#include "app/failure/fault_translation.h"

#include <gtest/gtest.h>

#include "app/failure/except_map.h"

namespace {

class FaultTranslation : public ::testing::Test {
 protected:
  void SetUp() override { app::LoadFailureMessages(); }
  void TearDown() override { app::ReleaseFailureMessages(); }

  static std::string Message(std::uint32_t code) {
    // The address and access are fillers: the codes tried through this helper give texts that do
    // not mention them.
    return app::TranslateFault({code, 0x00401000, platform::MemoryAccess::Read, 0}, std::nullopt).Message();
  }
};

TEST_F(FaultTranslation, EveryCodeOfTheFaultTableGivesItsMessage) {
  struct Case {
    std::uint32_t code;
    const char* message;
  };
  // Several codes share a text: 0xC000008F, 0xC0000090 and 0xC0000092 all count as an invalid
  // operation.
  for (Case c : {
           Case{0xC0000094, "Division by zero"},
           Case{0xC000008C, "Range check error"},
           Case{0xC0000095, "Integer overflow"},
           Case{0xC000008F, "Invalid floating point operation"},
           Case{0xC0000090, "Invalid floating point operation"},
           Case{0xC0000092, "Invalid floating point operation"},
           Case{0xC000008E, "Division by zero"},
           Case{0xC0000091, "Floating point overflow"},
           Case{0xC000008D, "Floating point underflow"},
           Case{0xC0000093, "Floating point underflow"},
           Case{0xC0000096, "Privileged instruction"},
           Case{0xC00000FD, "Stack overflow"},
       }) {
    EXPECT_EQ(Message(c.code), c.message) << std::hex << c.code;
  }
}

TEST_F(FaultTranslation, AnyOtherCodeIsAnExternalExceptionInLowerCaseHexWithoutLeadingZeros) {
  EXPECT_EQ(Message(0xC000013A), "External exception c000013a");
  EXPECT_EQ(Message(0x80000003), "External exception 80000003");
  EXPECT_EQ(Message(0x0000ABCD), "External exception abcd");
  EXPECT_EQ(Message(0), "External exception 0");
}

TEST_F(FaultTranslation, AnAccessViolationCarriesItsOwnText) {
  platform::CodeModule module;
  // The path as the system that this test runs on writes it.
#ifdef _WIN32
  module.Path.Append("C:\\ledcalc\\ledcalc.exe");
#else
  // The name ends in .exe here too, so one expected text serves both systems.
  module.Path.Append("/opt/ledcalc/ledcalc.exe");
#endif
  module.LoadAddress = 0x00400000;
  calc::Exception failure = app::TranslateFault(
      {0xC0000005, 0x0040170A, platform::MemoryAccess::Write, 0xDEADBEEF}, module);
  EXPECT_EQ(failure.Message(),
            "Access violation at address 0040170A in module 'ledcalc.exe'. Write of address DEADBEEF");
}

// A plain TEST, outside the fixture, so that the first check meets the state before loading; a
// test that left its messages loaded would make it fail.
TEST(FailureMessages, AreThereOnlyWhileLoaded) {
  EXPECT_EQ(app::FailureMessage(app::FailureKind::OutOfMemory), "");
  app::LoadFailureMessages();
  EXPECT_EQ(app::FailureMessage(app::FailureKind::OutOfMemory), "Out of memory");
  EXPECT_EQ(app::FailureMessage(app::FailureKind::InvalidPointer), "Invalid pointer operation");
  app::ReleaseFailureMessages();
  EXPECT_EQ(app::FailureMessage(app::FailureKind::InvalidPointer), "");
}

}  // namespace
