// NativeHandle: one Win32 window and everything the interface asks of it
// (geometry, look, font, text, focus), plus the window procedure that turns
// its messages into WindowEvents. It owns the window, its brush and one
// use of its font; the window goes when the handle goes, unless the system
// destroyed it first.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/window.h"
#include "platform/win32/gdi.h"

namespace platform::win32 {

enum class Kind { Application, Form, Edit, Button, Label, Picture };

class NativeHandle {
 public:
  NativeHandle(Kind kind, HWND hwnd);
  NativeHandle(const NativeHandle&) = delete;
  NativeHandle& operator=(const NativeHandle&) = delete;
  ~NativeHandle();

  HWND Hwnd() const { return hwnd_; }
  Kind WindowKind() const { return kind_; }
  void SetEvents(WindowEvents* events) { events_ = events; }
  // The main window that an application window hands its activation and
  // close requests to.
  void SetOwnedMain(HWND main) { owned_main_ = main; }

  // In 96-dpi units, scaled to the display on the device (device_scale.h).
  Rect Bounds() const;
  void Move(int left, int top);
  void Resize(int width, int height);
  Size ClientSize() const;
  void SetClientSize(int width, int height);

  Colour BackColour() const { return back_colour_; }
  void SetBackColour(Colour colour);
  void SetTransparentBack(bool transparent);
  Edge CurrentEdge() const;
  void SetEdge(Edge edge);
  void AddStyle(LONG_PTR bits);
  void ReplaceStyle(LONG_PTR mask, LONG_PTR bits);
  void ReplaceExStyle(LONG_PTR mask, LONG_PTR bits);
  bool IsEnabled() const;
  void SetEnabled(bool enabled);
  void SetCursor(int cursor_id);
  void WatchMouseHover() { watch_hover_ = true; }
  void CaptureMouse();
  void ReleaseMouse();

  FontSpec Font() const { return font_spec_; }
  void SetFont(const FontSpec& font);
  Size MeasureText(std::string_view text) const;
  // How a label places its text, which it draws itself.
  void SetTextPlacement(Justification placement, bool wraps);

  std::string Text() const;
  void SetText(std::string_view text);
  int SelectionStart() const;
  void SetSelection(int start, int end);

  bool IsTabStop() const;
  void SetTabStop(bool tab_stop);
  void Focus();
  bool HasFocus() const;

  bool IsVisible() const;
  void SetVisible(bool visible);
  void BringToTop();
  void Invalidate();

  // The window procedure of every window of the program.
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

 private:
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT WhileStopped(UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT Default(UINT message, WPARAM wparam, LPARAM lparam);
  void FrameChanged();
  Rect DeviceBounds() const;
  HFONT DrawnFont() const;
  void DrawOwnText(HDC dc, const RECT& area) const;

  LRESULT OnKeyDown(UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT OnKeyUp(UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT OnChar(UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT OnMouseButton(UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT OnMouseMove(WPARAM wparam, LPARAM lparam);
  LRESULT OnMouseLeave(WPARAM wparam, LPARAM lparam);
  LRESULT OnMouseWheel(WPARAM wparam, LPARAM lparam);
  LRESULT OnSetCursor(WPARAM wparam, LPARAM lparam);
  LRESULT OnFocus(UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT OnWindowPosChanging(WPARAM wparam, LPARAM lparam);
  LRESULT OnMove(WPARAM wparam, LPARAM lparam);
  LRESULT OnSize(WPARAM wparam, LPARAM lparam);
  LRESULT OnShowWindow(WPARAM wparam, LPARAM lparam);
  LRESULT OnNcDestroy(WPARAM wparam, LPARAM lparam);
  LRESULT OnEraseBackground(WPARAM wparam);
  LRESULT OnPaint();
  LRESULT OnCommand(WPARAM wparam, LPARAM lparam);
  LRESULT OnDrawItem(WPARAM wparam, LPARAM lparam);
  LRESULT OnControlColour(WPARAM wparam, LPARAM lparam);
  LRESULT OnActivate(WPARAM wparam, LPARAM lparam);
  LRESULT OnForwardActivation();
  LRESULT OnClose();
  LRESULT OnQueryEndSession();
  LRESULT OnEndSession(WPARAM wparam);

  // What a child asks of its parent's procedure.
  void Notified(WORD code);
  HBRUSH ControlColour(HDC dc);

  Kind kind_;
  HWND hwnd_;
  WNDPROC original_procedure_ = nullptr;  // of a standard control that we subclass
  WindowEvents* events_ = nullptr;        // not owned
  HWND owned_main_ = nullptr;

  Colour back_colour_ = 0x80000000u | COLOR_BTNFACE;
  std::unique_ptr<Brush> back_brush_;
  bool transparent_ = false;
  FontSpec font_spec_;
  HFONT font_ = nullptr;  // one use of a shared font
  HCURSOR cursor_ = nullptr;
  bool watch_hover_ = false;
  bool mouse_inside_ = false;
  WPARAM previous_mouse_keys_ = 0;
  bool setting_text_ = false;
  Justification placement_ = Justification::Left;
  bool wraps_ = false;
};

}  // namespace platform::win32
