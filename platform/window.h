// Window objects as the visual elements need them: one small interface that
// every backend (platform/win32/, platform/fltk/) implements. It does not
// hold any of the system's own logic (tab order, focus memory, label sizing,
// picture fitting live in ui/); it only makes native windows do what it is
// told and reports what happens to them.
//
// Text on this side is 8-bit Windows-1251 bytes; a backend converts at its
// own edge, and a typed character that Windows-1251 cannot hold reads back
// as "?".
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/keys.h"

namespace platform {

// The system's 32-bit colour: with bit 31 set, the system colour whose index
// is the low byte (15 button face, 5 window, 20 button highlight); otherwise
// 0x00BBGGRR.
using Colour = std::uint32_t;

struct Size {
  int Width = 0;
  int Height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// Outer position and size: in the parent's client area for a child, on the
// screen for a top-level window.
struct Rect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct FontSpec {
  std::string FaceName;  // Windows-1251
  int PixelHeight = 0;   // character (em) height; 0 is the platform's default size
  int Weight = 0;        // 0 the default weight, 700 bold
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;
  std::uint8_t Charset = 1;  // Win32 numbering: 1 default, 204 Russian
  Colour TextColour = 0;
};

// The edge a child window shows around itself.
enum class Edge : std::uint8_t {
  None,          // flat, no border
  Sunken,        // sunken three-dimensional client edge, no thin border
  Border,        // flat with a one-pixel border
  Static,        // thin sunken static edge
  Raised,        // raised frame
  RaisedSunken,  // raised frame around a sunken client edge
};

// The frame and title bar of a top-level window; the system menu and close
// box come with every title bar.
struct FrameLook {
  bool Caption = false;
  bool SizingFrame = false;
  bool MinimiseBox = false;
  bool MaximiseBox = false;
  bool RaisedFrame = false;   // dialog-like raised frame
  bool ToolWindow = false;    // small title bar
  bool WindowEdge = false;    // raised outer edge of a dialog frame
  bool SunkenClient = false;  // sunken edge around the client area
};

enum class Justification : std::uint8_t { Left = 0, Right = 1, Centre = 2 };

enum class StretchMode : std::uint8_t {
  Average,  // every target pixel is the mean of the source pixels under it
  Drop,     // source rows and columns between target pixels are left out
};

enum class MouseButton : std::uint8_t { Left = 0, Right = 1, Middle = 2 };

// A bitmap owned by whoever holds the object; destroying it frees the
// system bitmap.
class Bitmap {
 public:
  virtual ~Bitmap() = default;
  // The bitmap's size as the system describes it; nothing when it cannot.
  virtual std::optional<Size> Describe() const = 0;
};

class Icon {
 public:
  virtual ~Icon() = default;
};

// The drawing surface handed to a picture window's paint handler.
class Surface {
 public:
  virtual ~Surface() = default;
  virtual void FillRect(const Rect& area, Colour colour) = 0;
  virtual void SetStretchMode(StretchMode mode) = 0;
  // Copies `source` (in bitmap pixels, top-down) into `target`, scaled
  // with the current stretch mode; the fourth byte of a pixel is ignored.
  virtual void StretchBitmap(const Bitmap& bitmap, const Rect& source, const Rect& target) = 0;
};

// What happens to a window, reported to the element that owns it. Every
// handler has a do-nothing default; the key handlers answer whether they
// consumed the key (a consumed key-down also discards the character that
// the key would have produced).
class WindowEvents {
 public:
  virtual bool OnKeyDown(int key, Modifiers modifiers);
  virtual bool OnKeyUp(int key, Modifiers modifiers);
  virtual bool OnKeyChar(char character);
  virtual void OnMousePress(MouseButton button);
  virtual void OnMouseRelease(MouseButton button);
  virtual void OnMouseDoubleClick(MouseButton button);
  // The button state of the previous mouse message: 0 left alone, 1 right
  // alone, 2 middle alone, 255 anything else.
  virtual void OnMouseMove(int buttons);
  virtual void OnMouseWheel(int distance);  // 120 per notch
  virtual void OnMouseEnter();
  virtual void OnMouseLeave();
  virtual void OnFocusGained();
  virtual void OnFocusLost();
  virtual void OnMoved();
  // Before a size change: the handler may correct the proposed outer size.
  virtual void OnResizing(Size& proposed);
  virtual void OnResized();
  virtual void OnShown();
  virtual void OnHidden();
  // The system destroyed the window; the window object must not free it again.
  virtual void OnGone();

  // A text box's text changed, by typing, pasting or a program setting.
  virtual void OnTextChanged();
  // A button was pressed (mouse or space bar), a label or picture clicked.
  virtual void OnClicked();
  // A picture window needs drawing.
  virtual void OnPaint(Surface& surface);

  // Top-level windows only.
  virtual void OnActivated();
  virtual void OnDeactivated();
  // A close request by the user or the system; true lets it go ahead, and
  // the main window then hides and the message loop ends (DeliverNextMessage
  // reports Quit).
  virtual bool OnCloseRequested();
  // The system asks whether the session may end; true says it may.
  virtual bool OnSessionEnding();
  // The session really ends now.
  virtual void OnSessionEnded();

 protected:
  ~WindowEvents() = default;
};

// One native window. Destroying the object hides and frees the window,
// unless the system has already destroyed it. Each kind below adds its own
// calls; a backend may implement this part once for every kind, as the
// kinds inherit it virtually.
class Window {
 public:
  virtual ~Window() = default;

  // Where this window reports what happens to it; not owned, may be null.
  virtual void SetEvents(WindowEvents* events) = 0;

  virtual Rect Bounds() const = 0;
  virtual void Move(int left, int top) = 0;
  virtual void Resize(int width, int height) = 0;  // outer size
  virtual Size ClientSize() const = 0;
  virtual void SetClientSize(int width, int height) = 0;

  virtual Colour BackColour() const = 0;
  virtual void SetBackColour(Colour colour) = 0;
  virtual bool IsEnabled() const = 0;
  virtual void SetEnabled(bool enabled) = 0;
  // The predefined cursor with this Win32 IDC_ number; 0 leaves the kind's own.
  virtual void SetCursor(int cursor_id) = 0;
  // Reports OnMouseEnter and OnMouseLeave from now on.
  virtual void WatchMouseHover() = 0;
  // Keeps the mouse reported to this window until ReleaseMouse.
  virtual void CaptureMouse() = 0;
  virtual void ReleaseMouse() = 0;

  virtual FontSpec Font() const = 0;
  virtual void SetFont(const FontSpec& font) = 0;
  // The size of a text as one line in this window's font.
  virtual Size MeasureText(std::string_view text) const = 0;

  virtual void Focus() = 0;
  virtual bool HasFocus() const = 0;

  virtual bool IsVisible() const = 0;
  virtual void SetVisible(bool visible) = 0;
  // Places the window above its sibling windows.
  virtual void BringToTop() = 0;
  virtual void Invalidate() = 0;
};

// The settings of a window that sits on another as one of its controls:
// its edge, a back that lets its parent show through, the flat look of a
// push button, a place in Tab navigation. Every child kind has them; a
// backend whose main window takes the same settings may give them to it
// too, and an element applies them wherever its window has them.
class ControlWindow : public virtual Window {
 public:
  virtual Edge CurrentEdge() const = 0;
  virtual void SetEdge(Edge edge) = 0;
  virtual void SetTransparentBack(bool transparent) = 0;
  // Style bit 0x8000: the flat look of a push button.
  virtual void AddFlatStyle() = 0;
  virtual bool IsTabStop() const = 0;
  virtual void SetTabStop(bool tab_stop) = 0;
};

// The program's main window.
class FormWindow : public virtual Window {
 public:
  virtual void SetCaption(std::string_view caption) = 0;
  virtual void SetFrame(const FrameLook& frame) = 0;
  // Large icon of the window; not owned.
  virtual void SetIcon(const Icon& icon) = 0;
  // 255 opaque; less makes the window semi-transparent where the platform can.
  virtual void SetOpacity(std::uint8_t opacity) = 0;
  virtual void Minimise() = 0;
  virtual void Maximise() = 0;
  // Starts moving the window as a press on its title bar would.
  virtual void StartDragMove() = 0;
};

// The window that carries the program's taskbar entry and owns the main
// window; it shows nothing of its own.
class ApplicationWindow {
 public:
  virtual ~ApplicationWindow() = default;
  virtual Rect Bounds() const = 0;
  virtual void Move(int left, int top) = 0;
  virtual void Resize(int width, int height) = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual void SetCaption(std::string_view caption) = 0;
  // Large icon of the taskbar entry; not owned.
  virtual void SetIcon(const Icon& icon) = 0;
  virtual void SetTaskbarEntry(bool shown) = 0;
};

// A single-line text box that scrolls horizontally; a tab stop.
class EditWindow : public virtual ControlWindow {
 public:
  virtual std::string Text() const = 0;
  virtual void SetText(std::string_view text) = 0;
  // Selection in characters; the caret is at its start.
  virtual int SelectionStart() const = 0;
  virtual void SetSelection(int start, int end) = 0;
  virtual void SetJustification(Justification justification) = 0;
  virtual void SetReadOnly(bool read_only) = 0;
  virtual void SetPasswordMask(bool masked) = 0;
  // Most characters the user may type; 0 is the platform's largest limit.
  virtual void SetTextLimit(int limit) = 0;
};

// A push button, caption centred; a tab stop.
class ButtonWindow : public virtual ControlWindow {
 public:
  virtual void SetDefault(bool is_default) = 0;
  virtual void SetMultiline(bool multiline) = 0;
};

// Static text: no prefix processing, clicks reported, no border.
class LabelWindow : public virtual ControlWindow {
 public:
  virtual std::string Text() const = 0;
  virtual void SetText(std::string_view text) = 0;
  // Also lets a text wider than the label wrap at word boundaries.
  virtual void SetJustification(Justification justification) = 0;
};

// A window without text, border or tab stop, painted by its element
// through WindowEvents::OnPaint.
class PictureWindow : public virtual ControlWindow {};

// Every window is created hidden. `parent` and `owner` are not owned.
std::unique_ptr<ApplicationWindow> CreateApplicationWindow();
std::unique_ptr<FormWindow> CreateForm(ApplicationWindow* owner);
std::unique_ptr<EditWindow> CreateEdit(Window& parent);
std::unique_ptr<ButtonWindow> CreateButton(Window& parent, std::string_view caption);
std::unique_ptr<LabelWindow> CreateLabel(Window& parent);
std::unique_ptr<PictureWindow> CreatePicture(Window& parent);

// The program's own resources, by name; null when missing.
std::unique_ptr<Bitmap> LoadBitmapResource(std::string_view name);
std::unique_ptr<Icon> LoadIconResource(std::string_view name);

// Whether the averaging stretch mode is offered (on Win32: the NT family).
bool OffersAveraging();

// The screen's vertical resolution in dots per inch.
int ScreenDpiY();

}  // namespace platform
