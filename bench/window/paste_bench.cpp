// Large pastes into the voltage box of ledcalc beside FLTK's own input (the
// minimal FLTK window), on the display in DISPLAY. xclip owns the clipboard
// text; each iteration empties the box, presses Ctrl+V and times until the
// box's picture changes (the manual time), then types one key and times
// until it changes again (key_ms). Paste/ledcalc/3 is the floor: a paste
// of three characters. FLTK's own input takes no piecewise transfer,
// so it is measured at 1,000,000 bytes only, below xclip's piece size.
// Usage: paste_bench LEDCALC FLTK-REFERENCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

Display* display = nullptr;

// The voltage box's inside, in client coordinates, in both programs.
constexpr int kBoxLeft = 293;
constexpr int kBoxTop = 108;
constexpr int kBoxWidth = 64;
constexpr int kBoxHeight = 14;

void Pause() { std::this_thread::sleep_for(std::chrono::microseconds(200)); }

pid_t Start(const std::vector<std::string>& arguments, const char* input) {
  const pid_t child = fork();
  if (child == 0) {
    if (input != nullptr) {
      const int file = open(input, O_RDONLY);
      dup2(file, 0);
      close(file);
    }
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  return child;
}

void Stop(pid_t child) {
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
}

// The program's window, once it shows its white current box.
Window PaintedWindow() {
  for (;;) {
    Window root = DefaultRootWindow(display);
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    Window found = 0;
    XQueryTree(display, root, &root, &parent, &children, &count);
    for (unsigned i = 0; i < count && found == 0; ++i) {
      XWindowAttributes attributes;
      if (XGetWindowAttributes(display, children[i], &attributes) == 0 || attributes.map_state != IsViewable) continue;
      if (attributes.width != 657 || attributes.height != 670) continue;
      XImage* pixel = XGetImage(display, children[i], 300, 330, 1, 1, AllPlanes, ZPixmap);
      if (pixel == nullptr) continue;
      if ((XGetPixel(pixel, 0, 0) & 0xFFFFFF) == 0xFFFFFF) found = children[i];
      XDestroyImage(pixel);
    }
    if (children != nullptr) XFree(children);
    if (found != 0) return found;
    Pause();
  }
}

std::vector<unsigned long> BoxPixels(Window window) {
  std::vector<unsigned long> pixels;
  XImage* image = XGetImage(display, window, kBoxLeft, kBoxTop, kBoxWidth, kBoxHeight, AllPlanes, ZPixmap);
  if (image == nullptr) return pixels;
  for (int y = 0; y < kBoxHeight; ++y) {
    for (int x = 0; x < kBoxWidth; ++x) pixels.push_back(XGetPixel(image, x, y) & 0xFFFFFF);
  }
  XDestroyImage(image);
  return pixels;
}

void Key(KeySym symbol, bool with_control = false) {
  const KeyCode control = XKeysymToKeycode(display, XK_Control_L);
  const KeyCode key = XKeysymToKeycode(display, symbol);
  if (with_control) XTestFakeKeyEvent(display, control, True, 0);
  XTestFakeKeyEvent(display, key, True, 0);
  XTestFakeKeyEvent(display, key, False, 0);
  if (with_control) XTestFakeKeyEvent(display, control, False, 0);
  XFlush(display);
}

void ClickInBox(Window window) {
  XWarpPointer(display, None, window, 0, 0, 0, 0, kBoxLeft + kBoxWidth / 2, kBoxTop + kBoxHeight / 2);
  XTestFakeButtonEvent(display, 1, True, 0);
  XTestFakeButtonEvent(display, 1, False, 0);
  XFlush(display);
}

void PasteAndKey(benchmark::State& state, std::string program, long size) {
  char text_file[] = "/tmp/paste_bench_XXXXXX";
  const int file = mkstemp(text_file);
  const std::string text(static_cast<std::size_t>(size), '7');
  if (write(file, text.data(), text.size()) != static_cast<ssize_t>(text.size())) state.SkipWithError("no text file");
  close(file);
  const pid_t owner = Start({"xclip", "-quiet", "-selection", "clipboard", "-i"}, text_file);
  while (XGetSelectionOwner(display, XInternAtom(display, "CLIPBOARD", False)) == None) Pause();
  const pid_t child = Start({program}, nullptr);
  const Window window = PaintedWindow();
  XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
  ClickInBox(window);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const std::vector<unsigned long> empty = BoxPixels(window);

  double key_seconds = 0;
  for (auto _ : state) {
    Key(XK_a, true);
    Key(XK_BackSpace);
    while (BoxPixels(window) != empty) Pause();
    const auto pressed = Clock::now();
    Key(XK_v, true);
    while (BoxPixels(window) == empty) Pause();
    const auto shown = Clock::now();
    // FLTK 1.3's input shows a line's first 1024 characters only: the key
    // goes in at the start, where the box shows it.
    Key(XK_Home);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const std::vector<unsigned long> before = BoxPixels(window);
    const auto typed = Clock::now();
    Key(XK_3);
    while (BoxPixels(window) == before) Pause();
    key_seconds += std::chrono::duration<double>(Clock::now() - typed).count();
    state.SetIterationTime(std::chrono::duration<double>(shown - pressed).count());
  }
  state.counters["key_ms"] = benchmark::Counter(key_seconds * 1000 / static_cast<double>(state.iterations()));
  Stop(child);
  Stop(owner);
  unlink(text_file);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (argc != 3 || (display = XOpenDisplay(nullptr)) == nullptr) {
    std::fprintf(stderr, "usage: %s LEDCALC FLTK-REFERENCE (with DISPLAY set)\n", argv[0]);
    return 2;
  }
  const struct {
    const char* name;
    std::string program;
    long size;
  } cases[] = {
      {"Paste/fltk_reference/3", argv[2], 3},
      {"Paste/ledcalc/3", argv[1], 3},
      {"Paste/fltk_reference/1000000", argv[2], 1000000},
      {"Paste/ledcalc/1000000", argv[1], 1000000},
      {"Paste/ledcalc/1153434", argv[1], 1153434},
      {"Paste/ledcalc/16777216", argv[1], 16777216},
  };
  for (const auto& c : cases) {
    benchmark::RegisterBenchmark(c.name, PasteAndKey, c.program, c.size)
        ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
  }
  benchmark::RunSpecifiedBenchmarks();
  XCloseDisplay(display);
  return 0;
}
