/*
 * Default handlers for window events, so that a derived class overrides just the events it needs.
 * The void handlers have empty bodies, which means OnResizing hands its Size back unchanged, and
 * the key handlers return false.
 */
#include "platform/window.h"

namespace platform {

bool WindowEvents::OnKeyDown(int, Modifiers) { return false; }
bool WindowEvents::OnKeyUp(int, Modifiers) { return false; }
bool WindowEvents::OnKeyChar(char) { return false; }
void WindowEvents::OnMousePress(MouseButton) {}
void WindowEvents::OnMouseRelease(MouseButton) {}
void WindowEvents::OnMouseDoubleClick(MouseButton) {}
void WindowEvents::OnMouseMove(int) {}
void WindowEvents::OnMouseWheel(int) {}
void WindowEvents::OnMouseEnter() {}
void WindowEvents::OnMouseLeave() {}
void WindowEvents::OnFocusGained() {}
void WindowEvents::OnFocusLost() {}
void WindowEvents::OnMoved() {}
void WindowEvents::OnResizing(Size&) {}
void WindowEvents::OnResized() {}
void WindowEvents::OnShown() {}
void WindowEvents::OnHidden() {}
void WindowEvents::OnGone() {}
void WindowEvents::OnTextChanged() {}
void WindowEvents::OnClicked() {}
void WindowEvents::OnPaint(Surface&) {}
void WindowEvents::OnActivated() {}
void WindowEvents::OnDeactivated() {}
// True here and in OnSessionEnding, the opposite of the key handlers: an override that returns
// false changes the answer.
bool WindowEvents::OnCloseRequested() { return true; }
bool WindowEvents::OnSessionEnding() { return true; }
void WindowEvents::OnSessionEnded() {}

}  // namespace platform
