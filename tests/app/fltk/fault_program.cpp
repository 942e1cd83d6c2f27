// The failure report's test program on Linux: it starts as ledcalc does
// (app::StartAndRun), then fails in the way that its argument names. Whatever box ends the run is read from
// inside (the captions of the windows still shown behind it, its caption
// and text go to standard output) and answered with OK; only the box of a
// fault that the test sets off while the window is up is left for it to
// answer.
#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Window.H>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>
#include <thread>

#include "app/window/program.h"
#include "app/window/start_up.h"

namespace {

std::string_view chosen_failure;

volatile int int_zero = 0;
volatile int int_hundred = 100;
int* volatile bad_pointer = reinterpret_cast<int*>(0x10);
volatile std::size_t impossible_size = ~static_cast<std::size_t>(0) / 2;

__attribute__((noinline)) int ReadBadPointer() { return *bad_pointer; }
__attribute__((noinline)) void WriteBadPointer() { *bad_pointer = 1; }
__attribute__((noinline)) int DivideByZero() { return int_hundred / int_zero; }

#pragma GCC diagnostic ignored "-Winfinite-recursion"
__attribute__((noinline)) int Recurse(int depth) {
  volatile char frame[256];
  frame[0] = static_cast<char>(depth);
  return Recurse(depth + 1) + frame[0];
}

// The real window, and a thread that is not the window's faulting once a
// line comes on standard input.
void FaultOnAnotherThreadWhenTold() {
  std::thread faulting([] {
    std::string line;
    std::getline(std::cin, line);
    ReadBadPointer();
  });
  faulting.detach();
  app::RunWindowMode();
}

// The same fault on the window's own thread, taken in the loop.
void FaultOnTheWindowThreadWhenTold() {
  Fl::add_fd(0, [](int, void*) {
    Fl::remove_fd(0);  // the line stays unread: the box's own wait would come back here
    ReadBadPointer();
  });
  app::RunWindowMode();
}

// A failed memory request inside the toolkit's own frames, outside any
// delivery to an element: it travels as a C++ failure through the loop.
void FailInsideTheToolkit() {
  Fl::add_timeout(0.2, [](void*) { std::printf("%p\n", static_cast<void*>(new char[impossible_size])); });
  app::RunWindowMode();
}

void Fail() {
  if (chosen_failure == "read-bad-pointer" || chosen_failure == "read-bad-pointer-before-install") {
    std::printf("%d\n", ReadBadPointer());
  }
  if (chosen_failure == "write-bad-pointer") WriteBadPointer();
  if (chosen_failure == "divide-by-zero") std::printf("%d\n", DivideByZero());
  if (chosen_failure == "stack-overflow") std::printf("%d\n", Recurse(0));
  if (chosen_failure == "out-of-memory") std::printf("%p\n", static_cast<void*>(new char[impossible_size]));
  if (chosen_failure == "thread") FaultOnAnotherThreadWhenTold();
  if (chosen_failure == "window-thread") FaultOnTheWindowThreadWhenTold();
  if (chosen_failure == "out-of-memory-in-toolkit") FailInsideTheToolkit();
}

// The modal box that the report shows, read and closed from a timer that
// runs inside the box's own wait.
void AnswerBox(void*) {
  for (Fl_Window* window = Fl::first_window(); window != nullptr; window = Fl::next_window(window)) {
    if (!window->modal()) continue;
    for (Fl_Window* other = Fl::first_window(); other != nullptr; other = Fl::next_window(other)) {
      if (other != window && other->visible()) std::printf("behind: %s\n", other->label());
    }
    std::printf("caption: %s\n", window->label());
    for (int i = 0; i < window->children(); ++i) {
      Fl_Widget* child = window->child(i);
      if (dynamic_cast<Fl_Button*>(child) == nullptr && child->label() != nullptr) {
        std::printf("text: %s\n", child->label());
      }
    }
    std::fflush(stdout);
    window->hide();
    return;
  }
  Fl::repeat_timeout(0.02, &AnswerBox);
}

void Body() { Fail(); }

}  // namespace

int main(int argc, char** argv) {
  chosen_failure = argc > 1 ? argv[1] : "";
  app::StartAndRun(&Body, [] {
    if (chosen_failure != "thread" && chosen_failure != "window-thread") Fl::add_timeout(0.02, &AnswerBox);
    if (chosen_failure == "read-bad-pointer-before-install") Fail();
  });
  return 0;
}
