// What a caught signal says about the program, read from the signal's
// information and the processor's context, one processor at a time
// (x86-64, i386, aarch64; elsewhere only what the information says):
//   kill -SEGV from a shell -> sent from outside, the default action
//   a read of 0x10 on x86-64 -> code address from RIP, a read (REG_ERR)
//   a write on aarch64 -> code address from PC, a write (ESR's WnR bit)
#pragma once

#include <signal.h>
#include <ucontext.h>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace platform::posix {

// kill, sigqueue and tgkill give si_code <= 0; only the kernel's own
// reports of a fault in this process are positive.
bool SentFromOutside(const siginfo_t& info);

// Called in the handler of a signal sent from outside: the signal ends the
// process as if nothing caught it (the shell sees 128 + signal), once the
// handler returns.
void TakeDefaultAction(int signal);

// The faulting instruction; 0 where the processor is not known here.
std::uintptr_t CodeAddressOf(const ucontext_t& context);

// Whether the access was a write, where the context says.
std::optional<bool> WriteAccessOf(const ucontext_t& context);

// Makes the thread continue in function, on the stack given, when the
// handler returns, with the signal mask of the interrupted code. Where the
// processor is not known here it goes there at once.
void ResumeIn(ucontext_t& context, void (*function)(), unsigned char* stack, std::size_t stack_size);

}  // namespace platform::posix
