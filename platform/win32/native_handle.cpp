#include "platform/win32/native_handle.h"

#include <cwchar>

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

NativeHandle::NativeHandle(HWND hwnd, const KindHooks& hooks) : hwnd_(hwnd), hooks_(hooks) {
  Register();
  if (hooks_.Attached != nullptr) hooks_.Attached(*this);
  back_brush_ = std::make_unique<Brush>(back_colour_);
  auto font = reinterpret_cast<HFONT>(SendMessageW(hwnd_, WM_GETFONT, 0, 0));
  font_spec_ = DescribeFont(font != nullptr ? font : static_cast<HFONT>(GetStockObject(SYSTEM_FONT)));
}

NativeHandle::~NativeHandle() {
  if (hwnd_ != nullptr) {
    Unregister();
    DestroyWindow(hwnd_);
  }
  if (font_ != nullptr) ReleaseSharedFont(font_);
}

Rect NativeHandle::DeviceBounds() const {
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
  SetWindowPos(hwnd_, nullptr, device.Left, device.Top, device.Width, device.Height,
               keep_size | SWP_NOZORDER | SWP_NOACTIVATE);
}

void NativeHandle::Resize(int width, int height) {
  const Rect bounds = Bounds();
  const Rect device = DeviceScale().ToDevice(Rect{bounds.Left, bounds.Top, width, height});
  SetWindowPos(hwnd_, nullptr, 0, 0, device.Width, device.Height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

Size NativeHandle::ClientSize() const {
  RECT rect{};
  GetClientRect(hwnd_, &rect);
  return DeviceScale().FromDevice(Size{rect.right, rect.bottom});
}

void NativeHandle::SetClientSize(int width, int height) {
  const Size client = DeviceScale().ToDevice(Size{width, height});
  RECT rect{0, 0, client.Width, client.Height};
  AdjustWindowRectEx(&rect, static_cast<DWORD>(GetWindowLongPtrW(hwnd_, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongPtrW(hwnd_, GWL_EXSTYLE)));
  SetWindowPos(hwnd_, nullptr, 0, 0, rect.right - rect.left, rect.bottom - rect.top,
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
  const LONG_PTR style = GetWindowLongPtrW(hwnd_, GWL_STYLE);
  const LONG_PTR ex_style = GetWindowLongPtrW(hwnd_, GWL_EXSTYLE);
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
// and neither does a child's tab stop.
void NativeHandle::ReplaceStyle(LONG_PTR mask, LONG_PTR bits) {
  const LONG_PTR style = GetWindowLongPtrW(hwnd_, GWL_STYLE);
  const LONG_PTR replaced = (style & ~mask) | bits;
  if (replaced == style) return;
  SetWindowLongPtrW(hwnd_, GWL_STYLE, replaced);
  LONG_PTR frame_bits = 0xFFFF0000;
  if ((style & WS_CHILD) != 0) frame_bits &= ~static_cast<LONG_PTR>(WS_TABSTOP);
  if (((replaced ^ style) & frame_bits) != 0) {
    FrameChanged();
  } else {
    Invalidate();
  }
}

void NativeHandle::ReplaceExStyle(LONG_PTR mask, LONG_PTR bits) {
  const LONG_PTR ex_style = GetWindowLongPtrW(hwnd_, GWL_EXSTYLE);
  if (((ex_style & ~mask) | bits) == ex_style) return;
  SetWindowLongPtrW(hwnd_, GWL_EXSTYLE, (ex_style & ~mask) | bits);
  FrameChanged();
}

void NativeHandle::FrameChanged() {
  SetWindowPos(hwnd_, nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  Invalidate();
}

bool NativeHandle::IsEnabled() const { return IsWindowEnabled(hwnd_) != FALSE; }
void NativeHandle::SetEnabled(bool enabled) { EnableWindow(hwnd_, enabled ? TRUE : FALSE); }

void NativeHandle::SetCursor(int cursor_id) {
  cursor_ = cursor_id != 0 ? LoadCursorW(nullptr, MAKEINTRESOURCEW(cursor_id)) : nullptr;
}

void NativeHandle::CaptureMouse() { SetCapture(hwnd_); }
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
  SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(shared), TRUE);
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
  std::wstring wide(static_cast<std::size_t>(GetWindowTextLengthW(hwnd_)) + 1, L'\0');
  wide.resize(static_cast<std::size_t>(GetWindowTextW(hwnd_, wide.data(), static_cast<int>(wide.size()))));
  return Narrow(wide);
}
void NativeHandle::SetText(std::string_view text) {
  setting_text_ = true;
  SetWindowTextW(hwnd_, Widen(text).c_str());
  setting_text_ = false;
  if (hooks_.TextSet != nullptr) hooks_.TextSet(*this);
}

int NativeHandle::SelectionStart() const {
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(hwnd_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return static_cast<int>(start);
}

void NativeHandle::SetSelection(int start, int end) {
  SendMessageW(hwnd_, EM_SETSEL, static_cast<WPARAM>(start), static_cast<LPARAM>(end));
}

bool NativeHandle::IsTabStop() const { return (GetWindowLongPtrW(hwnd_, GWL_STYLE) & WS_TABSTOP) != 0; }

void NativeHandle::SetTabStop(bool tab_stop) { ReplaceStyle(WS_TABSTOP, tab_stop ? WS_TABSTOP : 0); }

void NativeHandle::Focus() { SetFocus(hwnd_); }
bool NativeHandle::HasFocus() const { return GetFocus() == hwnd_; }

bool NativeHandle::IsVisible() const { return (GetWindowLongPtrW(hwnd_, GWL_STYLE) & WS_VISIBLE) != 0; }
void NativeHandle::SetVisible(bool visible) { ShowWindow(hwnd_, visible ? hooks_.ShowCommand : SW_HIDE); }

void NativeHandle::BringToTop() {
  SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// A hidden window is drawn whole when it is shown.
void NativeHandle::Invalidate() {
  if (IsWindowVisible(hwnd_) != FALSE) InvalidateRect(hwnd_, nullptr, TRUE);
}

}  // namespace platform::win32
