/*
 * Pushes an element's settings into its platform window and turns that window's callbacks into
 * event points. AdoptWindow has to come before CommonInit, which applies the settings and
 * registers the element for callbacks on the way. From then on the private callbacks call virtual
 * operations, many of which just emit along a link. Keys take a longer route, past the root and
 * perhaps the parent first, while a gained focus is also reported to the parent.
 */
#include "ui/vk_win.h"

#include <string>

#include "calc/links.h"
#include "calc/values.h"

namespace ui {

namespace {

constexpr int kBoldWeight = 700;

}  // namespace

TVKWin::TVKWin(TVKWin* parent) : parent_(parent) {
  if (parent_ != nullptr) BackColor = parent_->BackColor;
}

TVKWin::~TVKWin() { ReleaseWindow(); }

// A window the system has destroyed is not touched again; just its wrapper is freed. A second call
// finds window_ null and changes nothing, so a kind may release early and still be destroyed
// normally.
void TVKWin::ReleaseWindow() {
  if (window_ != nullptr && !window_gone_) {
    // The element is going: nothing of the window may reach it any more.
    window_->SetEvents(nullptr);
    window_->SetVisible(false);
  }
  // Points into the object freed next, so it must not outlive it.
  control_ = nullptr;
  window_.reset();
}

void TVKWin::AdoptWindow(std::unique_ptr<platform::Window> window) {
  window_ = std::move(window);
  control_ = dynamic_cast<platform::ControlWindow*>(window_.get());
}

void TVKWin::CommonInit() {
  platform::Window& window = *window_;
  window.SetBackColour(BackColor);
  window.Move(Left, Top);
  const platform::Rect bounds = window.Bounds();
  // Each zero is replaced on its own: Width 200 and Height 0 on a window of 75 by 23 give 200 by
  // 23.
  window.Resize(Width != 0 ? Width : bounds.Width, Height != 0 ? Height : bounds.Height);
  if (control_ != nullptr) {
    ApplyEdgeLook(*control_);
    control_->SetTransparentBack(TransparentBack);
  }
  window.SetEnabled(Enabled);
  window.SetCursor(CursorId);
  if (FlatStyle && control_ != nullptr) control_->AddFlatStyle();
  ApplyFont();
  if (control_ != nullptr) ApplyTabPosition(*control_);
  // Attached after the move, resize and font change, so those send this element no events; the
  // visibility changes below can.
  window.SetEvents(this);
  // kNoDocking leaves the window where Left and Top put it.
  window.SetVisible(false);
  window.BringToTop();
  window.SetVisible(Visible);
  // Comes last because it replaces the sunken edge set above: sunken with kExtraEdgeRaised ends as
  // Raised.
  if (EdgeLook == kEdgeSunken && control_ != nullptr) ApplyExtraEdge(*control_);
}

// Flat just softens an edge that was created sunken; a window without one gains no border.
void TVKWin::ApplyEdgeLook(platform::ControlWindow& control) {
  if (EdgeLook == kEdgeSunken) {
    control.SetEdge(platform::Edge::Sunken);
  } else if (EdgeLook == kEdgeFlat && control.CurrentEdge() == platform::Edge::Sunken) {
    control.SetEdge(platform::Edge::Border);
  }
}

void TVKWin::ApplyFont() {
  if (UseParentFont) {
    // The parent must have its window by now, so it is initialised before its children. Without a
    // parent the window keeps its own font and TextFont is ignored.
    if (parent_ != nullptr) window_->SetFont(parent_->Window()->Font());
    return;
  }
  platform::FontSpec font = window_->Font();
  font.TextColour = TextFont.TextColor;
  // Bold lifts 400 to 700 but leaves 900 alone; without bold, 700 and above drop to 0 while 400
  // stays.
  if ((TextFont.StyleBits & kStyleBold) != 0) {
    if (font.Weight < kBoldWeight) font.Weight = kBoldWeight;
  } else if (font.Weight >= kBoldWeight) {
    font.Weight = 0;
  }
  font.Italic = (TextFont.StyleBits & kStyleItalic) != 0;
  font.Underline = (TextFont.StyleBits & kStyleUnderline) != 0;
  font.StrikeOut = (TextFont.StyleBits & kStyleStrikeOut) != 0;
  const std::string face(TextFont.FaceName.View());
  if (face != font.FaceName) font.FaceName = face;
  font.PixelHeight = PointsToPixelHeight(TextFont.PointSize);
  font.Charset = TextFont.CharsetId;
  window_->SetFont(font);
}

// Position 3 makes the window a stop and registers it at 3; 0 registers it only if it was created
// as a stop; -1 removes the stop and registers nothing.
void TVKWin::ApplyTabPosition(platform::ControlWindow& control) {
  if (TabPosition > 0) {
    control.SetTabStop(true);
    Root().AddTabStop(*this, TabPosition);
  } else if (TabPosition == kTabStopAsCreated) {
    if (control.IsTabStop()) Root().AddTabStop(*this, 0);
  } else {
    control.SetTabStop(false);
  }
}

void TVKWin::ApplyExtraEdge(platform::ControlWindow& control) {
  switch (ExtraEdge) {
    case kExtraEdgeBorderless: control.SetEdge(platform::Edge::None); break;
    case kExtraEdgeStatic: control.SetEdge(platform::Edge::Static); break;
    case kExtraEdgeRaised: control.SetEdge(platform::Edge::Raised); break;
    case kExtraEdgeRaisedSunken: control.SetEdge(platform::Edge::RaisedSunken); break;
    default: break;
  }
}

TVKWin& TVKWin::Root() { return parent_ != nullptr ? parent_->Root() : *this; }

// Answering false lets the key travel on, so with KeysToParentFirst one press can be emitted by
// the parent and then by the element itself.
bool TVKWin::KeyDown(int key, platform::Modifiers) {
  calc::EmitInt(KeyDownEvent, key);
  return false;
}

bool TVKWin::KeyUp(int key, platform::Modifiers) {
  calc::EmitInt(KeyUpEvent, key);
  return false;
}

bool TVKWin::KeyChar(char character) {
  calc::EmitStr(KeyCharEvent, calc::Text(std::string_view(&character, 1)));
  return false;
}

void TVKWin::MousePress(platform::MouseButton button) {
  // Capture begins before the press is emitted and ends before the release is, so a drag that
  // leaves the window still reports its moves and its release here.
  if (CaptureMouse) window_->CaptureMouse();
  calc::EmitInt(MousePressEvent, static_cast<std::int32_t>(button));
}

void TVKWin::MouseMove(int buttons) { calc::EmitInt(MouseMoveEvent, buttons); }
void TVKWin::MouseEnter() { calc::EmitNull(MouseEnterEvent); }
void TVKWin::MouseLeave() { calc::EmitNull(MouseLeaveEvent); }

void TVKWin::MouseRelease(platform::MouseButton button) {
  if (CaptureMouse) window_->ReleaseMouse();
  calc::EmitInt(MouseReleaseEvent, static_cast<std::int32_t>(button));
}

void TVKWin::MouseWheel(int distance) { calc::EmitInt(MouseWheelEvent, distance); }

void TVKWin::MouseDoubleClick(platform::MouseButton button) {
  calc::EmitInt(MouseDoubleClickEvent, static_cast<std::int32_t>(button));
}

// ReleaseWindow relies on this flag, so an override has to call the base version too.
void TVKWin::WindowGone() { window_gone_ = true; }
void TVKWin::Resized() { calc::EmitNull(ResizedEvent); }
void TVKWin::Shown() { calc::EmitNull(ShownEvent); }
void TVKWin::Hidden() { calc::EmitNull(HiddenEvent); }
void TVKWin::FocusGained() { calc::EmitNull(FocusGainedEvent); }
void TVKWin::FocusLost() { calc::EmitNull(FocusLostEvent); }
void TVKWin::Moved() { calc::EmitNull(MovedEvent); }

// The links answer with a change, not a size: from height 100 to a proposed 120 the link is read
// with 20 in place, and an answer of 5 gives 105. An answer that is not an integer leaves the
// proposed size as it was.
void TVKWin::Resizing(platform::Size& proposed) {
  const platform::Rect old = window_->Bounds();
  calc::TData change;
  calc::MakeInt(change, proposed.Height - old.Height);
  calc::ReadValue(change, HeightChangeLink);
  if (calc::IsInt(change)) proposed.Height = old.Height + change.IntValue;
  calc::MakeInt(change, proposed.Width - old.Width);
  calc::ReadValue(change, WidthChangeLink);
  if (calc::IsInt(change)) proposed.Width = old.Width + change.IntValue;
}

void TVKWin::TextChange() {}
void TVKWin::Click() {}
void TVKWin::Paint(platform::Surface&) {}
void TVKWin::Activated() {}
void TVKWin::Deactivated() {}
bool TVKWin::CloseRequested() { return true; }
bool TVKWin::SessionEnding() { return true; }
void TVKWin::SessionEnded() {}

bool TVKWin::NavigationKey(TVKWin&, int, platform::Modifiers) { return false; }
void TVKWin::ChildFocused(TVKWin&) {}
void TVKWin::AddTabStop(TVKWin&, std::int32_t) {}

// The first to answer true ends the route. The parent's KeyDown is called directly, not its
// OnKeyDown, so the key climbs one level and no further.
bool TVKWin::OnKeyDown(int key, platform::Modifiers modifiers) {
  if (Root().NavigationKey(*this, key, modifiers)) return true;
  if (KeysToParentFirst && parent_ != nullptr && parent_->KeyDown(key, modifiers)) return true;
  return KeyDown(key, modifiers);
}

// Navigation is not asked here, so the release of a key it consumed on the way down still arrives.
bool TVKWin::OnKeyUp(int key, platform::Modifiers modifiers) {
  if (KeysToParentFirst && parent_ != nullptr && parent_->KeyUp(key, modifiers)) return true;
  return KeyUp(key, modifiers);
}

bool TVKWin::OnKeyChar(char character) {
  if (KeysToParentFirst && parent_ != nullptr && parent_->KeyChar(character)) return true;
  return KeyChar(character);
}

void TVKWin::OnMousePress(platform::MouseButton button) { MousePress(button); }
void TVKWin::OnMouseRelease(platform::MouseButton button) { MouseRelease(button); }
void TVKWin::OnMouseDoubleClick(platform::MouseButton button) { MouseDoubleClick(button); }
void TVKWin::OnMouseMove(int buttons) { MouseMove(buttons); }
void TVKWin::OnMouseWheel(int distance) { MouseWheel(distance); }
void TVKWin::OnMouseEnter() { MouseEnter(); }
void TVKWin::OnMouseLeave() { MouseLeave(); }

// The report sits outside the virtual operation, so an override of FocusGained cannot suppress it;
// it goes out after the element's own handling.
void TVKWin::OnFocusGained() {
  FocusGained();
  if (parent_ != nullptr) parent_->ChildFocused(*this);
}

void TVKWin::OnFocusLost() { FocusLost(); }
void TVKWin::OnMoved() { Moved(); }
void TVKWin::OnResizing(platform::Size& proposed) { Resizing(proposed); }
void TVKWin::OnResized() { Resized(); }
void TVKWin::OnShown() { Shown(); }
void TVKWin::OnHidden() { Hidden(); }
void TVKWin::OnGone() { WindowGone(); }
void TVKWin::OnTextChanged() { TextChange(); }
void TVKWin::OnClicked() { Click(); }
void TVKWin::OnPaint(platform::Surface& surface) { Paint(surface); }
void TVKWin::OnActivated() { Activated(); }
void TVKWin::OnDeactivated() { Deactivated(); }
bool TVKWin::OnCloseRequested() { return CloseRequested(); }
bool TVKWin::OnSessionEnding() { return SessionEnding(); }
void TVKWin::OnSessionEnded() { SessionEnded(); }

}  // namespace ui
