// A message box of this backend's own: FLTK's boxes open at the mouse
// pointer with an icon of their own; this one is centred on the screen,
// shows the text as it is ("@" and "&" included), draws the Windows icons
// only when asked, is wide enough for its caption, grows with the display's
// scale as the main window does, keeps its owner from input while it is up,
// and is closed by its OK button, Enter, Escape or the close box.
#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Window.H>
#include "platform/fltk/fl_draw.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/fltk/device_scale.h"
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
  MessageText(int x, int y, int w, int h, const std::string& utf8, int font_size) : Fl_Widget(x, y, w, h) {
    copy_label(utf8.c_str());
    labelsize(font_size);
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
  MessageIconGlyph(int x, int y, int side, MessageIcon icon) : Fl_Widget(x, y, side, side), icon_(icon) {}

 protected:
  // Drawn on a grid of kIconSide steps, whatever the side it is given.
  void draw() override {
    const auto at = [this](int steps) { return steps * w() / kIconSide; };
    if (icon_ == MessageIcon::Error) {
      fl_color(fl_rgb_color(204, 0, 0));
      fl_pie(x(), y(), w(), h(), 0, 360);
      fl_color(FL_WHITE);
      fl_line_style(FL_SOLID, at(4));
      fl_line(x() + at(10), y() + at(10), x() + at(21), y() + at(21));
      fl_line(x() + at(21), y() + at(10), x() + at(10), y() + at(21));
      fl_line_style(0);
    } else {
      fl_color(fl_rgb_color(255, 204, 0));
      fl_polygon(x() + w() / 2, y() + at(1), x() + w() - at(1), y() + h() - at(2), x(), y() + h() - at(2));
      fl_color(FL_BLACK);
      fl_rectf(x() + w() / 2 - at(2), y() + at(10), at(4), at(11));
      fl_rectf(x() + w() / 2 - at(2), y() + at(24), at(4), at(4));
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
  const DisplayScale& scale = fltk::DeviceScale();
  const int margin = scale.ToDevice(kMargin);
  const int icon_side = scale.ToDevice(kIconSide);
  const int button_w = scale.ToDevice(kButtonWidth);
  const int button_h = scale.ToDevice(kButtonHeight);
  const int font_size = scale.FontToDevice(FL_NORMAL_SIZE);

  fl_font(FL_HELVETICA, font_size);
  int text_w = 0;
  int text_h = 0;
  fl_measure(utf8.c_str(), text_w, text_h, 0);
  if (text_w > scale.ToDevice(kWidestText)) {
    text_w = scale.ToDevice(kWidestText);
    fl_measure(utf8.c_str(), text_w, text_h, 0);
  }
  fl_font(kCaptionFace, scale.FontToDevice(kCaptionSize));
  const int caption_w = static_cast<int>(fl_width(title.c_str()) + 0.999);
  const int icon_room = icon == MessageIcon::None ? 0 : icon_side + margin;
  const int content_h = std::max(text_h, icon == MessageIcon::None ? 0 : icon_side);
  const int window_w = std::max({margin + icon_room + text_w + margin, button_w + 2 * margin,
                                 caption_w + scale.ToDevice(kTitleBarButtonsRoom)});
  const int window_h = margin + content_h + margin + button_h + margin;

  Fl_Group::current(nullptr);
  MessageWindow window(window_w, window_h);
  window.copy_label(title.c_str());
  window.xclass("ledcalc");
  if (icon != MessageIcon::None) new MessageIconGlyph(margin, margin, icon_side, icon);
  new MessageText(margin + icon_room, margin + (content_h - text_h) / 2, text_w, text_h, utf8, font_size);
  auto* ok = new Fl_Button((window_w - button_w) / 2, window_h - margin - button_h, button_w, button_h, "OK");
  ok->labelsize(font_size);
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
