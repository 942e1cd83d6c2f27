// The child windows: text box, push button, static text and picture.
#include <windows.h>

#include <memory>

#include "platform/win32/control_hooks.h"
#include "platform/win32/native_handle.h"
#include "platform/win32/native_window.h"
#include "platform/win32/picture_hooks.h"
#include "platform/win32/window_classes.h"

namespace platform::win32 {

namespace {

// Without WS_VISIBLE, each child begins hidden; WS_CLIPSIBLINGS keeps overlapping siblings from
// painting over one another.
constexpr DWORD kChild = WS_CHILD | WS_CLIPSIBLINGS;

// The edit control's three placement styles.
LONG_PTR PlacementStyle(Justification justification) {
  // ES_LEFT is 0, so left placement, also the answer for other values, means that neither of the
  // other two bits is set.
  if (justification == Justification::Right) return ES_RIGHT;
  if (justification == Justification::Centre) return ES_CENTER;
  return ES_LEFT;
}

// Calls that need an answer or an existing window go through Hwnd(), which makes the window at
// once. Settings go through SendOrKeep, which stores them until Create replays them in order. Text
// and SetText have to be named here because both bases declare them.
class NativeEdit final : public EditWindow, public NativeHandle {
 public:
  using NativeHandle::NativeHandle;

  std::string Text() const override { return NativeHandle::Text(); }
  void SetText(std::string_view text) override { NativeHandle::SetText(text); }

  int SelectionStart() const override {
    DWORD start = 0;
    DWORD end = 0;
    // This cannot go through SendOrKeep: a kept message would write through pointers to locals
    // that are long gone. The two out parameters also avoid the packed return value, which holds
    // only 16 bits for each position.
    SendMessageW(Hwnd(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return static_cast<int>(start);
  }
  void SetSelection(int start, int end) override {
    // The edit control gives -1 a meaning: 0 and -1 select all the text, and a start of -1 drops
    // the selection.
    SendMessageW(Hwnd(), EM_SETSEL, static_cast<WPARAM>(start), static_cast<LPARAM>(end));
  }

  void SetJustification(Justification justification) override {
    ReplaceStyle(ES_LEFT | ES_RIGHT | ES_CENTER, PlacementStyle(justification));
  }
  void SetReadOnly(bool read_only) override { SendOrKeep(EM_SETREADONLY, read_only ? TRUE : FALSE, 0); }
  void SetPasswordMask(bool masked) override {
    // A mask character of 0 turns masking off, and the typed text shows again.
    SendOrKeep(EM_SETPASSWORDCHAR, masked ? L'*' : 0, 0);
    Invalidate();
  }
  // The limit holds for what the user types or pastes; text set by the program may be longer. A
  // limit of 0 means the control's own maximum.
  void SetTextLimit(int limit) override { SendOrKeep(EM_SETLIMITTEXT, static_cast<WPARAM>(limit), 0); }
};

class NativeButton final : public ButtonWindow, public NativeHandle {
 public:
  using NativeHandle::NativeHandle;

  void SetDefault(bool is_default) override {
    // The last argument, TRUE, makes the button redraw at once with its new border.
    SendOrKeep(BM_SETSTYLE, is_default ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
  }
  void SetMultiline(bool multiline) override { ReplaceStyle(BS_MULTILINE, multiline ? BS_MULTILINE : 0); }
};

class NativeLabel final : public LabelWindow, public NativeHandle {
 public:
  using NativeHandle::NativeHandle;

  std::string Text() const override { return NativeHandle::Text(); }
  void SetText(std::string_view text) override { NativeHandle::SetText(text); }

  // Placed as SS_LEFT, SS_RIGHT and SS_CENTER would place it, which all
  // wrap at word boundaries.
  void SetJustification(Justification justification) override { SetTextPlacement(justification, true); }
};

class NativePicture final : public PictureWindow, public NativeHandle {
 public:
  using NativeHandle::NativeHandle;
};

}  // namespace

// A cast across from one base to the other, so it needs the run-time type and throws std::bad_cast
// for a window that is not a NativeHandle. Asking for the handle also makes the window, and its
// parents first.
HWND HwndOf(const Window& window) { return dynamic_cast<const NativeHandle&>(window).Hwnd(); }

}  // namespace platform::win32

namespace platform {

using win32::kChild;
using win32::WindowRequest;

namespace {

// Gives the handle object only; unlike HwndOf, it does not make the system window.
win32::NativeHandle& HandleOf(Window& window) { return dynamic_cast<win32::NativeHandle&>(window); }

}  // namespace

// The request only names the parent, so a child can be set up before either window exists.
// ES_AUTOHSCROLL lets typing go on past the visible width.
std::unique_ptr<EditWindow> CreateEdit(Window& parent) {
  return std::make_unique<win32::NativeEdit>(
      WindowRequest{WS_EX_CLIENTEDGE, L"EDIT", kChild | WS_TABSTOP | ES_AUTOHSCROLL | ES_LEFT, &HandleOf(parent)},
      win32::kEditHooks);
}

std::unique_ptr<ButtonWindow> CreateButton(Window& parent, std::string_view caption) {
  auto button = std::make_unique<win32::NativeButton>(
      WindowRequest{0, L"BUTTON", kChild | WS_TABSTOP | BS_PUSHBUTTON | BS_CENTER, &HandleOf(parent)},
      win32::kButtonHooks);
  button->SetText(caption);
  return button;
}

// SS_NOTIFY lets the static receive the mouse and report clicks; without it they would pass
// through to the parent.
std::unique_ptr<LabelWindow> CreateLabel(Window& parent) {
  // The label draws its own text (control_hooks.cpp), with no prefix
  // processing and, until it is given a justification, no wrapping.
  return std::make_unique<win32::NativeLabel>(
      WindowRequest{0, L"STATIC", kChild | SS_OWNERDRAW | SS_NOTIFY, &HandleOf(parent)}, win32::kLabelHooks);
}

// Like the label, it has no WS_TABSTOP, so dialog-style Tab movement skips it.
std::unique_ptr<PictureWindow> CreatePicture(Window& parent) {
  return std::make_unique<win32::NativePicture>(
      WindowRequest{0, win32::kPictureClass, kChild, &HandleOf(parent)}, win32::kPictureHooks);
}

}  // namespace platform
