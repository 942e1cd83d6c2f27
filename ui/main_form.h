// TVKMainForm, the program's main window: a top-level window with its
// caption, frame and icon that carries every other element, starts the
// run, gives Tab navigation between its tab stops, remembers the focus and
// ends the program when it is closed. It shows nothing of its own.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "calc/data.h"
#include "calc/text.h"
#include "platform/window.h"
#include "ui/frame_styles.h"
#include "ui/vk_win.h"

namespace ui {

class TVKMainForm : public TVKWin {
 public:
  // Creates ApplicationWindow when the program has none yet, then the main
  // window, hidden, owned by it.
  TVKMainForm();
  ~TVKMainForm() override;

  // These take effect as soon as they are given.
  void SetCaption(const calc::Text& caption);
  void SetFrameStyle(std::uint8_t frame_style);  // a frame style named in ui/frame_styles.h
  void SetWindowIcon(std::unique_ptr<platform::Icon> icon);
  void SetNoTaskbarEntry(bool no_taskbar_entry);

  // Applied at Init, at the first showing or at a close.
  static constexpr std::uint8_t kOpaque = 255;  // less: semi-transparent where the platform can
  std::uint8_t Opacity = kOpaque;
  // At the first showing.
  static constexpr std::uint8_t kWindowAsShown = 0;
  static constexpr std::uint8_t kWindowMinimised = 1;
  static constexpr std::uint8_t kWindowMaximised = 2;
  std::uint8_t WindowState = kWindowAsShown;
  bool DragByClientArea = false;
  bool ClientSized = false;
  calc::Text PositionStore;  // empty: position and size are never stored

  calc::TPointLink StartEvent;
  calc::TPointLink ActivatedEvent;
  calc::TPointLink DeactivatedEvent;
  calc::TPointLink ClosingEvent;
  calc::TPointLink MayCloseLink;
  calc::TPointLink SessionEndingEvent;
  calc::TPointLink MayNotEndSessionLink;

  void Init() override;
  // Links live, start handlers run, window shown with the focus restored.
  void StartRun();
  // Tab and Shift+Tab move between the tab stops from now on.
  void EnableTabNavigation();

  platform::FormWindow& Form() const { return *form_; }

 protected:
  void MousePress(platform::MouseButton button) override;
  void Shown() override;
  bool NavigationKey(TVKWin& from, int key, platform::Modifiers modifiers) override;
  void ChildFocused(TVKWin& child) override;
  void AddTabStop(TVKWin& element, std::int32_t position) override;

  void Moved() override;
  void Resized() override;
  void Activated() override;
  void Deactivated() override;
  bool CloseRequested() override;
  bool SessionEnding() override;
  void SessionEnded() override;

 private:
  static void StartHandler(void* element);
  void MoveFocus(TVKWin& from, bool backwards);
  void RestoreFocus();

  platform::FormWindow* form_;  // owned by the base as its window
  std::unique_ptr<platform::Icon> icon_;
  bool created_application_window_ = false;
  bool navigation_on_ = false;
  bool shown_before_ = false;
  std::vector<TVKWin*> tab_order_;
  TVKWin* focus_memory_ = nullptr;
};

}  // namespace ui
