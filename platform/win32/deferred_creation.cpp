// A window made late and once: until it is needed, NativeHandle keeps what
// it is to be and answers for it, reporting to the element what the system
// would have reported for the same calls, so that the window is made at its
// final place, size, style and visibility without a move or a show of its
// own (native_handle.h says when).
#include <cstddef>
#include <iterator>

#include "platform/win32/device_scale.h"
#include "platform/win32/native_handle.h"
#include "platform/win32/text_encoding.h"
#include "platform/win32/window_classes.h"

namespace platform::win32 {

HWND NativeHandle::Hwnd() const {
  // Making the window changes nothing that the interface shows.
  const_cast<NativeHandle*>(this)->Realise();
  return hwnd_;
}

void NativeHandle::Realise() {
  if (made_) return;
  if (NativeHandle* parent = pending_.Request.Parent) {
    parent->Realise();
    // A child is made with its parent's children.
    if (made_) return;
  }
  Create();
}

void NativeHandle::LeaveParent() {
  if (pending_.Request.Parent == nullptr) return;
  NativeHandle** link = &pending_.Request.Parent->first_waiting_;
  while (*link != this) link = &(*link)->next_waiting_;
  *link = next_waiting_;
}

void NativeHandle::Create() {
  LeaveParent();
  made_ = true;
  const WindowRequest& request = pending_.Request;
  const bool child = (request.Style & WS_CHILD) != 0;
  const Rect& at = pending_.Device;
  RegisterOwnClasses();
  // A top-level window is shown by SetVisible, with the kind's own command.
  hwnd_ = CreateWindowExW(request.ExStyle, request.Class, Widen(pending_.Text).c_str(),
                          child ? request.Style : request.Style & ~static_cast<DWORD>(WS_VISIBLE), at.Left, at.Top,
                          at.Width, at.Height, request.Parent != nullptr ? request.Parent->hwnd_ : nullptr, nullptr,
                          GetModuleHandleW(nullptr), nullptr);
  pending_.Text.clear();
  if (hwnd_ == nullptr) return;
  Register();
  if (hooks_.Attached != nullptr) hooks_.Attached(*this);
  if (!child && request.Parent != nullptr) request.Parent->owned_main_ = hwnd_;
  if (font_ != nullptr) SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  for (std::size_t i = 0; i < pending_.MessageCount; ++i) {
    const KeptMessage& kept = pending_.Messages[i];
    SendMessageW(hwnd_, kept.Message, kept.Wparam, kept.Lparam);
  }
  // Each child is made below those made before it: the top one first.
  // The owned top-level windows wait until they are shown.
  for (NativeHandle* waiting = first_waiting_; waiting != nullptr;) {
    NativeHandle* next = waiting->next_waiting_;
    if (waiting->IsChild()) waiting->Create();
    waiting = next;
  }
}

// The window it waited for is gone, and with it this one, as the system
// destroys a window's children and owned windows with it.
void NativeHandle::Abandon() {
  while (first_waiting_ != nullptr) first_waiting_->Abandon();
  LeaveParent();
  made_ = true;
  if (events_ != nullptr) events_->OnGone();
}

void NativeHandle::SendOrKeep(UINT message, WPARAM wparam, LPARAM lparam) {
  if (!made_ && pending_.MessageCount == std::size(pending_.Messages)) Realise();
  if (made_) {
    SendMessageW(hwnd_, message, wparam, lparam);
  } else {
    pending_.Messages[pending_.MessageCount++] = {message, wparam, lparam};
  }
}

Size NativeHandle::ProposeSize(Size device) {
  const Size asked = DeviceScale().FromDevice(device);
  Size proposed = asked;
  events_->OnResizing(proposed);
  return proposed != asked ? DeviceScale().ToDevice(proposed) : device;
}

// A child not made yet is placed here, with the events the system gives a
// window for the same change: a proposed size whenever one is given, then
// a move and a size change where they happen. The system also bounds a
// top-level window's size, so once its element listens it is made first.
void NativeHandle::SetPosition(const Rect& device, UINT flags) {
  if (made_ || (events_ != nullptr && !IsChild())) {
    SetWindowPos(Hwnd(), nullptr, device.Left, device.Top, device.Width, device.Height,
                 flags | SWP_NOZORDER | SWP_NOACTIVATE);
    return;
  }
  const Rect now = pending_.Device;
  Rect next = device;
  if ((flags & SWP_NOMOVE) != 0) {
    next.Left = now.Left;
    next.Top = now.Top;
  }
  if ((flags & SWP_NOSIZE) != 0) {
    next.Width = now.Width;
    next.Height = now.Height;
  } else if (events_ != nullptr) {
    const Size size = ProposeSize({next.Width, next.Height});
    next.Width = size.Width;
    next.Height = size.Height;
    // Made by the handler: placed by the system from here on.
    if (made_) {
      SetPosition(next, 0);
      return;
    }
  }
  pending_.Device = next;
  if (events_ == nullptr) return;
  if (next.Left != now.Left || next.Top != now.Top) events_->OnMoved();
  if (next.Width != now.Width || next.Height != now.Height) events_->OnResized();
}

}  // namespace platform::win32
