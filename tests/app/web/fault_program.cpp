// The failure report's test program in the page: it starts as ledcalc does
// (app::StartAndRun), then fails in the way that the page address's
// argument names (fault_program.html?divide-by-zero). The page's tests read
// the box and its end (tests/web/page_process_test.mjs).
#include <cstdio>
#include <memory>
#include <string>

#include "app/window/program.h"
#include "app/window/start_up.h"
#include "platform/window.h"

namespace {

volatile int int_zero = 0;
volatile int int_hundred = 100;
// Past the largest memory that a 32-bit WebAssembly module can have.
int* volatile bad_pointer = reinterpret_cast<int*>(0xFFFFFFF0u);
volatile std::size_t impossible_size = ~static_cast<std::size_t>(0) / 2;

__attribute__((noinline)) int ReadBadPointer() { return *bad_pointer; }
__attribute__((noinline)) void WriteBadPointer() { *bad_pointer = 1; }
__attribute__((noinline)) int DivideByZero() { return int_hundred / int_zero; }

#pragma clang diagnostic ignored "-Winfinite-recursion"
__attribute__((noinline)) int Recurse(int depth) {
  volatile char frame[256];
  frame[0] = static_cast<char>(depth);
  return Recurse(depth + 1) + frame[0];
}

// A trap in a handler that the message loop calls, with the window shown
// behind the box: the picture's first paint divides by zero.
struct FailOnPaint final : platform::WindowEvents {
  void OnPaint(platform::Surface&) override { std::printf("%d\n", DivideByZero()); }
};

void FailInWindowHandler() {
  FailOnPaint events;
  std::unique_ptr<platform::FormWindow> form = platform::CreateForm(nullptr);
  form->SetClientSize(200, 100);
  std::unique_ptr<platform::PictureWindow> picture = platform::CreatePicture(*form);
  picture->Resize(50, 50);
  picture->SetEvents(&events);
  picture->SetVisible(true);
  form->SetVisible(true);
  app::RunMessageLoop();
}

void Fail() {
  const calc::Text failure = app::ProgramArgument(1);
  if (failure == "read-bad-pointer") std::printf("%d\n", ReadBadPointer());
  if (failure == "write-bad-pointer") WriteBadPointer();
  if (failure == "divide-by-zero") std::printf("%d\n", DivideByZero());
  if (failure == "stack-overflow") std::printf("%d\n", Recurse(0));
  if (failure == "out-of-memory") std::printf("%p\n", static_cast<void*>(new char[impossible_size]));
  if (failure == "unreachable") __builtin_trap();
  if (failure == "in-window-handler") FailInWindowHandler();
  app::EndProgram(0);
}

}  // namespace

int main() { app::StartAndRun(&Fail); }
