#include "platform/win32/picture_hooks.h"

#include "platform/win32/surface.h"

namespace platform::win32 {

namespace {

LRESULT Paint(NativeHandle& handle) {
  PAINTSTRUCT paint{};
  HDC dc = BeginPaint(handle.Hwnd(), &paint);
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

class PictureKind final : public KindHooks {
 public:
  std::optional<LRESULT> Message(NativeHandle& handle, UINT message, WPARAM wparam, LPARAM lparam) const override;
  void MouseButtonReported(NativeHandle& handle, UINT message) const override;
};

std::optional<LRESULT> PictureKind::Message(NativeHandle& handle, UINT message, WPARAM, LPARAM) const {
  switch (message) {
    // The paint handler draws every pixel.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: return Paint(handle);
    default: return std::nullopt;
  }
}

void PictureKind::MouseButtonReported(NativeHandle& handle, UINT message) const {
  if (message == WM_LBUTTONUP) handle.Events()->OnClicked();
}

}  // namespace

const KindHooks& PictureHooks() {
  static const PictureKind hooks;
  return hooks;
}

}  // namespace platform::win32
