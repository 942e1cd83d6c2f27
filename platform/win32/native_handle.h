// NativeHandle: one Win32 window and everything the interface asks of every
// window (geometry, look, font, focus; native_handle.cpp), which each kind
// inherits, the main window too: the control settings (edge, tab stop, ...)
// are style bits of any window here, so it takes them as well; plus the text calls of the kinds that have one and the window
// procedure that turns its messages into WindowEvents (window_procedure.cpp).
// What only some kinds do comes from the kind's KindHooks
// (top_level_hooks.cpp, picture_hooks.cpp, control_hooks.cpp). It owns the
// window, its brush and one use of its font; the window goes when the
// handle goes, unless the system destroyed it first.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/window.h"
#include "platform/win32/gdi.h"

namespace platform::win32 {

class NativeHandle;

// What one kind of window does beyond what every window does: one table
// per kind; an empty entry does nothing more.
struct KindHooks {
  // Once the handle is made.
  void (*Attached)(NativeHandle& handle) = nullptr;
  // A message the kind answers itself, before the common handling; nothing
  // lets the common handling have it.
  std::optional<LRESULT> (*Message)(NativeHandle& handle, UINT message, WPARAM wparam, LPARAM lparam) = nullptr;
  // A command code of the window, as its parent's procedure received it.
  void (*Notified)(NativeHandle& handle, WORD code) = nullptr;
  // Drawing the window for its parent's procedure; false leaves it to the system.
  bool (*DrawItem)(NativeHandle& handle, HDC dc, const RECT& area) = nullptr;
  // After a mouse button message was reported.
  void (*MouseButtonReported)(NativeHandle& handle, UINT message) = nullptr;
  // After the program set the window's text.
  void (*TextSet)(NativeHandle& handle) = nullptr;
  // How SetVisible shows the window.
  int ShowCommand = SW_SHOW;
};

class NativeHandle : public virtual ControlWindow {
 public:
  NativeHandle(HWND hwnd, const KindHooks& hooks);
  NativeHandle(const NativeHandle&) = delete;
  NativeHandle& operator=(const NativeHandle&) = delete;
  ~NativeHandle() override;

  HWND Hwnd() const { return hwnd_; }
  WindowEvents* Events() const { return events_; }
  void SetEvents(WindowEvents* events) override { events_ = events; }
  // The main window that an application window hands its activation and
  // close requests to.
  HWND OwnedMain() const { return owned_main_; }
  void SetOwnedMain(HWND main) { owned_main_ = main; }

  // In 96-dpi units, scaled to the display on the device (device_scale.h).
  Rect Bounds() const override;
  void Move(int left, int top) override;
  void Resize(int width, int height) override;
  Size ClientSize() const override;
  void SetClientSize(int width, int height) override;

  Colour BackColour() const override { return back_colour_; }
  void SetBackColour(Colour colour) override;
  void SetTransparentBack(bool transparent) override;
  Edge CurrentEdge() const override;
  void SetEdge(Edge edge) override;
  // Style bit 0x8000, as a push button reads it.
  void AddFlatStyle() override { AddStyle(0x8000); }
  void AddStyle(LONG_PTR bits);
  void ReplaceStyle(LONG_PTR mask, LONG_PTR bits);
  void ReplaceExStyle(LONG_PTR mask, LONG_PTR bits);
  bool IsEnabled() const override;
  void SetEnabled(bool enabled) override;
  void SetCursor(int cursor_id) override;
  void WatchMouseHover() override { watch_hover_ = true; }
  void CaptureMouse() override;
  void ReleaseMouse() override;

  FontSpec Font() const override { return font_spec_; }
  void SetFont(const FontSpec& font) override;
  Size MeasureText(std::string_view text) const override;
  // How a label places its text, which it draws itself.
  void SetTextPlacement(Justification placement, bool wraps);
  Justification TextPlacement() const { return placement_; }
  bool TextWraps() const { return wraps_; }

  // For the kinds with a text.
  std::string Text() const;
  void SetText(std::string_view text);
  // Whether SetText is under way: the window's own change notice is not
  // the user's.
  bool SettingText() const { return setting_text_; }
  int SelectionStart() const;
  void SetSelection(int start, int end);

  bool IsTabStop() const override;
  void SetTabStop(bool tab_stop) override;
  void Focus() override;
  bool HasFocus() const override;

  bool IsVisible() const override;
  void SetVisible(bool visible) override;
  void BringToTop() override;
  void Invalidate() override;

  // The window procedure of every window of the program.
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

  // For the kinds' hooks.
  HBRUSH BackBrush() const { return back_brush_->Get(); }
  bool TransparentBack() const { return transparent_; }
  HFONT DrawnFont() const;
  // A standard control's messages go through Procedure first, then to the
  // control's own procedure.
  void SubclassControl();
  // What the window's own procedure does with a message.
  LRESULT Default(UINT message, WPARAM wparam, LPARAM lparam);

 private:
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT WhileStopped(UINT message, WPARAM wparam, LPARAM lparam);
  void FrameChanged();
  Rect DeviceBounds() const;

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
  LRESULT OnCommand(WPARAM wparam, LPARAM lparam);
  LRESULT OnDrawItem(WPARAM wparam, LPARAM lparam);
  LRESULT OnControlColour(WPARAM wparam, LPARAM lparam);
  LRESULT OnQueryEndSession();
  LRESULT OnEndSession(WPARAM wparam);

  HBRUSH ControlColour(HDC dc);
  // Makes the procedure find this handle for the window's messages, and
  // stops it.
  void Register();
  void Unregister();

  HWND hwnd_;
  const KindHooks& hooks_;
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
