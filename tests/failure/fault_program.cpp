// The test program of the failure report: it starts as the program does
// (app::StartAndRun) and then fails in the way that its argument names. A
// clean-up object in the failing frames says on standard output when the
// frames were cleaned up.
#include <windows.h>

#include <cfloat>
#include <memory>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "app/failure/reporting.h"
#include "app/window/program.h"
#include "app/window/start_up.h"
#include "platform/fault_capture.h"
#include "platform/process.h"
#include "platform/win32/native_window.h"
#include "platform/window.h"

namespace {

std::string_view chosen_failure;

struct CleanUpMarker {
  ~CleanUpMarker() {
    std::fputs("frames cleaned up\n", stdout);
    std::fflush(stdout);
  }
};

struct FaultingCleanUp {
  ~FaultingCleanUp() { *static_cast<volatile int*>(nullptr) = 1; }
};

volatile int int_zero = 0;
volatile long double extended_max = LDBL_MAX;
volatile double double_zero = 0.0;
int* volatile bad_pointer = reinterpret_cast<int*>(0x10);
volatile std::size_t impossible_size = 0x7FFFFFF0;

__attribute__((noinline)) int DivideByZero() {
  CleanUpMarker marker;
  return 1 / int_zero;
}

__attribute__((noinline)) int ReadBadPointer() {
  CleanUpMarker marker;
  return *bad_pointer;
}

__attribute__((noinline)) void WriteBadPointer() {
  CleanUpMarker marker;
  *bad_pointer = 1;
}

// mov eax, [0x10]; ret — run from memory that belongs to no module.
__attribute__((noinline)) int ReadBadPointerOutsideAnyModule() {
  static const unsigned char kCode[] = {0xA1, 0x10, 0x00, 0x00, 0x00, 0xC3};
  void* code = VirtualAlloc(nullptr, 4096, MEM_COMMIT | MEM_RESERVE, PAGE_EXECUTE_READWRITE);
  std::memcpy(code, kCode, sizeof kCode);
  return reinterpret_cast<int (*)()>(code)();
}

__attribute__((noinline)) long double OverflowExtended() {
  CleanUpMarker marker;
  return extended_max * extended_max;
}

__attribute__((noinline)) double DivideRealByZero() {
  CleanUpMarker marker;
  return 1.0 / double_zero;
}

__attribute__((noinline)) double InvalidRealOperation() {
  CleanUpMarker marker;
  return double_zero / double_zero;
}

__attribute__((noinline)) int Recurse(int depth) {
  volatile char frame[512];
  frame[0] = static_cast<char>(depth);
  if (depth < 0) return 0;
  return Recurse(depth + 1) + frame[0];
}

__attribute__((noinline)) char* AskForImpossibleMemory() {
  CleanUpMarker marker;
  return new char[impossible_size];
}

__attribute__((noinline)) void ExecutePrivilegedInstruction() {
  CleanUpMarker marker;
  asm volatile("hlt");
}

__attribute__((noinline)) void FaultAgainWhileCleaningUp() {
  FaultingCleanUp fault_again;
  WriteBadPointer();
}

// Faults inside system libraries, each raised during a delivery to one of
// the program's windows.
__attribute__((noinline)) void DivideByZeroInSystemLibrary() {
  using Divide = long long(WINAPI*)(long long, long long);
  auto divide = reinterpret_cast<Divide>(
      reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "_alldiv")));
  std::printf("%lld\n", divide(1, 0));
}

__attribute__((noinline)) void RaiseControlCExit() { RaiseException(0xC000013A, 0, 0, nullptr); }

HWND system_edit = nullptr;  // an edit control of the system's own, no window of ours

__attribute__((noinline)) void SetTextFromBadPointer() {
  SendMessageW(system_edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(bad_pointer));
}

// The system's probing call handles its own fault: the program goes on.
__attribute__((noinline)) void ProbeBadPointer() {
  std::printf("readable: %s\n", IsBadReadPtr(bad_pointer, sizeof(int)) ? "no" : "yes");
  std::fflush(stdout);
  PostQuitMessage(0);
}

// A key press that the message loop delivers to a shown window whose
// handler fails: the failure leaves the handler, and the window stays on
// screen behind the box.
struct FailOnKeyDown final : platform::WindowEvents {
  void (*fail)();
  explicit FailOnKeyDown(void (*failure)()) : fail(failure) {}
  bool OnKeyDown(int, platform::Modifiers) override {
    fail();
    return true;
  }
};

// Sent from a thread of its own, the key press is delivered inside the
// loop's wait, by the system.
DWORD WINAPI SendKeyDown(void* form) {
  SendMessageW(static_cast<HWND>(form), WM_KEYDOWN, 'A', 0);
  return 0;
}

enum class Delivery { Posted, Sent };

void FailInWindowHandler(void (*fail)(), Delivery delivery = Delivery::Posted) {
  FailOnKeyDown events(fail);
  std::unique_ptr<platform::FormWindow> window = platform::CreateForm(nullptr);
  window->SetEvents(&events);
  window->SetClientSize(200, 100);
  const HWND form = platform::win32::HwndOf(*window);
  system_edit = CreateWindowExW(0, L"EDIT", L"", WS_CHILD, 0, 0, 100, 20, form, nullptr, nullptr, nullptr);
  window->SetVisible(true);
  if (delivery == Delivery::Posted) {
    PostMessageW(form, WM_KEYDOWN, 'A', 0);
  } else if (HANDLE sender = CreateThread(nullptr, 0, &SendKeyDown, form, 0, nullptr)) {
    CloseHandle(sender);
  }
  app::RunMessageLoop();
}

void Fail(std::string_view failure) {
  if (failure == "divide-by-zero") std::printf("%d\n", DivideByZero());
  if (failure == "read-bad-pointer") std::printf("%d\n", ReadBadPointer());
  if (failure == "write-bad-pointer") WriteBadPointer();
  if (failure == "outside-any-module") std::printf("%d\n", ReadBadPointerOutsideAnyModule());
  if (failure == "float-overflow") std::printf("%Lg\n", OverflowExtended());
  if (failure == "float-divide-by-zero") std::printf("%g\n", DivideRealByZero());
  if (failure == "float-invalid") std::printf("%g\n", InvalidRealOperation());
  if (failure == "stack-overflow") std::printf("%d\n", Recurse(0));
  if (failure == "out-of-memory") std::printf("%p\n", static_cast<void*>(AskForImpossibleMemory()));
  if (failure == "invalid-pointer") {
    platform::RaiseRunError(platform::RunErrorKind::InvalidPointer,
                            reinterpret_cast<std::uintptr_t>(__builtin_return_address(0)));
  }
  if (failure == "privileged-instruction") ExecutePrivilegedInstruction();
  if (failure == "control-c-exit") RaiseException(0xC000013A, 0, 0, nullptr);
  if (failure == "second-fault") FaultAgainWhileCleaningUp();
  if (failure == "in-window-handler") FailInWindowHandler([] { std::printf("%d\n", DivideByZero()); });
  if (failure == "out-of-memory-in-window-handler") {
    FailInWindowHandler([] { std::printf("%p\n", static_cast<void*>(AskForImpossibleMemory())); });
  }
  if (failure == "stack-overflow-in-window-handler") FailInWindowHandler([] { std::printf("%d\n", Recurse(0)); });
  if (failure == "probe-in-window-handler") FailInWindowHandler(&ProbeBadPointer);
  if (failure == "system-divide-in-sent-delivery") FailInWindowHandler(&DivideByZeroInSystemLibrary, Delivery::Sent);
  if (failure == "control-c-exit-in-sent-delivery") FailInWindowHandler(&RaiseControlCExit, Delivery::Sent);
  if (failure == "bad-set-text-in-sent-delivery") FailInWindowHandler(&SetTextFromBadPointer, Delivery::Sent);
  if (failure == "divide-by-zero-in-sent-delivery") {
    FailInWindowHandler([] { std::printf("%d\n", DivideByZero()); }, Delivery::Sent);
  }
}

void ProgramBody() {
  if (chosen_failure == "read-bad-pointer-after-removal") {
    app::RemoveFailureReporting();
    ReadBadPointer();
  }
  Fail(chosen_failure);
  app::EndProgram(0);
}

}  // namespace

int main(int argc, char** argv) {
  chosen_failure = argc > 1 ? argv[1] : "";
  app::StartAndRun(&ProgramBody, [] {
    if (chosen_failure == "out-of-memory-before-install") AskForImpossibleMemory();
  });
  return 0;
}
