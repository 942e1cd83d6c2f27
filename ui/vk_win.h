// TVKWin, the common base of every visual element: it owns one window,
// carries the settings that all kinds share and applies them in the common
// initialisation, and sends what happens to the window along its event
// points. It does not create the window (each kind does) and computes
// nothing.
#pragma once

#include <cstdint>
#include <memory>

#include "calc/data.h"
#include "calc/text.h"
#include "platform/window.h"
#include "ui/colours.h"
#include "ui/font_rec.h"

namespace ui {

class TVKWin : private platform::WindowEvents {
 public:
  // `parent` is the main window's element, or null for the main window.
  explicit TVKWin(TVKWin* parent);
  TVKWin(const TVKWin&) = delete;
  TVKWin& operator=(const TVKWin&) = delete;
  // Hides and frees the window, unless the system has destroyed it already.
  virtual ~TVKWin();

  // Common settings: filled by the composition before Init, applied by it.
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Width = 0;  // outer size; 0 keeps the window's own
  std::int32_t Height = 0;
  static constexpr std::uint8_t kNoDocking = 0;  // the only EdgeAlign in use
  std::uint8_t EdgeAlign = kNoDocking;
  TColour BackColor = 0;  // copied from the parent at construction
  TFontRec TextFont;
  bool UseParentFont = false;
  bool TransparentBack = false;
  bool Visible = true;
  bool Enabled = true;
  static constexpr std::int32_t kKindsOwnCursor = 0;
  std::int32_t CursorId = kKindsOwnCursor;  // else a predefined cursor's number
  calc::Text HintText;                      // empty: no tooltip
  static constexpr std::uint8_t kEdgeSunken = 0;
  static constexpr std::uint8_t kEdgeFlat = 1;
  static constexpr std::uint8_t kEdgeAsCreated = 2;
  std::uint8_t EdgeLook = kEdgeAsCreated;
  // Applied over a sunken EdgeLook only.
  static constexpr std::uint8_t kNoExtraEdge = 0;
  static constexpr std::uint8_t kExtraEdgeBorderless = 1;
  static constexpr std::uint8_t kExtraEdgeStatic = 2;
  static constexpr std::uint8_t kExtraEdgeRaised = 3;
  static constexpr std::uint8_t kExtraEdgeRaisedSunken = 4;
  std::uint8_t ExtraEdge = kNoExtraEdge;
  static constexpr std::int32_t kTabStopAsCreated = 0;  // above: a tab stop at that place; below: none
  std::int32_t TabPosition = kTabStopAsCreated;
  bool CaptureMouse = false;
  bool FlatStyle = false;
  bool KeysToParentFirst = true;

  // Outgoing event points.
  calc::TPointLink KeyDownEvent;
  calc::TPointLink KeyUpEvent;
  calc::TPointLink KeyCharEvent;
  calc::TPointLink MousePressEvent;
  calc::TPointLink MouseMoveEvent;
  calc::TPointLink MouseEnterEvent;
  calc::TPointLink MouseLeaveEvent;
  calc::TPointLink MouseReleaseEvent;
  calc::TPointLink MouseWheelEvent;
  calc::TPointLink MouseDoubleClickEvent;
  calc::TPointLink ResizedEvent;
  calc::TPointLink ShownEvent;
  calc::TPointLink HiddenEvent;
  calc::TPointLink FocusGainedEvent;
  calc::TPointLink FocusLostEvent;
  calc::TPointLink MovedEvent;
  // Data points read before a size change: the change of height and of
  // width that the window should take instead.
  calc::TPointLink HeightChangeLink;
  calc::TPointLink WidthChangeLink;

  virtual void Init() = 0;

  TVKWin* Parent() const { return parent_; }
  // Null until the kind has created its window.
  platform::Window* Window() const { return window_.get(); }
  // Whether the program may move the focus here (TabPosition not below 0).
  bool TakesProgramFocus() const { return TabPosition >= 0; }

 protected:
  void AdoptWindow(std::unique_ptr<platform::Window> window);
  // Hides and frees the window now, as destruction would.
  void ReleaseWindow();
  // Applies the common settings to the kind's freshly made window, in the
  // order its body lists them; the control settings only where the window
  // takes them.
  void CommonInit();

  // Virtual operations, in slot order, then the rest of what happens to the
  // window: one operation per happening, the only ones an element overrides.
  // The key operations answer whether they consumed the key.
  virtual bool KeyDown(int key, platform::Modifiers modifiers);
  virtual bool KeyUp(int key, platform::Modifiers modifiers);
  virtual bool KeyChar(char character);
  virtual void MousePress(platform::MouseButton button);
  virtual void MouseMove(int buttons);
  virtual void MouseEnter();
  virtual void MouseLeave();
  virtual void MouseRelease(platform::MouseButton button);
  virtual void MouseWheel(int distance);
  virtual void MouseDoubleClick(platform::MouseButton button);
  virtual void WindowGone();
  virtual void Resized();
  virtual void Shown();
  virtual void Hidden();
  virtual void FocusGained();
  virtual void FocusLost();
  virtual void Moved();
  // Before a size change: may correct the proposed outer size.
  virtual void Resizing(platform::Size& proposed);
  // A text box's text changed.
  virtual void TextChange();
  // A button pressed, a label or picture clicked.
  virtual void Click();
  virtual void Paint(platform::Surface& surface);
  // Top-level windows only; the answers are those of platform::WindowEvents.
  virtual void Activated();
  virtual void Deactivated();
  virtual bool CloseRequested();
  virtual bool SessionEnding();
  virtual void SessionEnded();

  // What the main window's element does for its children: Tab navigation
  // sees a child's key first, and a child reports that it took the focus.
  virtual bool NavigationKey(TVKWin& from, int key, platform::Modifiers modifiers);
  virtual void ChildFocused(TVKWin& child);
  virtual void AddTabStop(TVKWin& element, std::int32_t position);

 private:
  // platform::WindowEvents: the key routing and the focus memory happen
  // here, everything else goes straight to the operation above.
  bool OnKeyDown(int key, platform::Modifiers modifiers) override;
  bool OnKeyUp(int key, platform::Modifiers modifiers) override;
  bool OnKeyChar(char character) override;
  void OnMousePress(platform::MouseButton button) override;
  void OnMouseRelease(platform::MouseButton button) override;
  void OnMouseDoubleClick(platform::MouseButton button) override;
  void OnMouseMove(int buttons) override;
  void OnMouseWheel(int distance) override;
  void OnMouseEnter() override;
  void OnMouseLeave() override;
  void OnFocusGained() override;
  void OnFocusLost() override;
  void OnMoved() override;
  void OnResizing(platform::Size& proposed) override;
  void OnResized() override;
  void OnShown() override;
  void OnHidden() override;
  void OnGone() override;
  void OnTextChanged() override;
  void OnClicked() override;
  void OnPaint(platform::Surface& surface) override;
  void OnActivated() override;
  void OnDeactivated() override;
  bool OnCloseRequested() override;
  bool OnSessionEnding() override;
  void OnSessionEnded() override;

  void ApplyEdgeLook(platform::ControlWindow& control);
  void ApplyFont();
  void ApplyTabPosition(platform::ControlWindow& control);
  void ApplyExtraEdge(platform::ControlWindow& control);
  TVKWin& Root();

  TVKWin* parent_;
  std::unique_ptr<platform::Window> window_;
  // The same window where it takes the control settings (edge, transparent
  // back, flat style, tab stop); null where it does not.
  platform::ControlWindow* control_ = nullptr;
  bool window_gone_ = false;
};

}  // namespace ui
