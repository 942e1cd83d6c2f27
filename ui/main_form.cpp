/*
 * Runs a main window from creation to the end of the session. The constructor makes the form
 * hidden behind a shared ApplicationWindow, Init applies size and opacity, and StartRun calls the
 * start handlers, among them the one that shows the form. Later, platform events become link
 * events, while the form keeps the tab order and remembers which element last had the focus.
 */
#include "ui/main_form.h"

#include <algorithm>

#include "calc/links.h"
#include "calc/values.h"
#include "ui/frame_styles.h"
#include "ui/run_state.h"

namespace ui {

TVKMainForm::TVKMainForm() : TVKWin(nullptr) {
  if (ApplicationWindow == nullptr) {
    ApplicationWindow = platform::CreateApplicationWindow();
    // Only the form that made the shared window passes its caption and icon on to it and destroys
    // it.
    created_application_window_ = true;
  }
  std::unique_ptr<platform::FormWindow> form = platform::CreateForm(ApplicationWindow.get());
  form_ = form.get();
  AdoptWindow(std::move(form));
  SetCaption("Form");
  RegisterStartHandler(&TVKMainForm::StartHandler, this);
}

TVKMainForm::~TVKMainForm() {
  // The application window owns the main window, so it goes after it; the
  // icon goes after both.
  ReleaseWindow();
  if (created_application_window_) ApplicationWindow.reset();
}

void TVKMainForm::SetCaption(const calc::Text& caption) {
  form_->SetCaption(caption.View());
  if (created_application_window_ && ApplicationWindow != nullptr) {
    ApplicationWindow->SetCaption(caption.View());
  }
}

void TVKMainForm::SetFrameStyle(std::uint8_t frame_style) {
  if (const auto look = FrameStyleLook(frame_style)) form_->SetFrame(*look);
}

void TVKMainForm::SetWindowIcon(std::unique_ptr<platform::Icon> icon) {
  if (icon == nullptr) return;
  form_->SetIcon(*icon);
  if (created_application_window_ && ApplicationWindow != nullptr) ApplicationWindow->SetIcon(*icon);
  // The old icon is freed by this assignment, so it comes after the windows have been given the
  // new one.
  icon_ = std::move(icon);
}

void TVKMainForm::SetNoTaskbarEntry(bool no_taskbar_entry) {
  if (ApplicationWindow != nullptr) ApplicationWindow->SetTaskbarEntry(!no_taskbar_entry);
}

void TVKMainForm::Init() {
  const bool visible = Visible;
  // Visible is held false during CommonInit so that the form is not shown yet; StartHandler shows
  // it later from the restored value.
  Visible = false;
  CommonInit();
  Visible = visible;
  if (Opacity != kOpaque) form_->SetOpacity(Opacity);
  if (ClientSized) {
    const platform::Size client = form_->ClientSize();
    // A Width or Height of zero or less keeps the current client measure in that direction.
    form_->SetClientSize(Width > 0 ? Width : client.Width, Height > 0 ? Height : client.Height);
  }
}

void TVKMainForm::StartRun() {
  if (ApplicationWindow != nullptr && Visible) ApplicationWindow->SetVisible(true);
  // Comes before the handlers, because they already send events along links.
  calc::InstallLinkRoutines();
  RunStartHandlers();
}

void TVKMainForm::StartHandler(void* element) {
  auto& form = *static_cast<TVKMainForm*>(element);
  // Sent before the form is shown, so receivers can prepare its contents first.
  calc::EmitNull(form.StartEvent);
  form.form_->SetVisible(form.Visible);
}

void TVKMainForm::EnableTabNavigation() { navigation_on_ = true; }

void TVKMainForm::MousePress(platform::MouseButton button) {
  if (DragByClientArea) form_->StartDragMove();
  TVKWin::MousePress(button);
}

void TVKMainForm::Shown() {
  // The starting state is applied at the first showing only; hiding and showing the form later
  // leaves its state alone.
  if (!shown_before_) {
    shown_before_ = true;
    if (WindowState == kWindowMinimised) form_->Minimise();
    if (WindowState == kWindowMaximised) form_->Maximise();
  }
  TVKWin::Shown();
}

// False leaves the key to the caller, as for Tab with Ctrl or Alt.
bool TVKMainForm::NavigationKey(TVKWin& from, int key, platform::Modifiers modifiers) {
  if (!navigation_on_ || key != platform::kKeyTab || modifiers.Ctrl || modifiers.Alt) return false;
  MoveFocus(from, modifiers.Shift);
  return true;
}

void TVKMainForm::MoveFocus(TVKWin& from, bool backwards) {
  const std::size_t count = tab_order_.size();
  if (count == 0) return;
  const auto found = std::find(tab_order_.begin(), tab_order_.end(), &from);
  // From outside the tab order, Tab starts at the first stop and Shift+Tab
  // at the last.
  const std::size_t start = found != tab_order_.end() ? static_cast<std::size_t>(found - tab_order_.begin())
                            : backwards                ? 0
                                                       : count - 1;
  // With four stops, Shift+Tab from index 1 tries (1 + 3) % 4 = 0, then 3, 2 and 1. Adding count -
  // step avoids going below zero in unsigned arithmetic. The last step returns to the start, and
  // if no stop is visible and enabled the focus stays where it is.
  for (std::size_t step = 1; step <= count; ++step) {
    TVKWin& candidate = *tab_order_[(start + (backwards ? count - step : step)) % count];
    platform::Window& window = *candidate.Window();
    if (window.IsVisible() && window.IsEnabled()) {
      window.Focus();
      return;
    }
  }
}

void TVKMainForm::ChildFocused(TVKWin& child) {
  if (child.TakesProgramFocus()) focus_memory_ = &child;
}

void TVKMainForm::AddTabStop(TVKWin& element, std::int32_t position) {
  // Positions count from 1, and one past the end is cut back: position 9 among three stops
  // appends. Zero or less appends too.
  if (position > 0) {
    const auto at = std::min(static_cast<std::size_t>(position - 1), tab_order_.size());
    tab_order_.insert(tab_order_.begin() + static_cast<std::ptrdiff_t>(at), &element);
  } else {
    tab_order_.push_back(&element);
  }
  // The first stop added gets the focus if no element has had it before.
  if (focus_memory_ == nullptr) focus_memory_ = &element;
}

void TVKMainForm::RestoreFocus() {
  // A remembered element that is now hidden or disabled cannot take the focus, so the form itself
  // does.
  if (focus_memory_ != nullptr && focus_memory_->Window()->IsVisible() &&
      focus_memory_->Window()->IsEnabled()) {
    focus_memory_->Window()->Focus();
  } else {
    form_->Focus();
  }
}

void TVKMainForm::Moved() {
  if (ApplicationWindow != nullptr) {
    const platform::Rect bounds = form_->Bounds();
    ApplicationWindow->Move(bounds.Left, bounds.Top);
  }
  TVKWin::Moved();
}

void TVKMainForm::Resized() {
  if (ApplicationWindow != nullptr) {
    // Only the width follows the form; the application window keeps its own height.
    ApplicationWindow->Resize(form_->Bounds().Width, ApplicationWindow->Bounds().Height);
  }
  TVKWin::Resized();
}

void TVKMainForm::Activated() {
  // Sent first, so that what receivers show, hide or disable counts when the focus is restored.
  calc::EmitNull(ActivatedEvent);
  RestoreFocus();
}

void TVKMainForm::Deactivated() { calc::EmitNull(DeactivatedEvent); }

bool TVKMainForm::CloseRequested() {
  // A nonzero value refuses the close, and ClosingEvent is then not sent.
  if (calc::ReadInt(MayCloseLink) != 0) return false;
  calc::EmitNull(ClosingEvent);
  return true;
}

bool TVKMainForm::SessionEnding() {
  // Sent even when the link then refuses, unlike ClosingEvent.
  calc::EmitNull(SessionEndingEvent);
  return calc::ReadInt(MayNotEndSessionLink) == 0;
}

void TVKMainForm::SessionEnded() {
  // The session ends now: no time to destroy the composition.
  AppRunning = 0;
  AppTerminated = true;
  // Leaves the shared pointer null, which the other methods test before using it.
  ApplicationWindow.reset();
  EndProgramSlot(0);
}

}  // namespace ui
