/*
 * Checks how POSIX signals are turned into the fault records used on Windows, how a code address
 * is traced to its module, and how a real fault is caught and left. The mapping tests feed made-up
 * signal facts to FaultFromSignal, without raising a signal. Signals that may kill the process are
 * tried in a forked child, whose exit status tells what its handler decided. The ProcessorContext
 * tests fault in this process instead: the handler stores what it read in static members and sends
 * the thread to another stack, from which siglongjmp returns to the test.
 */
#include <gtest/gtest.h>
#include <setjmp.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include "app/failure/except_map.h"
#include "app/failure/fault_translation.h"
#include "platform/posix/fault_signals.h"
#include "platform/posix/signal_context.h"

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
  // The signal and its code are needed together: on Linux FPE_INTDIV, ILL_ILLOPC, BUS_ADRALN and
  // SEGV_MAPERR all have the same number.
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
  // Signal and code are those of an access violation; this flag alone turns 0xC0000005 into
  // 0xC00000FD.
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
  // The report subtracts the load address, so one above the code address would make the offset
  // wrap.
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

// A child process whose handler decides as the fault capture does: a
// signal from outside ends it by that signal, a fault of its own exits
// with kFaultOfItsOwn.
constexpr int kFaultOfItsOwn = 42;
// The exit status of a child that neither the signal nor the bad access ended; it differs from the
// expected ones, so survival cannot pass for success.
constexpr int kSurvived = 43;

void DecideAsTheCapture(int signal, siginfo_t* info, void*) {
  if (platform::posix::SentFromOutside(*info)) {
    platform::posix::TakeDefaultAction(signal);
    return;
  }
  // _exit may be called from a signal handler, while exit would run the clean-up that the child
  // inherited from the test program.
  _exit(kFaultOfItsOwn);
}

// The pointer itself is volatile, so the compiler must load it at run time and cannot reason from
// its known bad value.
int* volatile bad_pointer = reinterpret_cast<int*>(0x10);

// How the child ended, as the shell would say it: 128 + signal when killed.
int StatusOfChild(int signal, void (*act)(int signal)) {
  const pid_t child = fork();
  if (child == 0) {
    // The child is meant to die by signals that dump core by default; the zero limit keeps core
    // files from piling up.
    const rlimit no_core{0, 0};
    setrlimit(RLIMIT_CORE, &no_core);
    struct sigaction action {};
    action.sa_sigaction = &DecideAsTheCapture;
    // SA_SIGINFO makes the system pass the siginfo_t from which the handler tells a sent signal
    // from a fault.
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
    act(signal);
    _exit(kSurvived);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // With SIGSEGV as 11 on Linux, a killed child gives 139; one that left through the handler gives
  // 42.
  return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

TEST(SignalsFromOutside, TakeTheirDefaultActionAndFaultsOfTheProgramDoNot) {
  struct Case {
    const char* how;
    int signal;
    void (*act)(int signal);
    int status;
  };
  // A signal that the child sends to itself counts as one from outside: what matters is that it
  // was sent, not caused by an instruction.
  const Case cases[] = {
      {"kill", SIGSEGV, [](int signal) { kill(getpid(), signal); }, 128 + SIGSEGV},
      {"sigqueue", SIGSEGV, [](int signal) { sigqueue(getpid(), signal, sigval{}); }, 128 + SIGSEGV},
      {"raise (tgkill)", SIGBUS, [](int signal) { raise(signal); }, 128 + SIGBUS},
      {"kill", SIGFPE, [](int signal) { kill(getpid(), signal); }, 128 + SIGFPE},
      {"kill", SIGILL, [](int signal) { kill(getpid(), signal); }, 128 + SIGILL},
      {"a bad read", SIGSEGV, [](int) { std::printf("%d\n", *bad_pointer); }, kFaultOfItsOwn},
      {"a bad write", SIGSEGV, [](int) { *bad_pointer = 1; }, kFaultOfItsOwn},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StatusOfChild(c.signal, c.act), c.status) << c.how << " of signal " << c.signal;
  }
}

// A fault caught in this process, read from its context, and the thread
// sent back to the test from a stack of the test's own.
class ProcessorContext : public ::testing::Test {
 protected:
  void SetUp() override {
    struct sigaction action {};
    action.sa_sigaction = &Caught;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    sigaction(SIGSEGV, &action, &previous_);
  }
  void TearDown() override { sigaction(SIGSEGV, &previous_, nullptr); }

  static void Caught(int, siginfo_t*, void* context_pointer) {
    auto& context = *static_cast<ucontext_t*>(context_pointer);
    // Both facts are read before ResumeIn redirects the context. Without the redirection,
    // returning from the handler would run the faulting instruction again.
    code_address = platform::posix::CodeAddressOf(context);
    write_access = platform::posix::WriteAccessOf(context);
    platform::posix::ResumeIn(context, &BackToTheTest, resume_stack, sizeof resume_stack);
  }

  static void BackToTheTest() {
    // The frame's address shows which stack this function was resumed on; the jump then goes back
    // to the stack of sigsetjmp.
    resumed_frame = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    siglongjmp(back, 1);
  }

  static bool OnTheResumeStack(std::uintptr_t address) {
    const auto lowest = reinterpret_cast<std::uintptr_t>(resume_stack);
    return address >= lowest && address < lowest + sizeof resume_stack;
  }

  // Static, because the handler is a plain function that gets no fixture object.
  static inline sigjmp_buf back;
  static inline std::uintptr_t code_address = 0;
  static inline std::optional<bool> write_access;
  static inline std::uintptr_t resumed_frame = 0;
  alignas(16) static inline unsigned char resume_stack[64 * 1024];
  struct sigaction previous_ {};
};

// noinline keeps the access inside this function's own code, where Within looks for it, and
// volatile keeps it from being dropped.
__attribute__((noinline)) int ReadFrom(int* address) { return *static_cast<volatile int*>(address); }
__attribute__((noinline)) void WriteTo(int* address) { *static_cast<volatile int*>(address) = 1; }

// The access instruction lies within the first bytes of the accessing
// function (a sanitizer's checks come before it).
constexpr std::uintptr_t kAccessWithin = 256;

bool Within(std::uintptr_t address, void* function) {
  const auto start = reinterpret_cast<std::uintptr_t>(function);
  return address >= start && address < start + kAccessWithin;
}

#if defined(__x86_64__) || defined(__i386__)
constexpr bool kAccessAlwaysKnown = true;
#else
// The kernel adds the syndrome to a fault's context; an emulator may not.
constexpr bool kAccessAlwaysKnown = false;
#endif

TEST_F(ProcessorContext, NamesTheFaultingInstructionAndTheAccess) {
  struct Case {
    const char* access;
    void (*act)();
    void* function;
    bool write;
  };
  const Case cases[] = {
      {"read", [] { std::printf("%d\n", ReadFrom(bad_pointer)); }, reinterpret_cast<void*>(&ReadFrom), false},
      {"write", [] { WriteTo(bad_pointer); }, reinterpret_cast<void*>(&WriteTo), true},
  };
  for (const Case& c : cases) {
    // Cleared so that a case whose handler did not run cannot pass on the results of the one
    // before.
    code_address = 0;
    write_access.reset();
    resumed_frame = 0;
    // sigsetjmp returns 0 at first and 1 after BackToTheTest jumps, so the access runs once. The
    // saved signal mask is put back by the jump.
    if (sigsetjmp(back, 1) == 0) c.act();
    EXPECT_TRUE(Within(code_address, c.function))
        << c.access << " at " << std::hex << code_address << ", function at " << c.function;
    EXPECT_TRUE(OnTheResumeStack(resumed_frame)) << c.access;
    if (kAccessAlwaysKnown) {
      ASSERT_TRUE(write_access.has_value()) << c.access;
    }
    if (write_access.has_value()) {
      EXPECT_EQ(*write_access, c.write) << c.access;
    }
  }
}

#if defined(__aarch64__)
// The kernel's records after the registers: the floating-point record
// first, then the fault's syndrome, then a null record.
ucontext_t ContextWithSyndrome(std::optional<std::uint64_t> syndrome) {
  ucontext_t context{};
  // The context is zeroed above, so the bytes after the last record written read as the null
  // record that ends the list.
  unsigned char* records = context.uc_mcontext.__reserved;
  _aarch64_ctx floating_point{FPSIMD_MAGIC, sizeof(fpsimd_context)};
  std::memcpy(records, &floating_point, sizeof floating_point);
  if (syndrome) {
    esr_context record{{ESR_MAGIC, sizeof(esr_context)}, *syndrome};
    std::memcpy(records + sizeof(fpsimd_context), &record, sizeof record);
  }
  return context;
}

TEST(FaultSyndrome, TellsAWriteFromARead) {
  // The fault's class starts at bit 26 and the write flag is bit 6: a write gives 0x90000040, a
  // read 0x90000000.
  constexpr std::uint64_t kDataAbort = std::uint64_t{0x24} << 26;
  constexpr std::uint64_t kWrite = std::uint64_t{1} << 6;
  EXPECT_EQ(platform::posix::WriteAccessOf(ContextWithSyndrome(kDataAbort | kWrite)), true);
  EXPECT_EQ(platform::posix::WriteAccessOf(ContextWithSyndrome(kDataAbort)), false);
  // An instruction fetch's abort says nothing of a data access.
  EXPECT_EQ(platform::posix::WriteAccessOf(ContextWithSyndrome(std::uint64_t{0x20} << 26 | kWrite)), std::nullopt);
  // Without a syndrome the answer is unknown, which must not be taken for a read.
  EXPECT_EQ(platform::posix::WriteAccessOf(ContextWithSyndrome(std::nullopt)), std::nullopt);
}
#endif

}  // namespace
