// The floor of the start-up benchmark: a bare Xlib window of ledcalc's
// client size that draws the same rectangles and strings, and closes on
// the close box.
#include <X11/Xlib.h>

#include <cstring>

namespace {

struct Box {
  int x, y, w, h;
};

// The last box covers x 275 to 379 and y 320 to 339, so it holds the point 300, 330 that the
// benchmark samples for white.
constexpr Box kBoxes[] = {{290, 105, 70, 20}, {290, 155, 70, 20}, {290, 210, 70, 20}, {275, 320, 105, 20}};
constexpr const char* kTexts[] = {"Voltage", "Frequency", "Capacitance", "Current", "V", "Hz", "uF", "mA",
                                  "LED driver with a dropping capacitor", "credit line"};
// Paired with kTexts by index, ten entries each, as the loop in Paint counts; y is the text's
// baseline, not its top.
constexpr int kTextPlaces[][2] = {{105, 122}, {105, 172}, {105, 227}, {235, 337}, {370, 122},
                                  {370, 172}, {370, 227}, {390, 337}, {30, 60},   {150, 585}};

void Paint(Display* display, Window window, GC gc) {
  const int screen = DefaultScreen(display);
  XSetForeground(display, gc, WhitePixel(display, screen));
  for (const Box& box : kBoxes) XFillRectangle(display, window, gc, box.x, box.y, box.w, box.h);
  XFillRectangle(display, window, gc, 190, 385, 240, 160);
  XSetForeground(display, gc, BlackPixel(display, screen));
  // XDrawRectangle covers one pixel more than the width and height given, so a box 70 wide passes
  // 69 and its outline stays on the filled area's edge.
  for (const Box& box : kBoxes) XDrawRectangle(display, window, gc, box.x, box.y, box.w - 1, box.h - 1);
  XDrawRectangle(display, window, gc, 270, 260, 109, 29);
  for (int i = 0; i < 10; ++i) {
    XDrawString(display, window, gc, kTextPlaces[i][0], kTextPlaces[i][1], kTexts[i],
                static_cast<int>(std::strlen(kTexts[i])));
  }
  XFlush(display);
}

}  // namespace

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return 1;
  const int screen = DefaultScreen(display);
  XColor face{};
  face.red = face.green = face.blue = 0xC0C0;
  XAllocColor(display, DefaultColormap(display, screen), &face);
  // The benchmark recognises the window by exactly this size; with another it would go on waiting.
  Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, 657, 670, 0,
                                      BlackPixel(display, screen), face.pixel);
  Atom delete_window = XInternAtom(display, "WM_DELETE_WINDOW", False);
  XSetWMProtocols(display, window, &delete_window, 1);
  // Selected before mapping, or the first Expose could be missed and nothing drawn. ClientMessage
  // events arrive without a mask.
  XSelectInput(display, window, ExposureMask);
  XMapWindow(display, window);
  GC gc = XCreateGC(display, window, 0, nullptr);
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    // Paint redraws everything, so it waits for the last Expose of a series, the one with count 0.
    if (event.type == Expose && event.xexpose.count == 0) Paint(display, window, gc);
    if (event.type == ClientMessage && static_cast<Atom>(event.xclient.data.l[0]) == delete_window) break;
  }
  XFreeGC(display, gc);
  XDestroyWindow(display, window);
  XCloseDisplay(display);
  return 0;
}
