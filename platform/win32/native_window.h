// NativeWindow<Interface>: an interface of platform/window.h carried out by
// one NativeHandle with its kind's hooks. Only forwarding lives here; the
// kinds add their own calls on top.
#pragma once

#include <windows.h>

#include "platform/window.h"
#include "platform/win32/native_handle.h"

namespace platform::win32 {

// How the backend finds the system window behind any of its window objects.
class HasHandle {
 public:
  virtual NativeHandle& Native() = 0;
  virtual const NativeHandle& Native() const = 0;

 protected:
  ~HasHandle() = default;
};

HWND HwndOf(const Window& window);

template <class Interface>
class NativeWindow : public Interface, public HasHandle {
 public:
  NativeWindow(HWND hwnd, const KindHooks& hooks) : handle_(hwnd, hooks) {}

  NativeHandle& Native() override { return handle_; }
  const NativeHandle& Native() const override { return handle_; }

  void SetEvents(WindowEvents* events) override { handle_.SetEvents(events); }
  Rect Bounds() const override { return handle_.Bounds(); }
  void Move(int left, int top) override { handle_.Move(left, top); }
  void Resize(int width, int height) override { handle_.Resize(width, height); }
  Size ClientSize() const override { return handle_.ClientSize(); }
  void SetClientSize(int width, int height) override { handle_.SetClientSize(width, height); }
  Colour BackColour() const override { return handle_.BackColour(); }
  void SetBackColour(Colour colour) override { handle_.SetBackColour(colour); }
  void SetTransparentBack(bool transparent) override { handle_.SetTransparentBack(transparent); }
  Edge CurrentEdge() const override { return handle_.CurrentEdge(); }
  void SetEdge(Edge edge) override { handle_.SetEdge(edge); }
  void AddFlatStyle() override { handle_.AddStyle(0x8000); }
  bool IsEnabled() const override { return handle_.IsEnabled(); }
  void SetEnabled(bool enabled) override { handle_.SetEnabled(enabled); }
  void SetCursor(int cursor_id) override { handle_.SetCursor(cursor_id); }
  void WatchMouseHover() override { handle_.WatchMouseHover(); }
  void CaptureMouse() override { handle_.CaptureMouse(); }
  void ReleaseMouse() override { handle_.ReleaseMouse(); }
  FontSpec Font() const override { return handle_.Font(); }
  void SetFont(const FontSpec& font) override { handle_.SetFont(font); }
  Size MeasureText(std::string_view text) const override { return handle_.MeasureText(text); }
  bool IsTabStop() const override { return handle_.IsTabStop(); }
  void SetTabStop(bool tab_stop) override { handle_.SetTabStop(tab_stop); }
  void Focus() override { handle_.Focus(); }
  bool HasFocus() const override { return handle_.HasFocus(); }
  bool IsVisible() const override { return handle_.IsVisible(); }
  void SetVisible(bool visible) override { handle_.SetVisible(visible); }
  void BringToTop() override { handle_.BringToTop(); }
  void Invalidate() override { handle_.Invalidate(); }

 protected:
  NativeHandle handle_;
};

}  // namespace platform::win32
