// Start to first paint of ledcalc beside its two references, each started
// afresh per iteration on the display in DISPLAY: the time from fork until
// the current box (white, at 300, 330 in the client area) shows on the
// screen, then a close request and the wait for the end.
// Usage: start_to_paint_bench LEDCALC XLIB-REFERENCE FLTK-REFERENCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace {

Display* display = nullptr;

// A window that the scan below finds may be gone by the time it is asked
// about (a program ending, its window going): that answer is an error
// from the server, which must not end the benchmark.
int IgnoreVanishedWindows(Display*, XErrorEvent*) { return 0; }

// The one top-level window that shows the white current box.
bool Painted(Window& found) {
  Window root = DefaultRootWindow(display);
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  bool painted = false;
  if (XQueryTree(display, root, &root, &parent, &children, &count) == 0) return false;
  for (unsigned i = 0; i < count && !painted; ++i) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, children[i], &attributes) == 0 || attributes.map_state != IsViewable) continue;
    if (attributes.width != 657 || attributes.height != 670) continue;
    XImage* pixel = XGetImage(display, children[i], 300, 330, 1, 1, AllPlanes, ZPixmap);
    if (pixel == nullptr) continue;
    painted = (XGetPixel(pixel, 0, 0) & 0xFFFFFF) == 0xFFFFFF;
    XDestroyImage(pixel);
    if (painted) found = children[i];
  }
  if (children != nullptr) XFree(children);
  return painted;
}

void RequestClose(Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
}

void StartToPaint(benchmark::State& state, std::string program) {
  for (auto _ : state) {
    const pid_t child = fork();
    if (child == 0) {
      execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    Window window = 0;
    while (!Painted(window)) std::this_thread::sleep_for(std::chrono::microseconds(200));
    state.PauseTiming();
    RequestClose(window);
    int status = 0;
    waitpid(child, &status, 0);
    // The server takes the window away a moment after its program ends;
    // the next start must not find it.
    while (Painted(window)) std::this_thread::sleep_for(std::chrono::microseconds(200));
    state.ResumeTiming();
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (argc != 4 || (display = XOpenDisplay(nullptr)) == nullptr) {
    std::fprintf(stderr, "usage: %s LEDCALC XLIB-REFERENCE FLTK-REFERENCE (with DISPLAY set)\n", argv[0]);
    return 2;
  }
  XSetErrorHandler(IgnoreVanishedWindows);
  benchmark::RegisterBenchmark("StartToPaint/xlib_reference", StartToPaint, std::string(argv[2]))
      ->Unit(benchmark::kMillisecond)->Iterations(20);
  benchmark::RegisterBenchmark("StartToPaint/fltk_reference", StartToPaint, std::string(argv[3]))
      ->Unit(benchmark::kMillisecond)->Iterations(20);
  benchmark::RegisterBenchmark("StartToPaint/ledcalc", StartToPaint, std::string(argv[1]))
      ->Unit(benchmark::kMillisecond)->Iterations(20);
  benchmark::RunSpecifiedBenchmarks();
  XCloseDisplay(display);
  return 0;
}
