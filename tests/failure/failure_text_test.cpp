/*
 * Checks the two texts that report a failure, and the cutting of a module's path down to its file
 * name. Each formatter takes an address with an optional module, and the two print that address
 * differently: the general report subtracts the module's load address, while the access violation
 * text keeps the address absolute. The expected strings are literal text, so a change of spacing,
 * letter case or digit count shows here. The helpers supply fixed inputs, and the tests share no
 * state, so their order does not matter.
 */
#include "app/failure/failure_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

constexpr const char kProgram[] = "C:\\Program Files\\ledcalc\\ledcalc.exe";

std::optional<platform::CodeModule> Module(std::string_view path, std::uintptr_t load_address) {
  platform::CodeModule module;
  module.Path.Append(path);
  module.LoadAddress = load_address;
  return module;
}

std::string FailureText(std::string_view message, std::uintptr_t address,
                        const std::optional<platform::CodeModule>& module) {
  // The copy into a std::string is made while the formatter's temporary result still exists; a
  // view returned from here would outlive it.
  return std::string(app::FormatFailureText("Exception", message, address, module, kProgram).View());
}

// 0x0040170A less the load address 0x00400000 is 0x170A, padded to eight digits.
TEST(FailureText, InTheProgramsOwnCodeGivesTwoLinesWithTheOffsetInTheModule) {
  EXPECT_EQ(FailureText("Out of memory", 0x0040170A, Module(kProgram, 0x00400000)),
            "Exception Exception in module C:\\Program Files\\ledcalc\\ledcalc.exe at 0000170A.\n"
            "Out of memory");
}

TEST(FailureText, NamesTheModuleThatHoldsTheAddressNotTheProgram) {
  EXPECT_EQ(FailureText("External exception c000013a", 0x7B012866,
                        Module("C:\\windows\\system32\\kernelbase.dll", 0x7B000000)),
            "Exception Exception in module C:\\windows\\system32\\kernelbase.dll at 00012866.\n"
            "External exception c000013a");
}

// With no module the report subtracts 0x1000 instead of a load address: 0x00A31234 becomes
// 00A30234, under the program's own path.
TEST(FailureText, OutsideAnyModuleFallsBackToTheProgramAndTheCodeStart) {
  EXPECT_EQ(FailureText("Privileged instruction", 0x00A31234, std::nullopt),
            "Exception Exception in module C:\\Program Files\\ledcalc\\ledcalc.exe at 00A30234.\n"
            "Privileged instruction");
}

// Subtracting 0x1000 from zero would wrap round to FFFFF000, so zero is passed through unchanged.
TEST(FailureText, AZeroAddressStaysZeroInTheFallback) {
  EXPECT_EQ(FailureText("Floating point overflow", 0, std::nullopt),
            "Exception Exception in module C:\\Program Files\\ledcalc\\ledcalc.exe at 00000000.\n"
            "Floating point overflow");
}

TEST(FailureText, EndsWithTheMessageItself) {
  std::string text = FailureText("Division by zero", 0x00401000, Module(kProgram, 0x00400000));
  EXPECT_EQ(text.substr(text.find('\n') + 1), "Division by zero");
}

TEST(FailureText, AMessageWithFullStopsAndLineBreaksIsShownAsItIs) {
  std::string text = FailureText("first.\nsecond.", 0x00401000, Module(kProgram, 0x00400000));
  // find stops at the first line break, the one that ends the heading line, so the message's own
  // break stays in the compared part.
  EXPECT_EQ(text.substr(text.find('\n') + 1), "first.\nsecond.");
}

TEST(FailureText, AnOverlongMessageIsCutNotOverrun) {
  std::string message(5000, 'x');
  std::string text = FailureText(message, 0x00401000, Module(kProgram, 0x00400000));
  // The whole text, heading included, is held to 2048 characters; the last one is still an x, so
  // the tail of the message is what gets lost.
  EXPECT_EQ(text.size(), 2048u);
  EXPECT_EQ(text.back(), 'x');
}

platform::FaultRecord AccessViolation(std::uintptr_t code, platform::MemoryAccess access,
                                      std::uintptr_t accessed) {
  return {platform::fault_code::kAccessViolation, code, access, accessed};
}

// A module's path as the system that this test runs on writes it, and the
// name that the text gives it.
#ifdef _WIN32
constexpr const char kNativeModule[] = "C:\\Program Files\\ledcalc\\ledcalc.exe";
constexpr const char kNativeModuleName[] = "ledcalc.exe";
#else
// The colon tells the two rules apart: cut by the Windows separators, this path would give
// 1.0/build/ledcalc.
constexpr const char kNativeModule[] = "/home/user/ledcalc:1.0/build/ledcalc";
constexpr const char kNativeModuleName[] = "ledcalc";
#endif

TEST(AccessViolationText, InAModuleGivesTheAbsoluteAddressAndTheFileName) {
  EXPECT_EQ(app::FormatAccessViolation(AccessViolation(0x0040170A, platform::MemoryAccess::Read, 0x10),
                                       Module(kNativeModule, 0x00400000))
                .View(),
            std::string("Access violation at address 0040170A in module '") + kNativeModuleName +
                "'. Read of address 00000010");
}

TEST(AccessViolationText, OutsideAnyModuleLeavesTheModuleOut) {
  EXPECT_EQ(app::FormatAccessViolation(AccessViolation(0x00A31234, platform::MemoryAccess::Write, 0),
                                       std::nullopt)
                .View(),
            "Access violation at address 00A31234. Write of address 00000000");
}

// The text knows just two words, so an instruction fetch is reported as a write too.
TEST(AccessViolationText, EveryAccessButAReadIsAWrite) {
  EXPECT_EQ(app::FormatAccessViolation(AccessViolation(0x00A31234, platform::MemoryAccess::Execute,
                                                       0x00A31234),
                                       std::nullopt)
                .View(),
            "Access violation at address 00A31234. Write of address 00A31234");
}

TEST(AccessViolationText, HighAddressesKeepAllEightDigits) {
  EXPECT_EQ(app::FormatAccessViolation(AccessViolation(0xFFFFFFFF, platform::MemoryAccess::Read,
                                                       0x80000000),
                                       std::nullopt)
                .View(),
            "Access violation at address FFFFFFFF. Read of address 80000000");
}

// The separators are passed in, so both rules are tested on either system. A forward slash does
// not separate here, and a path that ends in a separator gives an empty name.
TEST(ModuleFileName, OnWindowsIsThePartAfterTheLastColonOrBackslash) {
  struct Case {
    const char* path;
    const char* name;
  };
  for (Case c : {Case{"C:\\a\\b\\ledcalc.exe", "ledcalc.exe"}, Case{"C:ledcalc.exe", "ledcalc.exe"},
                 Case{"\\\\?\\C:\\x.dll", "x.dll"}, Case{"ledcalc.exe", "ledcalc.exe"},
                 Case{"C:\\dir.with.dots\\", ""}, Case{"Z:/unix/style/path.exe", "/unix/style/path.exe"}}) {
    EXPECT_EQ(app::ModuleFileName(c.path, app::kWindowsPathSeparators), c.name) << c.path;
  }
}

TEST(ModuleFileName, ElsewhereIsThePartAfterTheLastSlash) {
  struct Case {
    const char* path;
    const char* name;
  };
  for (Case c : {Case{"/usr/bin/ledcalc", "ledcalc"}, Case{"/lib/x86_64-linux-gnu/libc.so.6", "libc.so.6"},
                 Case{"ledcalc", "ledcalc"}, Case{"/usr/bin/", ""},
                 // Colons and backslashes are letters of a name here.
                 Case{"/opt/a:b/ledcalc:1.0", "ledcalc:1.0"}, Case{"/tmp/C:\\x\\y.exe", "C:\\x\\y.exe"}}) {
    EXPECT_EQ(app::ModuleFileName(c.path, app::kPosixPathSeparators), c.name) << c.path;
  }
}

}  // namespace
