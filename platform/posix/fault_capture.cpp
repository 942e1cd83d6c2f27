// Faults as failures on Linux. The signal handler only reads what the
// signal says and makes the thread resume, once the handler has returned,
// in ReportPendingFault on a stack kept for it (the thread's own stack may
// be the one that overflowed). The report then runs as ordinary code: the
// box, the end of the process. C++ failures travel as on any platform.
#include <pthread.h>
#include <unistd.h>

#include <cfenv>

#include "platform/failure_stage.h"
#include "platform/last_resort_handlers.h"
#include "platform/posix/fault_signals.h"
#include "platform/posix/signal_context.h"
#include "platform/process.h"

namespace platform {
namespace {

constexpr int kCapturedSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL};
constexpr std::size_t kSignalStackSize = 64 * 1024;
// Room for the failure box: the toolkit, Xlib and fontconfig run on it.
constexpr std::size_t kReportStackSize = 1024 * 1024;
// How far below the lowest stack page a fault still counts as an overflow:
// the kernel keeps a gap of this size under a growing stack.
constexpr std::uintptr_t kStackGuardGap = 1024 * 1024;

FaultRecord pending_fault;
std::uintptr_t stack_lowest = 0;
alignas(16) unsigned char signal_stack[kSignalStackSize];
alignas(16) unsigned char report_stack[kReportStackSize];

[[noreturn]] void ReportPendingFault() { ReportFault(pending_fault); }

bool InStackGuard(std::uintptr_t address) {
  return stack_lowest != 0 && address < stack_lowest + static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE)) &&
         address + kStackGuardGap >= stack_lowest;
}

void OnFault(int signal, siginfo_t* info, void* context_pointer) {
  if (posix::SentFromOutside(*info)) {
    posix::TakeDefaultAction(signal);
    return;
  }
  auto& context = *static_cast<ucontext_t*>(context_pointer);
  EnterFaultStage();
  posix::SignalFacts facts;
  facts.Signal = signal;
  facts.Code = info->si_code;
  facts.AccessedAddress = reinterpret_cast<std::uintptr_t>(info->si_addr);
  facts.InStackGuard = signal == SIGSEGV && InStackGuard(facts.AccessedAddress);
  facts.CodeAddress = posix::CodeAddressOf(context);
  facts.WriteAccess = posix::WriteAccessOf(context).value_or(false);
  pending_fault = posix::FaultFromSignal(facts);
  posix::ResumeIn(context, &ReportPendingFault, report_stack, kReportStackSize);
}

void FindStackBottom() {
  pthread_attr_t attributes;
  if (pthread_getattr_np(pthread_self(), &attributes) != 0) return;
  void* lowest = nullptr;
  std::size_t size = 0;
  if (pthread_attr_getstack(&attributes, &lowest, &size) == 0) stack_lowest = reinterpret_cast<std::uintptr_t>(lowest);
  pthread_attr_destroy(&attributes);
}

}  // namespace

void StartFaultCapture() {
  FindStackBottom();
  stack_t alternate{};
  alternate.ss_sp = signal_stack;
  alternate.ss_size = sizeof signal_stack;
  sigaltstack(&alternate, nullptr);
  struct sigaction action {};
  action.sa_sigaction = &OnFault;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  for (const int signal : kCapturedSignals) sigaction(signal, &action, nullptr);
  InstallLastResortHandlers();
}

void RunUnderFaultHandler(void (*body)()) { body(); }

void EndAfterSecondFailure() { _exit(1); }

// The mode that app::StartAndRun sets first, with whatever a fault left
// behind cleared.
void ResetFloatingPointMode() {
  std::feclearexcept(FE_ALL_EXCEPT);
  SetFloatingPointMode();
}

}  // namespace platform
