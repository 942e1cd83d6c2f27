#include "platform/win32/native_handle.h"

#include <cwchar>
#include <utility>

#include "platform/win32/device_scale.h"
#include "platform/win32/linear_text.h"
#include "platform/win32/shared_font.h"
#include "platform/win32/text_encoding.h"

namespace platform::win32 {

namespace {

FontSpec DescribeFont(HFONT font) {
  LOGFONTW log{};
  GetObjectW(font, sizeof log, &log);
  FontSpec described;
  described.FaceName = Narrow(log.lfFaceName);
  described.PixelHeight = log.lfHeight < 0 ? -log.lfHeight : log.lfHeight;
  described.Weight = log.lfWeight;
  described.Italic = log.lfItalic != 0;
  described.Underline = log.lfUnderline != 0;
  described.StrikeOut = log.lfStrikeOut != 0;
  described.Charset = log.lfCharSet;
  return described;
}

}  // namespace

NativeHandle::NativeHandle(const WindowRequest& request, const KindHooks& hooks) : hooks_(hooks) {
  pending_.Request = request;
  // Below the others that wait for the same window.
  if (request.Parent != nullptr) {
    NativeHandle** link = &request.Parent->first_waiting_;
    while (*link != nullptr) link = &(*link)->next_waiting_;
    *link = this;
  }
  back_brush_ = std::make_unique<Brush>(back_colour_);
  // A window of any of our classes is made without a font of its own.
  font_spec_ = DescribeFont(static_cast<HFONT>(GetStockObject(SYSTEM_FONT)));
}

NativeHandle::~NativeHandle() {
  // The system would destroy them with this window.
  while (first_waiting_ != nullptr) first_waiting_->Abandon();
  if (!made_) {
    LeaveParent();
  } else if (hwnd_ != nullptr) {
    Unregister();
    DestroyWindow(hwnd_);
  }
  if (font_ != nullptr) ReleaseSharedFont(font_);
}

LONG_PTR NativeHandle::Style() const {
  return !made_ ? pending_.Request.Style : GetWindowLongPtrW(hwnd_, GWL_STYLE);
}

LONG_PTR NativeHandle::ExStyle() const {
  return !made_ ? pending_.Request.ExStyle : GetWindowLongPtrW(hwnd_, GWL_EXSTYLE);
}

Rect NativeHandle::DeviceBounds() const {
  if (!made_) return pending_.Device;
  RECT rect{};
  GetWindowRect(hwnd_, &rect);
  if ((GetWindowLongPtrW(hwnd_, GWL_STYLE) & WS_CHILD) != 0) {
    MapWindowPoints(nullptr, GetParent(hwnd_), reinterpret_cast<POINT*>(&rect), 2);
  }
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

Rect NativeHandle::Bounds() const { return DeviceScale().FromDevice(DeviceBounds()); }

// A rectangle's size on the device depends on where its edges fall, so a
// move may change it by a pixel; a resize keeps the device position.
void NativeHandle::Move(int left, int top) {
  const Rect bounds = Bounds();
  const Rect device = DeviceScale().ToDevice(Rect{left, top, bounds.Width, bounds.Height});
  const Rect now = DeviceBounds();
  const UINT keep_size = device.Width == now.Width && device.Height == now.Height ? SWP_NOSIZE : 0;
  SetPosition(device, keep_size);
}

void NativeHandle::Resize(int width, int height) {
  const Rect bounds = Bounds();
  SetPosition(DeviceScale().ToDevice(Rect{bounds.Left, bounds.Top, width, height}), SWP_NOMOVE);
}

Size NativeHandle::ClientSize() const {
  RECT rect{};
  GetClientRect(Hwnd(), &rect);
  return DeviceScale().FromDevice(Size{rect.right, rect.bottom});
}

void NativeHandle::SetClientSize(int width, int height) {
  const Size client = DeviceScale().ToDevice(Size{width, height});
  RECT rect{0, 0, client.Width, client.Height};
  AdjustWindowRectEx(&rect, static_cast<DWORD>(Style()), FALSE, static_cast<DWORD>(ExStyle()));
  SetWindowPos(Hwnd(), nullptr, 0, 0, rect.right - rect.left, rect.bottom - rect.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void NativeHandle::SetBackColour(Colour colour) {
  back_colour_ = colour;
  back_brush_ = std::make_unique<Brush>(colour);
  Invalidate();
}

void NativeHandle::SetTransparentBack(bool transparent) {
  transparent_ = transparent;
  Invalidate();
}

Edge NativeHandle::CurrentEdge() const {
  const LONG_PTR style = Style();
  const LONG_PTR ex_style = ExStyle();
  const bool raised = (ex_style & WS_EX_DLGMODALFRAME) != 0;
  const bool sunken = (ex_style & WS_EX_CLIENTEDGE) != 0;
  if (raised) return sunken ? Edge::RaisedSunken : Edge::Raised;
  if (sunken) return Edge::Sunken;
  if ((ex_style & WS_EX_STATICEDGE) != 0) return Edge::Static;
  if ((style & WS_BORDER) != 0) return Edge::Border;
  return Edge::None;
}

void NativeHandle::SetEdge(Edge edge) {
  LONG_PTR ex_bits = 0;
  switch (edge) {
    case Edge::Sunken: ex_bits = WS_EX_CLIENTEDGE; break;
    case Edge::Static: ex_bits = WS_EX_STATICEDGE; break;
    case Edge::Raised: ex_bits = WS_EX_DLGMODALFRAME; break;
    case Edge::RaisedSunken: ex_bits = WS_EX_DLGMODALFRAME | WS_EX_CLIENTEDGE; break;
    case Edge::None:
    case Edge::Border: break;
  }
  ReplaceStyle(WS_BORDER, edge == Edge::Border ? WS_BORDER : 0);
  ReplaceExStyle(WS_EX_CLIENTEDGE | WS_EX_STATICEDGE | WS_EX_DLGMODALFRAME, ex_bits);
}

void NativeHandle::AddStyle(LONG_PTR bits) { ReplaceStyle(bits, bits); }

// A change of the frame's styles costs the window a new frame, so none is
// made for a style that stays as it is. The low word is the control's own
// (placement, wrapping): it changes what is drawn inside, never the frame,
// and neither does a child's tab stop. A window not made yet takes any
// style as it will be made, except a new frame once its element listens:
// what a frame change reports is the system's to say, so the window is
// made for it.
void NativeHandle::ReplaceStyle(LONG_PTR mask, LONG_PTR bits) {
  const LONG_PTR style = Style();
  const LONG_PTR replaced = (style & ~mask) | bits;
  if (replaced == style) return;
  LONG_PTR frame_bits = 0xFFFF0000;
  if ((style & WS_CHILD) != 0) frame_bits &= ~static_cast<LONG_PTR>(WS_TABSTOP);
  const bool frame_changes = ((replaced ^ style) & frame_bits) != 0;
  if (!made_ && !(frame_changes && events_ != nullptr)) {
    pending_.Request.Style = static_cast<DWORD>(replaced);
    return;
  }
  SetWindowLongPtrW(Hwnd(), GWL_STYLE, replaced);
  if (frame_changes) {
    FrameChanged();
  } else {
    Invalidate();
  }
}

void NativeHandle::ReplaceExStyle(LONG_PTR mask, LONG_PTR bits) {
  const LONG_PTR ex_style = ExStyle();
  const LONG_PTR replaced = (ex_style & ~mask) | bits;
  if (replaced == ex_style) return;
  if (!made_ && events_ == nullptr) {
    pending_.Request.ExStyle = static_cast<DWORD>(replaced);
    return;
  }
  SetWindowLongPtrW(Hwnd(), GWL_EXSTYLE, replaced);
  FrameChanged();
}

void NativeHandle::FrameChanged() {
  SetWindowPos(hwnd_, nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  Invalidate();
}

bool NativeHandle::IsEnabled() const { return (Style() & WS_DISABLED) == 0; }

void NativeHandle::SetEnabled(bool enabled) {
  if (!made_) {
    pending_.Request.Style = (pending_.Request.Style & ~WS_DISABLED) | (enabled ? 0 : WS_DISABLED);
  } else {
    EnableWindow(hwnd_, enabled ? TRUE : FALSE);
  }
}

void NativeHandle::SetCursor(int cursor_id) {
  cursor_ = cursor_id != 0 ? LoadCursorW(nullptr, MAKEINTRESOURCEW(cursor_id)) : nullptr;
}

void NativeHandle::CaptureMouse() { SetCapture(Hwnd()); }
void NativeHandle::ReleaseMouse() { ReleaseCapture(); }

void NativeHandle::SetFont(const FontSpec& font) {
  LOGFONTW log{};
  log.lfHeight = -DeviceScale().FontToDevice(font.PixelHeight);
  log.lfWeight = font.Weight;
  log.lfItalic = font.Italic ? TRUE : FALSE;
  log.lfUnderline = font.Underline ? TRUE : FALSE;
  log.lfStrikeOut = font.StrikeOut ? TRUE : FALSE;
  // Every text of the program is Windows-1251, so "the default character
  // set" is the Cyrillic one, whatever the user's own code page would make
  // of it: otherwise a Western system picks a face without Cyrillic letters.
  log.lfCharSet = font.Charset == DEFAULT_CHARSET ? RUSSIAN_CHARSET : font.Charset;
  const std::wstring face = Widen(font.FaceName);
  wcsncpy(log.lfFaceName, face.c_str(), LF_FACESIZE - 1);
  // Taken before the old one is let go, so that a font set again is not
  // deleted and made anew in between.
  HFONT shared = AcquireSharedFont(log);
  // A window not made yet is given its font as it is made.
  if (made_) SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(shared), TRUE);
  if (font_ != nullptr) ReleaseSharedFont(font_);
  font_ = shared;
  font_spec_ = font;
  Invalidate();
}

HFONT NativeHandle::DrawnFont() const {
  return font_ != nullptr ? font_ : static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
}

void NativeHandle::SetTextPlacement(Justification placement, bool wraps) {
  placement_ = placement;
  wraps_ = wraps;
  Invalidate();
}

// Without a window yet, the screen's device context measures alike: the
// font is chosen into it either way.
Size NativeHandle::MeasureText(std::string_view text) const {
  HDC dc = GetDC(hwnd_);
  const int width = LinearWidth(dc, DrawnFont(), Widen(text));
  HGDIOBJ previous = SelectObject(dc, DrawnFont());
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, previous);
  ReleaseDC(hwnd_, dc);
  return {DeviceScale().ExtentFromDevice(width), DeviceScale().ExtentFromDevice(metrics.tmHeight)};
}

std::string NativeHandle::Text() const {
  if (!made_) return pending_.Text;
  std::wstring wide(static_cast<std::size_t>(GetWindowTextLengthW(hwnd_)) + 1, L'\0');
  wide.resize(static_cast<std::size_t>(GetWindowTextW(hwnd_, wide.data(), static_cast<int>(wide.size()))));
  return Narrow(wide);
}
void NativeHandle::SetText(std::string_view text) {
  if (!made_) {
    pending_.Text = text;
  } else {
    setting_text_ = true;
    SetWindowTextW(hwnd_, Widen(text).c_str());
    setting_text_ = false;
  }
  if (hooks_.TextSet != nullptr) hooks_.TextSet(*this);
}

bool NativeHandle::IsTabStop() const { return (Style() & WS_TABSTOP) != 0; }

void NativeHandle::SetTabStop(bool tab_stop) { ReplaceStyle(WS_TABSTOP, tab_stop ? WS_TABSTOP : 0); }

void NativeHandle::Focus() { SetFocus(Hwnd()); }
bool NativeHandle::HasFocus() const { return hwnd_ != nullptr && GetFocus() == hwnd_; }

bool NativeHandle::IsVisible() const { return (Style() & WS_VISIBLE) != 0; }

// A top-level window is made as it is first shown, a child as it is shown
// under a parent that exists; any other child waits for its parent.
//
// A child not made yet reports the show as the system does, before it is
// visible. Should the handler make the window, it is shown without a
// second report.
void NativeHandle::SetVisible(bool visible) {
  if (made_ || (!IsChild() && visible)) {
    ShowWindow(Hwnd(), visible ? hooks_.ShowCommand : SW_HIDE);
    return;
  }
  if (IsVisible() == visible) return;
  if (events_ != nullptr) {
    if (visible) {
      events_->OnShown();
    } else {
      events_->OnHidden();
    }
  }
  if (made_) {
    WindowEvents* events = std::exchange(events_, nullptr);
    ShowWindow(hwnd_, visible ? hooks_.ShowCommand : SW_HIDE);
    events_ = events;
    return;
  }
  pending_.Request.Style ^= WS_VISIBLE;
  if (visible && !ParentPending()) Realise();
}

// A top-level window is made above the others; a child not made yet moves
// to the top of the siblings not made yet.
void NativeHandle::BringToTop() {
  if (made_ || (IsChild() && !ParentPending())) {
    SetWindowPos(Hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  } else if (IsChild()) {
    LeaveParent();
    next_waiting_ = pending_.Request.Parent->first_waiting_;
    pending_.Request.Parent->first_waiting_ = this;
  }
}

// A hidden window is drawn whole when it is shown.
void NativeHandle::Invalidate() {
  if (IsWindowVisible(hwnd_) != FALSE) InvalidateRect(hwnd_, nullptr, TRUE);
}

}  // namespace platform::win32
