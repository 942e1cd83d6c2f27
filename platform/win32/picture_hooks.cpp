/*
 * Answers the paint and erase messages of a picture window and turns the release of the left
 * button into a click. Messages it returns nothing for go on to the common handling.
 */
#include "platform/win32/picture_hooks.h"

#include "platform/win32/surface.h"

namespace platform::win32 {

namespace {

LRESULT Paint(NativeHandle& handle) {
  PAINTSTRUCT paint{};
  HDC dc = BeginPaint(handle.Hwnd(), &paint);
  // Ends the paint on every way out, an exception from the handler included. It is declared before
  // the surface, so the surface is gone before EndPaint gives up its device context.
  struct EndPaintOnExit {
    HWND hwnd;
    PAINTSTRUCT& paint;
    ~EndPaintOnExit() { EndPaint(hwnd, &paint); }
  } end_paint{handle.Hwnd(), paint};
  DcSurface surface(dc);
  if (WindowEvents* events = handle.Events()) {
    events->OnPaint(surface);
  } else {
    const Size client = handle.ClientSize();
    surface.FillRect({0, 0, client.Width, client.Height}, handle.BackColour());
  }
  return 0;
}

std::optional<LRESULT> PictureMessage(NativeHandle& handle, UINT message, WPARAM, LPARAM) {
  switch (message) {
    // The paint handler draws every pixel.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: return Paint(handle);
    default: return std::nullopt;
  }
}

void PictureButtonReported(NativeHandle& handle, UINT message) {
  if (message == WM_LBUTTONUP) handle.Events()->OnClicked();
}

}  // namespace

const KindHooks kPictureHooks{.Message = &PictureMessage, .MouseButtonReported = &PictureButtonReported};

}  // namespace platform::win32
