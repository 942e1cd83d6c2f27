#include <gtest/gtest.h>
#include <sys/mman.h>

#include <csignal>

#include "app/failure/except_map.h"
#include "app/failure/fault_translation.h"
#include "platform/posix/fault_signals.h"

namespace {

using platform::posix::FaultFromSignal;
using platform::posix::SignalFacts;

SignalFacts Signal(int signal, int code) {
  SignalFacts facts;
  facts.Signal = signal;
  facts.Code = code;
  facts.CodeAddress = 0x5000;
  return facts;
}

TEST(SignalFaults, TakeTheCodesOfTheSameFaultsOnWindows) {
  struct Case {
    int signal;
    int code;
    std::uint32_t fault;
  };
  for (Case c : {Case{SIGFPE, FPE_INTDIV, 0xC0000094}, Case{SIGFPE, FPE_INTOVF, 0xC0000095},
                 Case{SIGFPE, FPE_FLTDIV, 0xC000008E}, Case{SIGFPE, FPE_FLTOVF, 0xC0000091},
                 Case{SIGFPE, FPE_FLTUND, 0xC0000093}, Case{SIGFPE, FPE_FLTRES, 0xC000008F},
                 Case{SIGFPE, FPE_FLTINV, 0xC0000090}, Case{SIGFPE, FPE_FLTSUB, 0xC000008C},
                 Case{SIGILL, ILL_PRVOPC, 0xC0000096}, Case{SIGILL, ILL_PRVREG, 0xC0000096},
                 Case{SIGILL, ILL_ILLOPC, 0xC000001D}, Case{SIGBUS, BUS_ADRALN, 0x80000002},
                 Case{SIGBUS, BUS_ADRERR, 0xC0000006}, Case{SIGSEGV, SEGV_MAPERR, 0xC0000005},
                 Case{SIGSEGV, SEGV_ACCERR, 0xC0000005}}) {
    platform::FaultRecord fault = FaultFromSignal(Signal(c.signal, c.code));
    EXPECT_EQ(fault.Code, c.fault) << c.signal << "/" << c.code;
    EXPECT_EQ(fault.CodeAddress, 0x5000u);
  }
}

TEST(SignalFaults, ASegmentationFaultCarriesTheAccessAndTheAddress) {
  SignalFacts facts = Signal(SIGSEGV, SEGV_MAPERR);
  facts.AccessedAddress = 0x10;
  facts.WriteAccess = true;
  platform::FaultRecord fault = FaultFromSignal(facts);
  EXPECT_EQ(fault.Access, platform::MemoryAccess::Write);
  EXPECT_EQ(fault.AccessedAddress, 0x10u);
  facts.WriteAccess = false;
  EXPECT_EQ(FaultFromSignal(facts).Access, platform::MemoryAccess::Read);
}

TEST(SignalFaults, ASegmentationFaultInTheStackGuardIsAStackOverflow) {
  SignalFacts facts = Signal(SIGSEGV, SEGV_ACCERR);
  facts.InStackGuard = true;
  EXPECT_EQ(FaultFromSignal(facts).Code, 0xC00000FDu);
}

TEST(SignalFaults, GiveTheTextsOfTheReport) {
  app::LoadFailureMessages();
  auto message = [](const SignalFacts& facts) {
    return app::TranslateFault(FaultFromSignal(facts), std::nullopt).Message();
  };
  EXPECT_EQ(message(Signal(SIGFPE, FPE_INTDIV)), "Division by zero");
  EXPECT_EQ(message(Signal(SIGILL, ILL_ILLOPC)), "External exception c000001d");
  SignalFacts write = Signal(SIGSEGV, SEGV_MAPERR);
  write.WriteAccess = true;
  EXPECT_EQ(message(write), "Access violation at address 00005000. Write of address 00000000");
  app::ReleaseFailureMessages();
}

int FunctionOfTheProgram() { return 1; }

TEST(ModuleAt, NamesTheProgramByItsFullPath) {
  auto address = reinterpret_cast<std::uintptr_t>(&FunctionOfTheProgram);
  std::optional<platform::CodeModule> module = platform::ModuleAt(address);
  ASSERT_TRUE(module.has_value());
  EXPECT_EQ(module->Path.View(), platform::ProgramFilePath().View());
  EXPECT_EQ(module->Path.View().front(), '/');
  EXPECT_LE(module->LoadAddress, address);
}

TEST(ModuleAt, NamesASharedLibraryByItsPath) {
  std::optional<platform::CodeModule> module =
      platform::ModuleAt(reinterpret_cast<std::uintptr_t>(&mmap));
  ASSERT_TRUE(module.has_value());
  EXPECT_NE(module->Path.View(), platform::ProgramFilePath().View());
  EXPECT_NE(module->Path.View().find(".so"), std::string_view::npos) << module->Path.View();
}

TEST(ModuleAt, KnowsNoModuleForMemoryOutsideEveryObject) {
  void* page = mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(page, MAP_FAILED);
  EXPECT_FALSE(platform::ModuleAt(reinterpret_cast<std::uintptr_t>(page)).has_value());
  munmap(page, 4096);
}

}  // namespace
