#include "platform/win32/native_handle.h"

#include <cwchar>
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/shared/text_lines.h"
#include "platform/win32/device_scale.h"
#include "platform/win32/failure_relay.h"
#include "platform/win32/fault_frame.h"
#include "platform/win32/linear_text.h"
#include "platform/win32/program_stop.h"
#include "platform/win32/shared_font.h"
#include "platform/win32/surface.h"
#include "platform/win32/text_encoding.h"

namespace platform::win32 {

namespace {

// Posted to the application window: hand the activation on to the main window.
constexpr UINT kForwardActivation = WM_APP + 1;

// The handle behind each window of ours, looked up for every message. Kept
// in the process rather than as a window property, which the system keeps
// outside it and would be asked for at every message. A form has a few
// dozen windows: a list searched in order is enough.
std::vector<std::pair<HWND, NativeHandle*>>& Handles() {
  static std::vector<std::pair<HWND, NativeHandle*>> handles;
  return handles;
}

NativeHandle* Lookup(HWND hwnd) {
  for (const auto& [window, handle] : Handles()) {
    if (window == hwnd) return handle;
  }
  return nullptr;
}

void Forget(HWND hwnd) {
  auto& handles = Handles();
  const auto is_gone = [hwnd](const auto& entry) { return entry.first == hwnd; };
  handles.erase(std::remove_if(handles.begin(), handles.end(), is_gone), handles.end());
}

// What a user, another program or the system could do to the program
// through a window: type, click, press, close, change a text.
bool IsAction(UINT message, WPARAM wparam) {
  if (message >= WM_KEYFIRST && message <= WM_KEYLAST) return true;
  if (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) return true;
  switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_CONTEXTMENU:
    case WM_SETTEXT:
    case WM_PASTE:
    case WM_CUT:
    case WM_CLEAR:
    case WM_UNDO:
    case EM_REPLACESEL:
    case EM_UNDO:
    case BM_CLICK:
    case BM_SETSTATE:
      return true;
    case WM_SYSCOMMAND: return (wparam & 0xFFF0) != SC_CLOSE;
    default: return false;
  }
}

bool IsStandardControl(Kind kind) { return kind == Kind::Edit || kind == Kind::Button || kind == Kind::Label; }
bool IsTopLevel(Kind kind) { return kind == Kind::Application || kind == Kind::Form; }

Modifiers HeldModifiers() {
  return {GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0, GetKeyState(VK_MENU) < 0};
}

// 0 left alone, 1 right alone, 2 middle alone, 255 anything else.
int ButtonState(WPARAM keys) {
  switch (keys & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) {
    case MK_LBUTTON: return 0;
    case MK_RBUTTON: return 1;
    case MK_MBUTTON: return 2;
    default: return 255;
  }
}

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

NativeHandle::NativeHandle(Kind kind, HWND hwnd) : kind_(kind), hwnd_(hwnd) {
  Handles().emplace_back(hwnd_, this);
  if (IsStandardControl(kind_)) {
    original_procedure_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&NativeHandle::Procedure)));
  }
  back_brush_ = std::make_unique<Brush>(back_colour_);
  auto font = reinterpret_cast<HFONT>(SendMessageW(hwnd_, WM_GETFONT, 0, 0));
  font_spec_ = DescribeFont(font != nullptr ? font : static_cast<HFONT>(GetStockObject(SYSTEM_FONT)));
}

NativeHandle::~NativeHandle() {
  if (hwnd_ != nullptr) {
    if (original_procedure_ != nullptr) {
      SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original_procedure_));
    }
    Forget(hwnd_);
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

void NativeHandle::SetTextPlacement(Justification placement, bool wraps) {
  placement_ = placement;
  wraps_ = wraps;
  Invalidate();
}

// A label's text as the static control would draw it, but with the
// advances of linear_text.h, which the label was measured with.
void NativeHandle::DrawOwnText(HDC dc, const RECT& area) const {
  if (!transparent_) ::FillRect(dc, &area, back_brush_->Get());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, IsEnabled() ? ToColorRef(font_spec_.TextColour) : GetSysColor(COLOR_GRAYTEXT));
  HFONT font = DrawnFont();
  const int width = area.right - area.left;
  const auto measure = [dc, font](const std::string& line) { return LinearWidth(dc, font, Widen(line)); };
  const std::string text = Text();
  const std::vector<std::string> lines = wraps_ ? BreakAtBlanks(text, width, measure) : std::vector<std::string>{text};
  HGDIOBJ previous = SelectObject(dc, font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, previous);
  int top = area.top;
  for (const std::string& line : lines) {
    const int line_width = measure(line);
    int left = area.left;
    if (placement_ == Justification::Right) left = area.right - line_width;
    if (placement_ == Justification::Centre) left = area.left + (width - line_width) / 2;
    DrawLinear(dc, font, Widen(line), left, top, area);
    top += metrics.tmHeight;
  }
}

std::string NativeHandle::Text() const {
  std::wstring wide(static_cast<std::size_t>(GetWindowTextLengthW(hwnd_)) + 1, L'\0');
  wide.resize(static_cast<std::size_t>(GetWindowTextW(hwnd_, wide.data(), static_cast<int>(wide.size()))));
  return Narrow(wide);
}

void NativeHandle::SetText(std::string_view text) {
  // The control's own change notice is not trusted to come exactly once;
  // a text set by the program is reported here instead.
  setting_text_ = true;
  SetWindowTextW(hwnd_, Widen(text).c_str());
  setting_text_ = false;
  if (kind_ == Kind::Edit && events_ != nullptr) events_->OnTextChanged();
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

void NativeHandle::SetVisible(bool visible) {
  // The application window only carries the taskbar entry: showing it must
  // not take the activation from the main window.
  const int shown = kind_ == Kind::Application ? SW_SHOWNOACTIVATE : SW_SHOW;
  ShowWindow(hwnd_, visible ? shown : SW_HIDE);
}

void NativeHandle::BringToTop() {
  SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// A hidden window is drawn whole when it is shown.
void NativeHandle::Invalidate() {
  if (IsWindowVisible(hwnd_) != FALSE) InvalidateRect(hwnd_, nullptr, TRUE);
}

LRESULT CALLBACK NativeHandle::Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  NativeHandle* handle = Lookup(hwnd);
  if (handle == nullptr) return DefWindowProcW(hwnd, message, wparam, lparam);
  if (ProgramStopped()) return handle->WhileStopped(message, wparam, lparam);
  // A fault in a system library called from here comes to the fault
  // capture before the system's own frames below this one could drop it.
  FaultHandlerFrame fault_frame(WindowFaultHandler());
  try {
    return handle->Handle(message, wparam, lparam);
  } catch (...) {
    AnswerEscapedFailure();
    return 0;
  }
}

// Stopped for a failure report: the window is drawn as it was and answers
// the system's questions, but no action reaches the program, and a close
// request or the end of the session ends it with exit code 1.
LRESULT NativeHandle::WhileStopped(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CLOSE:
    case WM_SYSCOMMAND:
      if (message == WM_CLOSE || (wparam & 0xFFF0) == SC_CLOSE) EndStoppedProgram();
      break;
    case WM_QUERYENDSESSION: return TRUE;
    case WM_ENDSESSION:
      if (wparam != FALSE) EndStoppedProgram();
      return 0;
    // Drawing only; a picture is drawn by its element, from what it holds.
    case WM_PAINT:
    case WM_ERASEBKGND:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: return Handle(message, wparam, lparam);
    default: break;
  }
  if (IsAction(message, wparam)) return 0;
  return Default(message, wparam, lparam);
}

LRESULT NativeHandle::Default(UINT message, WPARAM wparam, LPARAM lparam) {
  return original_procedure_ != nullptr ? CallWindowProcW(original_procedure_, hwnd_, message, wparam, lparam)
                                        : DefWindowProcW(hwnd_, message, wparam, lparam);
}

LRESULT NativeHandle::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: return OnKeyDown(message, wparam, lparam);
    case WM_KEYUP:
    case WM_SYSKEYUP: return OnKeyUp(message, wparam, lparam);
    case WM_CHAR:
    case WM_SYSCHAR: return OnChar(message, wparam, lparam);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK: return OnMouseButton(message, wparam, lparam);
    case WM_MOUSEMOVE: return OnMouseMove(wparam, lparam);
    case WM_MOUSELEAVE: return OnMouseLeave(wparam, lparam);
    case WM_MOUSEWHEEL: return OnMouseWheel(wparam, lparam);
    case WM_SETCURSOR: return OnSetCursor(wparam, lparam);
    case WM_SETFOCUS:
    case WM_KILLFOCUS: return OnFocus(message, wparam, lparam);
    case WM_WINDOWPOSCHANGING: return OnWindowPosChanging(wparam, lparam);
    case WM_MOVE: return OnMove(wparam, lparam);
    case WM_SIZE: return OnSize(wparam, lparam);
    case WM_SHOWWINDOW: return OnShowWindow(wparam, lparam);
    case WM_NCDESTROY: return OnNcDestroy(wparam, lparam);
    case WM_ERASEBKGND:
      if (!IsStandardControl(kind_)) return OnEraseBackground(wparam);
      break;
    case WM_PAINT:
      if (kind_ == Kind::Picture) return OnPaint();
      break;
    case WM_COMMAND: return OnCommand(wparam, lparam);
    case WM_DRAWITEM: return OnDrawItem(wparam, lparam);
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: return OnControlColour(wparam, lparam);
    case WM_ACTIVATE:
      if (IsTopLevel(kind_)) return OnActivate(wparam, lparam);
      break;
    case kForwardActivation:
      if (kind_ == Kind::Application) return OnForwardActivation();
      break;
    case WM_CLOSE:
      if (IsTopLevel(kind_)) return OnClose();
      break;
    case WM_QUERYENDSESSION: return OnQueryEndSession();
    case WM_ENDSESSION: return OnEndSession(wparam);
    default: break;
  }
  return Default(message, wparam, lparam);
}

LRESULT NativeHandle::OnKeyDown(UINT message, WPARAM wparam, LPARAM lparam) {
  if (events_ == nullptr || !events_->OnKeyDown(static_cast<int>(wparam), HeldModifiers())) {
    return Default(message, wparam, lparam);
  }
  // The character that the consumed key produced is already queued.
  MSG produced;
  if (PeekMessageW(&produced, hwnd_, WM_CHAR, WM_CHAR, PM_REMOVE) == FALSE) {
    PeekMessageW(&produced, hwnd_, WM_SYSCHAR, WM_SYSCHAR, PM_REMOVE);
  }
  return 0;
}

LRESULT NativeHandle::OnKeyUp(UINT message, WPARAM wparam, LPARAM lparam) {
  if (events_ != nullptr && events_->OnKeyUp(static_cast<int>(wparam), HeldModifiers())) return 0;
  return Default(message, wparam, lparam);
}

LRESULT NativeHandle::OnChar(UINT message, WPARAM wparam, LPARAM lparam) {
  const wchar_t typed = static_cast<wchar_t>(wparam);
  if (events_ != nullptr && events_->OnKeyChar(Narrow(std::wstring_view(&typed, 1)).front())) return 0;
  return Default(message, wparam, lparam);
}

LRESULT NativeHandle::OnMouseButton(UINT message, WPARAM wparam, LPARAM lparam) {
  previous_mouse_keys_ = wparam;
  if (events_ != nullptr) {
    switch (message) {
      case WM_LBUTTONDOWN: events_->OnMousePress(MouseButton::Left); break;
      case WM_RBUTTONDOWN: events_->OnMousePress(MouseButton::Right); break;
      case WM_MBUTTONDOWN: events_->OnMousePress(MouseButton::Middle); break;
      case WM_LBUTTONUP: events_->OnMouseRelease(MouseButton::Left); break;
      case WM_RBUTTONUP: events_->OnMouseRelease(MouseButton::Right); break;
      case WM_MBUTTONUP: events_->OnMouseRelease(MouseButton::Middle); break;
      case WM_LBUTTONDBLCLK: events_->OnMouseDoubleClick(MouseButton::Left); break;
      case WM_RBUTTONDBLCLK: events_->OnMouseDoubleClick(MouseButton::Right); break;
      default: events_->OnMouseDoubleClick(MouseButton::Middle); break;
    }
    // A picture has no control of its own to report its clicks.
    if (message == WM_LBUTTONUP && kind_ == Kind::Picture) events_->OnClicked();
  }
  return Default(message, wparam, lparam);
}

LRESULT NativeHandle::OnMouseMove(WPARAM wparam, LPARAM lparam) {
  if (events_ != nullptr) {
    if (watch_hover_ && !mouse_inside_) {
      TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, hwnd_, 0};
      TrackMouseEvent(&track);
      mouse_inside_ = true;
      events_->OnMouseEnter();
    }
    events_->OnMouseMove(ButtonState(previous_mouse_keys_));
  }
  previous_mouse_keys_ = wparam;
  return Default(WM_MOUSEMOVE, wparam, lparam);
}

LRESULT NativeHandle::OnMouseLeave(WPARAM wparam, LPARAM lparam) {
  mouse_inside_ = false;
  if (events_ != nullptr) events_->OnMouseLeave();
  return Default(WM_MOUSELEAVE, wparam, lparam);
}

LRESULT NativeHandle::OnMouseWheel(WPARAM wparam, LPARAM lparam) {
  if (events_ != nullptr) events_->OnMouseWheel(static_cast<LONG>(wparam) / 65536);
  return Default(WM_MOUSEWHEEL, wparam, lparam);
}

LRESULT NativeHandle::OnSetCursor(WPARAM wparam, LPARAM lparam) {
  if (cursor_ != nullptr && LOWORD(lparam) == HTCLIENT) {
    ::SetCursor(cursor_);
    return TRUE;
  }
  return Default(WM_SETCURSOR, wparam, lparam);
}

LRESULT NativeHandle::OnFocus(UINT message, WPARAM wparam, LPARAM lparam) {
  const LRESULT result = Default(message, wparam, lparam);
  if (events_ != nullptr) {
    if (message == WM_SETFOCUS) {
      events_->OnFocusGained();
    } else {
      events_->OnFocusLost();
    }
  }
  return result;
}

LRESULT NativeHandle::OnWindowPosChanging(WPARAM wparam, LPARAM lparam) {
  auto& position = *reinterpret_cast<WINDOWPOS*>(lparam);
  if (events_ != nullptr && (position.flags & SWP_NOSIZE) == 0) {
    const Size asked = DeviceScale().FromDevice(Size{position.cx, position.cy});
    Size proposed = asked;
    events_->OnResizing(proposed);
    if (proposed != asked) {
      const Size device = DeviceScale().ToDevice(proposed);
      position.cx = device.Width;
      position.cy = device.Height;
    }
  }
  return Default(WM_WINDOWPOSCHANGING, wparam, lparam);
}

LRESULT NativeHandle::OnMove(WPARAM wparam, LPARAM lparam) {
  const LRESULT result = Default(WM_MOVE, wparam, lparam);
  if (events_ != nullptr) events_->OnMoved();
  return result;
}

LRESULT NativeHandle::OnSize(WPARAM wparam, LPARAM lparam) {
  const LRESULT result = Default(WM_SIZE, wparam, lparam);
  if (events_ != nullptr) events_->OnResized();
  return result;
}

LRESULT NativeHandle::OnShowWindow(WPARAM wparam, LPARAM lparam) {
  const LRESULT result = Default(WM_SHOWWINDOW, wparam, lparam);
  if (events_ != nullptr) {
    if (wparam != FALSE) {
      events_->OnShown();
    } else {
      events_->OnHidden();
    }
  }
  return result;
}

LRESULT NativeHandle::OnNcDestroy(WPARAM wparam, LPARAM lparam) {
  const LRESULT result = Default(WM_NCDESTROY, wparam, lparam);
  Forget(hwnd_);
  hwnd_ = nullptr;
  if (events_ != nullptr) events_->OnGone();
  return result;
}

LRESULT NativeHandle::OnEraseBackground(WPARAM wparam) {
  // A picture paints every pixel itself.
  if (kind_ != Kind::Picture && !transparent_) {
    RECT client{};
    GetClientRect(hwnd_, &client);
    FillRect(reinterpret_cast<HDC>(wparam), &client, back_brush_->Get());
  }
  return 1;
}

LRESULT NativeHandle::OnPaint() {
  PAINTSTRUCT paint{};
  HDC dc = BeginPaint(hwnd_, &paint);
  struct EndPaintOnExit {
    HWND hwnd;
    PAINTSTRUCT& paint;
    ~EndPaintOnExit() { EndPaint(hwnd, &paint); }
  } end_paint{hwnd_, paint};
  DcSurface surface(dc);
  if (events_ != nullptr) {
    events_->OnPaint(surface);
  } else {
    const Size client = ClientSize();
    surface.FillRect({0, 0, client.Width, client.Height}, back_colour_);
  }
  return 0;
}

LRESULT NativeHandle::OnCommand(WPARAM wparam, LPARAM lparam) {
  if (NativeHandle* child = lparam != 0 ? Lookup(reinterpret_cast<HWND>(lparam)) : nullptr) {
    child->Notified(HIWORD(wparam));
    return 0;
  }
  return Default(WM_COMMAND, wparam, lparam);
}

LRESULT NativeHandle::OnDrawItem(WPARAM wparam, LPARAM lparam) {
  const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
  if (NativeHandle* child = Lookup(item.hwndItem); child != nullptr && child->kind_ == Kind::Label) {
    child->DrawOwnText(item.hDC, item.rcItem);
    return TRUE;
  }
  return Default(WM_DRAWITEM, wparam, lparam);
}

void NativeHandle::Notified(WORD code) {
  if (events_ == nullptr) return;
  const bool changed = kind_ == Kind::Edit && code == EN_CHANGE && !setting_text_;
  const bool clicked = (kind_ == Kind::Button && code == BN_CLICKED) || (kind_ == Kind::Label && code == STN_CLICKED);
  if (changed) events_->OnTextChanged();
  if (clicked) events_->OnClicked();
}

LRESULT NativeHandle::OnControlColour(WPARAM wparam, LPARAM lparam) {
  if (NativeHandle* child = Lookup(reinterpret_cast<HWND>(lparam))) {
    return reinterpret_cast<LRESULT>(child->ControlColour(reinterpret_cast<HDC>(wparam)));
  }
  return DefWindowProcW(hwnd_, WM_CTLCOLORSTATIC, wparam, lparam);
}

HBRUSH NativeHandle::ControlColour(HDC dc) {
  SetTextColor(dc, ToColorRef(font_spec_.TextColour));
  if (transparent_) {
    SetBkMode(dc, TRANSPARENT);
    return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
  }
  SetBkColor(dc, ToColorRef(back_colour_));
  return back_brush_->Get();
}

LRESULT NativeHandle::OnActivate(WPARAM wparam, LPARAM lparam) {
  if (kind_ == Kind::Application) {
    if (LOWORD(wparam) != WA_INACTIVE) PostMessageW(hwnd_, kForwardActivation, 0, 0);
    return Default(WM_ACTIVATE, wparam, lparam);
  }
  if (events_ == nullptr) return Default(WM_ACTIVATE, wparam, lparam);
  // The element places the focus itself; the default would put it on the
  // main window.
  if (LOWORD(wparam) == WA_INACTIVE) {
    events_->OnDeactivated();
  } else if (HIWORD(wparam) == 0) {
    events_->OnActivated();
  }
  return 0;
}

LRESULT NativeHandle::OnForwardActivation() {
  if (owned_main_ == nullptr) return 0;
  HWND target = GetLastActivePopup(owned_main_);
  if (IsWindowVisible(target) && IsWindowEnabled(target)) SetActiveWindow(target);
  return 0;
}

LRESULT NativeHandle::OnClose() {
  if (kind_ == Kind::Application) {
    if (owned_main_ != nullptr) PostMessageW(owned_main_, WM_CLOSE, 0, 0);
    return 0;
  }
  if (events_ == nullptr || events_->OnCloseRequested()) {
    ShowWindow(hwnd_, SW_HIDE);
    PostQuitMessage(0);
  }
  return 0;
}

LRESULT NativeHandle::OnQueryEndSession() {
  return events_ == nullptr || events_->OnSessionEnding() ? TRUE : FALSE;
}

LRESULT NativeHandle::OnEndSession(WPARAM wparam) {
  if (wparam != FALSE && events_ != nullptr) events_->OnSessionEnded();
  return 0;
}

}  // namespace platform::win32
