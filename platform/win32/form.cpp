// The top-level windows: the main window and the application window that
// owns it and carries the taskbar entry.
#include <windows.h>

#include <memory>

#include "platform/win32/native_handle.h"
#include "platform/win32/resources.h"
#include "platform/win32/top_level_hooks.h"
#include "platform/win32/window_classes.h"

namespace platform::win32 {

namespace {

// The bits that SetFrame decides anew on each call; others, such as WS_SYSMENU, stay as the window
// was created. WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME, so losing the caption loses the
// thin border too.
constexpr LONG_PTR kFrameStyleBits = WS_CAPTION | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
constexpr LONG_PTR kFrameExStyleBits = WS_EX_DLGMODALFRAME | WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE;

// Only the handle's value is stored or sent, so the icon must still exist when Create replays the
// message and for as long as the window shows it. The icon must be a NativeIcon, as the cast does
// not check.
void SetLargeIcon(NativeHandle& handle, const Icon& icon) {
  handle.SendOrKeep(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(static_cast<const NativeIcon&>(icon).Handle()));
}

class NativeForm final : public FormWindow, public NativeHandle {
 public:
  using NativeHandle::NativeHandle;

  void SetCaption(std::string_view caption) override { SetText(caption); }

  // Builds both style words from nothing, then replaces the old bits. With only Caption and
  // SizingFrame set, style is 0x00C00000 | 0x00040000 = 0x00C40000, and the minimise and maximise
  // boxes are cleared.
  void SetFrame(const FrameLook& frame) override {
    LONG_PTR style = 0;
    if (frame.Caption) style |= WS_CAPTION;
    if (frame.SizingFrame) style |= WS_THICKFRAME;
    if (frame.MinimiseBox) style |= WS_MINIMIZEBOX;
    if (frame.MaximiseBox) style |= WS_MAXIMIZEBOX;
    LONG_PTR ex_style = 0;
    if (frame.RaisedFrame) ex_style |= WS_EX_DLGMODALFRAME;
    if (frame.ToolWindow) ex_style |= WS_EX_TOOLWINDOW;
    if (frame.WindowEdge) ex_style |= WS_EX_WINDOWEDGE;
    if (frame.SunkenClient) ex_style |= WS_EX_CLIENTEDGE;
    ReplaceStyle(kFrameStyleBits, style);
    ReplaceExStyle(kFrameExStyleBits | (frame.SunkenClient ? WS_EX_CLIENTEDGE : 0), ex_style);
  }

  void SetIcon(const Icon& icon) override { SetLargeIcon(*this, icon); }

  // The layered style has to come first, since SetLayeredWindowAttributes fails on a window
  // without it. An opacity of 0 is invisible and 255 is solid; the colour key of 0 is ignored
  // because only LWA_ALPHA is given.
  void SetOpacity(std::uint8_t opacity) override {
    ReplaceExStyle(WS_EX_LAYERED, WS_EX_LAYERED);
    SetLayeredWindowAttributes(Hwnd(), 0, opacity, LWA_ALPHA);
  }

  void Minimise() override { ShowWindow(Hwnd(), SW_MINIMIZE); }
  void Maximise() override { ShowWindow(Hwnd(), SW_MAXIMIZE); }

  void StartDragMove() override {
    // The window that took the mouse press may still hold the capture, which would keep the
    // system's move loop from getting the mouse. The send below returns only when the drag is
    // over.
    ReleaseCapture();
    // SC_MOVE with the mouse: as a press on the title bar.
    SendMessageW(Hwnd(), WM_SYSCOMMAND, 0xF012, 0);
  }
};

// Holds its handle as a member instead of deriving from it, so a cast to NativeHandle does not
// find it; CreateForm goes through Native().
class NativeApplication final : public ApplicationWindow {
 public:
  explicit NativeApplication(const WindowRequest& request) : handle_(request, kApplicationHooks) {}

  NativeHandle& Native() { return handle_; }

  Rect Bounds() const override { return handle_.Bounds(); }
  void Move(int left, int top) override { handle_.Move(left, top); }
  void Resize(int width, int height) override { handle_.Resize(width, height); }
  void SetVisible(bool visible) override { handle_.SetVisible(visible); }
  void SetCaption(std::string_view caption) override { handle_.SetText(caption); }
  void SetIcon(const Icon& icon) override { SetLargeIcon(handle_, icon); }

  // Windows gives a tool window no taskbar entry. The two bits are set or cleared together.
  void SetTaskbarEntry(bool shown) override {
    handle_.ReplaceExStyle(WS_EX_TOOLWINDOW | WS_EX_DLGMODALFRAME, shown ? 0 : WS_EX_TOOLWINDOW | WS_EX_DLGMODALFRAME);
  }

 private:
  NativeHandle handle_;
};

}  // namespace

}  // namespace platform::win32

namespace platform {

std::unique_ptr<ApplicationWindow> CreateApplicationWindow() {
  // No size of its own: it shows nothing but its taskbar entry.
  return std::make_unique<win32::NativeApplication>(win32::WindowRequest{
      0, win32::kApplicationClass, WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX});
}

// The owner may be null, but otherwise must come from CreateApplicationWindow, or the cast throws.
// As the style has no WS_CHILD, the system takes the handle as an owner, not a parent: the form
// stays above it and is destroyed with it.
std::unique_ptr<FormWindow> CreateForm(ApplicationWindow* owner) {
  win32::NativeHandle* owner_handle =
      owner != nullptr ? &dynamic_cast<win32::NativeApplication&>(*owner).Native() : nullptr;
  return std::make_unique<win32::NativeForm>(
      win32::WindowRequest{0, win32::kFormClass, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, owner_handle},
      win32::kFormHooks);
}

}  // namespace platform
