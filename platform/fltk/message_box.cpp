// A message box of this backend's own: FLTK's boxes open at the mouse
// pointer with an icon of their own; this one is centred on the screen,
// shows the text as it is ("@" and "&" included), draws the Windows icons
// only when asked, is wide enough for its caption, keeps its owner from
// input while it is up, and is closed by its OK button, Enter, Escape or
// the close box.
#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Window.H>
#include "platform/fltk/fl_draw.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/fltk/x11_hints.h"
#include "platform/fltk/native_widget.h"
#include "platform/fltk/text_encoding.h"
#include "platform/process.h"

namespace platform {

namespace {

constexpr int kMargin = 12;
constexpr int kIconSide = 32;
constexpr int kWidestText = 480;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr char kErrorCaption[] = "Error";
// The title bar is the window manager's: room for its caption in a bold
// face a little above the usual 8-point one, and on either side of it for
// three buttons, as window managers that centre the caption need.
constexpr Fl_Font kCaptionFace = FL_HELVETICA_BOLD;
constexpr int kCaptionSize = 12;
constexpr int kTitleBarButtonsRoom = 2 * 3 * 20;

class MessageText final : public Fl_Widget {
 public:
  MessageText(int x, int y, int w, int h, const std::string& utf8) : Fl_Widget(x, y, w, h) {
    copy_label(utf8.c_str());
    labelsize(FL_NORMAL_SIZE);
  }

 protected:
  void draw() override {
    fl_font(labelfont(), labelsize());
    fl_color(FL_FOREGROUND_COLOR);
    fl_draw(label(), x(), y(), w(), h(), FL_ALIGN_TOP_LEFT | FL_ALIGN_INSIDE | FL_ALIGN_WRAP, nullptr, 0);
  }
};

class MessageIconGlyph final : public Fl_Widget {
 public:
  MessageIconGlyph(int x, int y, MessageIcon icon) : Fl_Widget(x, y, kIconSide, kIconSide), icon_(icon) {}

 protected:
  void draw() override {
    if (icon_ == MessageIcon::Error) {
      fl_color(fl_rgb_color(204, 0, 0));
      fl_pie(x(), y(), w(), h(), 0, 360);
      fl_color(FL_WHITE);
      fl_line_style(FL_SOLID, 4);
      fl_line(x() + 10, y() + 10, x() + 21, y() + 21);
      fl_line(x() + 21, y() + 10, x() + 10, y() + 21);
      fl_line_style(0);
    } else {
      fl_color(fl_rgb_color(255, 204, 0));
      fl_polygon(x() + w() / 2, y() + 1, x() + w() - 1, y() + h() - 2, x(), y() + h() - 2);
      fl_color(FL_BLACK);
      fl_rectf(x() + w() / 2 - 2, y() + 10, 4, 11);
      fl_rectf(x() + w() / 2 - 2, y() + 24, 4, 4);
    }
  }

 private:
  MessageIcon icon_;
};

class MessageWindow final : public Fl_Window {
 public:
  MessageWindow(int w, int h) : Fl_Window(w, h) {}

  int handle(int event) override {
    if (event == FL_KEYBOARD && (Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter)) {
      hide();
      return 1;
    }
    return Fl_Window::handle(event);
  }
};

void CloseBox(Fl_Widget*, void* window) { static_cast<Fl_Window*>(window)->hide(); }

bool IsKeyboard(int event) {
  return event == FL_KEYBOARD || event == FL_KEYUP || event == FL_SHORTCUT || event == FL_FOCUS;
}

bool IsOtherInput(int event) {
  switch (event) {
    case FL_PUSH:
    case FL_RELEASE:
    case FL_DRAG:
    case FL_MOVE:
    case FL_MOUSEWHEEL:
    case FL_CLOSE:
    case FL_DND_ENTER:
    case FL_DND_DRAG:
    case FL_DND_RELEASE:
      return true;
    default:
      return false;
  }
}

// While a box is up its owner is as a disabled window on Windows, and the
// box the active one: the owner takes no click or close, and the keyboard
// focus and keys that reach it go to the box. FLTK's own modality lets the
// owner's activation move the focus back into it when the window manager
// gives it the X focus.
class OwnerInputBlock {
 public:
  OwnerInputBlock(Fl_Window* owner, Fl_Window& box) : owner_(owner), box_(box) {
    if (owner_ == nullptr) return;
    if (Blocks().empty()) {
      PassedOn() = Fl::event_dispatch();
      Fl::event_dispatch(&Dispatch);
    }
    Blocks().push_back(this);
  }
  OwnerInputBlock(const OwnerInputBlock&) = delete;
  OwnerInputBlock& operator=(const OwnerInputBlock&) = delete;
  ~OwnerInputBlock() {
    if (owner_ == nullptr) return;
    std::erase(Blocks(), this);
    if (Blocks().empty()) Fl::event_dispatch(PassedOn());
  }

 private:
  static std::vector<OwnerInputBlock*>& Blocks() {
    static std::vector<OwnerInputBlock*> blocks;
    return blocks;
  }
  static Fl_Event_Dispatch& PassedOn() {
    static Fl_Event_Dispatch dispatch = nullptr;
    return dispatch;
  }
  static int PassOn(int event, Fl_Window* window) {
    return PassedOn() != nullptr ? PassedOn()(event, window) : Fl::handle_(event, window);
  }
  // The latest box over the window wins, as boxes stack.
  static int Dispatch(int event, Fl_Window* window) {
    for (auto it = Blocks().rbegin(); it != Blocks().rend(); ++it) {
      if ((*it)->owner_ != window) continue;
      if (IsKeyboard(event)) return PassOn(event, &(*it)->box_);
      if (IsOtherInput(event)) return 0;
      break;
    }
    return PassOn(event, window);
  }

  Fl_Window* owner_;
  Fl_Window& box_;
};

}  // namespace

void ShowMessageBox(const Window* owner, std::string_view text, std::string_view caption, MessageIcon icon) {
  fltk::OpenDisplay();
  const std::string utf8 = fltk::Cp1251ToUtf8(text);
  const std::string title = caption.empty() ? std::string(kErrorCaption) : fltk::Cp1251ToUtf8(caption);

  fl_font(FL_HELVETICA, FL_NORMAL_SIZE);
  int text_w = 0;
  int text_h = 0;
  fl_measure(utf8.c_str(), text_w, text_h, 0);
  if (text_w > kWidestText) {
    text_w = kWidestText;
    fl_measure(utf8.c_str(), text_w, text_h, 0);
  }
  fl_font(kCaptionFace, kCaptionSize);
  const int caption_w = static_cast<int>(fl_width(title.c_str()) + 0.999);
  const int icon_room = icon == MessageIcon::None ? 0 : kIconSide + kMargin;
  const int content_h = std::max(text_h, icon == MessageIcon::None ? 0 : kIconSide);
  const int window_w = std::max({kMargin + icon_room + text_w + kMargin, kButtonWidth + 2 * kMargin,
                                 caption_w + kTitleBarButtonsRoom});
  const int window_h = kMargin + content_h + kMargin + kButtonHeight + kMargin;

  Fl_Group::current(nullptr);
  MessageWindow window(window_w, window_h);
  window.copy_label(title.c_str());
  window.xclass("ledcalc");
  if (icon != MessageIcon::None) new MessageIconGlyph(kMargin, kMargin, icon);
  new MessageText(kMargin + icon_room, kMargin + (content_h - text_h) / 2, text_w, text_h, utf8);
  auto* ok = new Fl_Button((window_w - kButtonWidth) / 2, window_h - kMargin - kButtonHeight, kButtonWidth,
                           kButtonHeight, "OK");
  ok->callback(&CloseBox, &window);
  window.end();
  window.callback(&CloseBox, &window);
  window.set_modal();

  int screen_x = 0;
  int screen_y = 0;
  int screen_w = 0;
  int screen_h = 0;
  Fl::screen_work_area(screen_x, screen_y, screen_w, screen_h);
  window.position(screen_x + (screen_w - window_w) / 2, screen_y + (screen_h - window_h) / 2);
  Fl_Widget* owner_widget = owner != nullptr ? fltk::WidgetOf(*owner) : nullptr;
  Fl_Window* owner_window = owner_widget != nullptr ? owner_widget->top_window() : nullptr;
  const OwnerInputBlock block(owner_window, window);
  fltk::ShowWithHints(window, [&] {
    fltk::SetDialogHints(window, owner_window);
    fltk::SetCaptionHint(window, title.c_str());
  });
  ok->take_focus();
  while (window.shown()) Fl::wait();
}

}  // namespace platform
