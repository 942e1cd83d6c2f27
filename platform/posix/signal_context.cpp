#include "platform/posix/signal_context.h"

namespace platform::posix {
namespace {

#if defined(__x86_64__) || defined(__i386__) || defined(__aarch64__)
constexpr std::uintptr_t kStackAlignment = 16;

std::uintptr_t AlignedTop(unsigned char* stack, std::size_t stack_size) {
  return reinterpret_cast<std::uintptr_t>(stack + stack_size) & ~(kStackAlignment - 1);
}
#endif

#if defined(__x86_64__) || defined(__i386__)
// The page fault's error code: bit 1 is set for a write.
constexpr greg_t kPageFaultWriteBit = 2;
#elif defined(__aarch64__)
// The exception syndrome that the kernel adds to the context of a fault.
constexpr std::uint64_t kExceptionClassShift = 26;
constexpr std::uint64_t kDataAbortFromUser = 0x24;
constexpr std::uint64_t kWriteNotReadBit = std::uint64_t{1} << 6;

const esr_context* SyndromeRecord(const mcontext_t& machine) {
  std::size_t offset = 0;
  while (offset + sizeof(_aarch64_ctx) <= sizeof machine.__reserved) {
    const auto* record = reinterpret_cast<const _aarch64_ctx*>(machine.__reserved + offset);
    if (record->magic == 0 || record->size == 0) return nullptr;
    if (record->magic == ESR_MAGIC) return reinterpret_cast<const esr_context*>(record);
    offset += record->size;
  }
  return nullptr;
}
#endif

}  // namespace

bool SentFromOutside(const siginfo_t& info) { return info.si_code <= 0; }

void TakeDefaultAction(int signal) {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
  // Blocked while its handler runs: delivered, now uncaught, on the return.
  raise(signal);
}

#if defined(__x86_64__)

std::uintptr_t CodeAddressOf(const ucontext_t& context) {
  return static_cast<std::uintptr_t>(context.uc_mcontext.gregs[REG_RIP]);
}

std::optional<bool> WriteAccessOf(const ucontext_t& context) {
  return (context.uc_mcontext.gregs[REG_ERR] & kPageFaultWriteBit) != 0;
}

void ResumeIn(ucontext_t& context, void (*function)(), unsigned char* stack, std::size_t stack_size) {
  // As after a call: the return address's slot below a 16-byte boundary.
  const std::uintptr_t top = AlignedTop(stack, stack_size) - sizeof(void*);
  context.uc_mcontext.gregs[REG_RSP] = static_cast<greg_t>(top);
  context.uc_mcontext.gregs[REG_RIP] = reinterpret_cast<greg_t>(function);
}

#elif defined(__i386__)

std::uintptr_t CodeAddressOf(const ucontext_t& context) {
  return static_cast<std::uintptr_t>(context.uc_mcontext.gregs[REG_EIP]);
}

std::optional<bool> WriteAccessOf(const ucontext_t& context) {
  return (context.uc_mcontext.gregs[REG_ERR] & kPageFaultWriteBit) != 0;
}

void ResumeIn(ucontext_t& context, void (*function)(), unsigned char* stack, std::size_t stack_size) {
  const std::uintptr_t top = AlignedTop(stack, stack_size) - sizeof(void*);
  context.uc_mcontext.gregs[REG_ESP] = static_cast<greg_t>(top);
  context.uc_mcontext.gregs[REG_EIP] = reinterpret_cast<greg_t>(function);
}

#elif defined(__aarch64__)

std::uintptr_t CodeAddressOf(const ucontext_t& context) { return context.uc_mcontext.pc; }

std::optional<bool> WriteAccessOf(const ucontext_t& context) {
  const esr_context* syndrome = SyndromeRecord(context.uc_mcontext);
  if (syndrome == nullptr || syndrome->esr >> kExceptionClassShift != kDataAbortFromUser) return std::nullopt;
  return (syndrome->esr & kWriteNotReadBit) != 0;
}

void ResumeIn(ucontext_t& context, void (*function)(), unsigned char* stack, std::size_t stack_size) {
  // No return address on the stack: the link register would hold it.
  context.uc_mcontext.sp = AlignedTop(stack, stack_size);
  context.uc_mcontext.pc = reinterpret_cast<std::uintptr_t>(function);
  context.uc_mcontext.regs[30] = 0;
}

#else

std::uintptr_t CodeAddressOf(const ucontext_t&) { return 0; }

std::optional<bool> WriteAccessOf(const ucontext_t&) { return std::nullopt; }

void ResumeIn(ucontext_t& context, void (*function)(), unsigned char* stack, std::size_t stack_size) {
  // The registers are not known here: a fresh context on the given stack
  // instead, entered now, never returned to.
  static ucontext_t resumed;
  getcontext(&resumed);
  resumed.uc_stack.ss_sp = stack;
  resumed.uc_stack.ss_size = stack_size;
  resumed.uc_link = nullptr;
  resumed.uc_sigmask = context.uc_sigmask;
  makecontext(&resumed, function, 0);
  setcontext(&resumed);
}

#endif

}  // namespace platform::posix
