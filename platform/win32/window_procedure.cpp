/*
 * Carries each message of the program's windows and subclassed controls to the NativeHandle behind
 * the window. Procedure looks the handle up, and Handle offers the message to the hooks of the
 * window's kind and then to the On methods, which report to the element through events_ and mostly
 * go on to Default. What the system asks a parent about a control is turned back to that control's
 * own handle. Once the program has stopped, WhileStopped stands in front and lets only drawing
 * through to Handle. Without an element, events_ is null and nothing is reported.
 */
#include "platform/win32/native_handle.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/shared/failure_relay.h"
#include "platform/win32/fault_frame.h"
#include "platform/win32/program_stop.h"
#include "platform/win32/text_encoding.h"

namespace platform::win32 {

namespace {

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

// Does nothing for a window that is not listed, so a handle may be unregistered after OnNcDestroy
// has already removed it.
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
    // The system uses the low four bits itself, so they are masked off before comparing. Closing
    // is left out because WhileStopped treats it separately.
    case WM_SYSCOMMAND: return (wparam & 0xFFF0) != SC_CLOSE;
    default: return false;
  }
}

Modifiers HeldModifiers() {
  // A negative state means the key is down. GetKeyState answers for the moment of the message
  // being handled, not for the keyboard as it is now.
  return {GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0, GetKeyState(VK_MENU) < 0};
}

// 0 left alone, 1 right alone, 2 middle alone, 255 anything else.
int ButtonState(WPARAM keys) {
  // The mask drops the Shift and Ctrl bits. Left and right together give 1 | 2 = 3, which matches
  // no case and so becomes 255, as does no button at all.
  switch (keys & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) {
    case MK_LBUTTON: return 0;
    case MK_RBUTTON: return 1;
    case MK_MBUTTON: return 2;
    default: return 255;
  }
}

}  // namespace

// Until the window is listed, Procedure gives its messages to DefWindowProcW; a control must
// therefore be listed before it is subclassed, or it would miss its own procedure.
void NativeHandle::Register() { Handles().emplace_back(hwnd_, this); }

void NativeHandle::Unregister() {
  if (original_procedure_ != nullptr) {
    // The control gets its own procedure back before the entry goes, so that later messages still
    // reach it rather than DefWindowProcW.
    SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original_procedure_));
  }
  Forget(hwnd_);
}

void NativeHandle::SubclassControl() {
  // The call returns the procedure it replaces, which Default needs for everything not answered
  // here. Subclass a control once only: a second time would store Procedure as its own original,
  // and Default would call itself without end.
  original_procedure_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&NativeHandle::Procedure)));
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
    // An exception must not travel on through the system's frames that called this procedure, so
    // it is handed over here and the message is answered with 0.
    AnswerOrKeep(std::current_exception());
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
      // Other system commands, such as moving or sizing, leave the switch and are dropped by
      // IsAction below.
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
  // A subclassed control falls back on the procedure of its own class; a window of our own classes
  // has no earlier one.
  return original_procedure_ != nullptr ? CallWindowProcW(original_procedure_, hwnd_, message, wparam, lparam)
                                        : DefWindowProcW(hwnd_, message, wparam, lparam);
}

LRESULT NativeHandle::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  if (hooks_.Message != nullptr) {
    // An answer of 0 still counts as an answer, since the test is whether the optional holds a
    // value. The kind's hook can thus keep a message from everything below.
    if (const std::optional<LRESULT> answered = hooks_.Message(*this, message, wparam, lparam)) return *answered;
  }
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
    case WM_COMMAND: return OnCommand(wparam, lparam);
    case WM_DRAWITEM: return OnDrawItem(wparam, lparam);
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: return OnControlColour(wparam, lparam);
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
  // With Alt held the character comes as WM_SYSCHAR, so that is looked for only when no WM_CHAR is
  // waiting. Left in the queue, the character would still reach OnChar and the control.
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
  // One UTF-16 unit gives at least one byte, "?" if nothing fits, so there is a first character to
  // take.
  if (events_ != nullptr && events_->OnKeyChar(Narrow(std::wstring_view(&typed, 1)).front())) return 0;
  return Default(message, wparam, lparam);
}

LRESULT NativeHandle::OnMouseButton(UINT message, WPARAM wparam, LPARAM lparam) {
  // Kept for the next move: a left press carries MK_LBUTTON, so the move after it reports 0, and
  // the move after the release reports 255 if no other button is held.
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
    // The kind's hook runs after the element has heard of the button, and before the control's own
    // handling in Default.
    if (hooks_.MouseButtonReported != nullptr) hooks_.MouseButtonReported(*this, message);
  }
  return Default(message, wparam, lparam);
}

LRESULT NativeHandle::OnMouseMove(WPARAM wparam, LPARAM lparam) {
  if (events_ != nullptr) {
    if (watch_hover_ && !mouse_inside_) {
      // One request yields one WM_MOUSELEAVE. OnMouseLeave clears mouse_inside_, so the next move
      // inside asks again and reports a new entry.
      TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, hwnd_, 0};
      TrackMouseEvent(&track);
      mouse_inside_ = true;
      events_->OnMouseEnter();
    }
    // Reports the keys of the previous mouse message; this message's own are stored only
    // afterwards.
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
  // The distance is the signed high word: 0x00780000 is 7864320, and divided by 65536 gives 120,
  // one notch forward.
  if (events_ != nullptr) events_->OnMouseWheel(static_cast<LONG>(wparam) / 65536);
  return Default(WM_MOUSEWHEEL, wparam, lparam);
}

LRESULT NativeHandle::OnSetCursor(WPARAM wparam, LPARAM lparam) {
  // Only over the client area; on the frame the default still shows the sizing arrows.
  if (cursor_ != nullptr && LOWORD(lparam) == HTCLIENT) {
    ::SetCursor(cursor_);
    return TRUE;
  }
  return Default(WM_SETCURSOR, wparam, lparam);
}

LRESULT NativeHandle::OnFocus(UINT message, WPARAM wparam, LPARAM lparam) {
  // The default goes first, so the control has finished its own focus change before the element
  // reacts to it.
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
  // With SWP_NOSIZE the size fields mean nothing and must not be proposed. Otherwise the corrected
  // size is written back before the system applies it, so the window goes straight to that size.
  if (events_ != nullptr && (position.flags & SWP_NOSIZE) == 0) {
    const Size device = ProposeSize(Size{position.cx, position.cy});
    position.cx = device.Width;
    position.cy = device.Height;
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
  // The system may give the same HWND value to a later window, and an entry left behind would
  // bring that window's messages here. The default has to run before hwnd_ is cleared, and the
  // element hears last, when the handle no longer has a window.
  Forget(hwnd_);
  hwnd_ = nullptr;
  if (events_ != nullptr) events_->OnGone();
  return result;
}

LRESULT NativeHandle::OnCommand(WPARAM wparam, LPARAM lparam) {
  // lparam is zero for menu and accelerator commands, which go to the default. For a control of
  // ours the high word is its notification code, and the message counts as answered even if its
  // kind has no hook for it.
  if (NativeHandle* child = lparam != 0 ? Lookup(reinterpret_cast<HWND>(lparam)) : nullptr) {
    if (child->hooks_.Notified != nullptr) child->hooks_.Notified(*child, HIWORD(wparam));
    return 0;
  }
  return Default(WM_COMMAND, wparam, lparam);
}

LRESULT NativeHandle::OnDrawItem(WPARAM wparam, LPARAM lparam) {
  const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
  NativeHandle* child = Lookup(item.hwndItem);
  // The parent receives the request, but the control's kind draws; a hook that returns false
  // leaves the drawing to the default.
  if (child != nullptr && child->hooks_.DrawItem != nullptr && child->hooks_.DrawItem(*child, item.hDC, item.rcItem)) {
    return TRUE;
  }
  return Default(WM_DRAWITEM, wparam, lparam);
}

LRESULT NativeHandle::OnControlColour(WPARAM wparam, LPARAM lparam) {
  if (NativeHandle* child = Lookup(reinterpret_cast<HWND>(lparam))) {
    return reinterpret_cast<LRESULT>(child->ControlColour(reinterpret_cast<HDC>(wparam)));
  }
  return DefWindowProcW(hwnd_, WM_CTLCOLORSTATIC, wparam, lparam);
}

// The system paints the control's background with the returned brush and does not free it, so the
// brush must outlive the message: it is either a stock object or the one kept in back_brush_. The
// null brush paints nothing and leaves the parent's pixels showing.
HBRUSH NativeHandle::ControlColour(HDC dc) {
  SetTextColor(dc, ToColorRef(font_spec_.TextColour));
  if (transparent_) {
    SetBkMode(dc, TRANSPARENT);
    return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
  }
  // The colour behind the characters is set apart from the brush and has to match it, or the text
  // would stand in boxes of another colour.
  SetBkColor(dc, ToColorRef(back_colour_));
  return back_brush_->Get();
}

LRESULT NativeHandle::OnQueryEndSession() {
  // A window without an element does not hold up the end of the session.
  return events_ == nullptr || events_->OnSessionEnding() ? TRUE : FALSE;
}

LRESULT NativeHandle::OnEndSession(WPARAM wparam) {
  // FALSE means that the session goes on after all, so the element is told nothing.
  if (wparam != FALSE && events_ != nullptr) events_->OnSessionEnded();
  return 0;
}

}  // namespace platform::win32
