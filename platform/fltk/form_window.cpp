#include "platform/fltk/form_window.h"

#include <FL/Fl.H>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/fltk/device_scale.h"
#include "platform/fltk/form_widget.h"
#include "platform/fltk/icon.h"
#include "platform/fltk/text_encoding.h"
#include "platform/fltk/widget_window.h"
#include "platform/fltk/window_base.h"
#include "platform/fltk/x11_hints.h"

namespace platform::fltk {

namespace {

// A window as Windows creates one by default: caption, sizing frame,
// minimise and maximise boxes.
constexpr FrameLook kOverlappedFrame{true, true, true, true, false, false, false, false};

class Form;

FrameHints HintsOf(const FrameLook& frame) {
  return FrameHints{frame.Caption, frame.Caption || frame.SizingFrame || frame.RaisedFrame, frame.SizingFrame,
                    frame.MinimiseBox, frame.MaximiseBox};
}

// No X window: see form_window.h. What it is told of the taskbar entry,
// which is its own on Windows, it hands to the main windows it owns.
class ApplicationStandIn final : public ApplicationWindow {
 public:
  ApplicationStandIn() = default;
  ApplicationStandIn(const ApplicationStandIn&) = delete;
  ApplicationStandIn& operator=(const ApplicationStandIn&) = delete;
  // The message loop lets go of the application window before the
  // composition destroys the main window.
  ~ApplicationStandIn() override;

  Rect Bounds() const override { return bounds_; }
  void Move(int left, int top) override {
    bounds_.Left = left;
    bounds_.Top = top;
  }
  void Resize(int width, int height) override {
    bounds_.Width = width;
    bounds_.Height = height;
  }
  // The entry is there while this window is visible and asked to have one.
  void SetVisible(bool visible) override;
  // The entry's caption: the icon name of the windows it owns.
  void SetCaption(std::string_view caption) override;
  // One icon serves a window's title bar and its entry on X11.
  void SetIcon(const Icon& icon) override;
  void SetTaskbarEntry(bool shown) override;

  void Adopt(Form* form);
  void Release(Form* form) { std::erase(owned_, form); }

 private:
  bool EntryShown() const { return visible_ && taskbar_entry_; }

  Rect bounds_;
  bool visible_ = false;
  bool taskbar_entry_ = true;
  std::string caption_;  // UTF-8; empty leaves each window its own
  std::vector<Form*> owned_;
};

class Form final : public WindowBase<FormWindow, FormWidget> {
 public:
  explicit Form(ApplicationWindow* owner)
      : WindowBase(MakeWidget()), owner_(dynamic_cast<ApplicationStandIn*>(owner)) {
    widget().Insets = InsetsOf(frame_);
    if (owner_ != nullptr) owner_->Adopt(this);
  }
  ~Form() override {
    if (owner_ != nullptr) owner_->Release(this);
  }

  FormWidget& Native() const { return widget(); }
  void ForgetOwner() { owner_ = nullptr; }

  // The client area is scaled to the display; the frame around it is the
  // window manager's, or the one that Windows would draw at 96 dpi.
  Rect Bounds() const override {
    const FormWidget& widget = this->widget();
    const FrameInsets& insets = widget.Insets;
    const Rect client = DeviceScale().FromDevice(Rect{widget.x(), widget.y(), widget.w(), widget.h()});
    return Rect{client.Left, client.Top, client.Width + insets.Left + insets.Right,
                client.Height + insets.Top + insets.Bottom};
  }

  void Move(int left, int top) override {
    placed_at_ = {DeviceScale().ToDevice(left), DeviceScale().ToDevice(top)};
    widget().position(placed_at_.Left, placed_at_.Top);
  }

  void Resize(int width, int height) override {
    const FrameInsets& insets = widget().Insets;
    SetClientSize(width - insets.Left - insets.Right, height - insets.Top - insets.Bottom);
  }

  Size ClientSize() const override { return DeviceScale().FromDevice(Size{widget().w(), widget().h()}); }

  void SetClientSize(int width, int height) override {
    const Size device = DeviceScale().ToDevice(Size{width > 0 ? width : 1, height > 0 ? height : 1});
    widget().size(device.Width, device.Height);
    ApplySizeRange();
  }

  void Focus() override { widget().FocusSelf(); }

  bool IsVisible() const override { return widget().shown() && widget().visible(); }

  void SetVisible(bool visible) override {
    if (visible == IsVisible()) return;
    FormWidget& widget = this->widget();
    if (!visible) {
      widget.hide();
      Report([](WindowEvents& events) { events.OnHidden(); });
      return;
    }
    ShowWithHints(widget, [this, &widget] {
      // FLTK keeps a new window clear of the screen's edges for a frame that
      // it guesses at; the window belongs where it was placed.
      PlaceShownWindow(widget, placed_at_.Left, placed_at_.Top);
      ApplyCaptionHints();
      ApplyWindowManagerHints();
    });
    Report([](WindowEvents& events) { events.OnShown(); });
    // Showing a main window activates it on Windows; the X focus, when the
    // window manager gives it, then finds the window already active.
    widget.ReportActivation(true);
  }

  void BringToTop() override {
    if (widget().shown()) widget().show();
  }

  void SetCaption(std::string_view caption) override {
    widget().copy_label(Cp1251ToUtf8(caption).c_str());
    ApplyCaptionHints();
  }

  void SetFrame(const FrameLook& frame) override {
    const int width = widget().w();
    const int height = widget().h();
    frame_ = frame;
    widget().Insets = InsetsOf(frame);
    // Windows keeps the outer size when the frame changes.
    widget().size(width, height);
    ApplySizeRange();
  }

  void SetIcon(const Icon& icon) override {
    if (const auto* own = dynamic_cast<const FltkIcon*>(&icon)) {
      const std::vector<const Fl_RGB_Image*>& images = own->Images();
      widget().icons(const_cast<const Fl_RGB_Image**>(images.data()), static_cast<int>(images.size()));
    }
  }

  // What the owner says of the taskbar entry, which on X11 is this window's.
  void ShowTaskbarEntry(bool shown) {
    taskbar_entry_ = shown;
    SetTaskbarHint(widget(), shown);
  }

  // Empty: the window's own caption.
  void SetTaskbarCaption(const std::string& utf8) {
    taskbar_caption_ = utf8;
    widget().iconlabel(taskbar_caption_.empty() ? nullptr : taskbar_caption_.c_str());
    ApplyCaptionHints();
  }

  void SetOpacity(std::uint8_t opacity) override {
    opacity_ = opacity;
    SetOpacityHint(widget(), opacity);
  }

  void Minimise() override { widget().iconize(); }
  void Maximise() override { RequestMaximise(widget()); }
  void StartDragMove() override { RequestMoveByPointer(widget()); }

 private:
  static FormWidget* MakeWidget() {
    Fl_Group::current(nullptr);
    return new FormWidget();
  }

  // A window without a sizing frame keeps its size; FLTK tells the window
  // manager so, and rewrites its frame hints and gravity as it does.
  void ApplySizeRange() {
    if (frame_.SizingFrame) {
      widget().size_range(1, 1);
    } else {
      widget().size_range(widget().w(), widget().h(), widget().w(), widget().h());
    }
    SetFrameHints(widget(), HintsOf(frame_));
    PlaceFrameCorner(widget());
  }

  void ApplyCaptionHints() {
    SetCaptionHint(widget(), widget().label());
    if (!taskbar_caption_.empty()) SetIconNameHint(widget(), taskbar_caption_.c_str());
  }

  void ApplyWindowManagerHints() {
    SetFrameHints(widget(), HintsOf(frame_));
    if (!taskbar_entry_) SetTaskbarHint(widget(), false);
    if (opacity_ != 255) SetOpacityHint(widget(), opacity_);
  }

  // In device pixels.
  struct Place {
    int Left = 0;
    int Top = 0;
  };

  ApplicationStandIn* owner_;
  Place placed_at_;
  FrameLook frame_ = kOverlappedFrame;
  bool taskbar_entry_ = true;
  std::string taskbar_caption_;  // UTF-8
  std::uint8_t opacity_ = 255;
};

ApplicationStandIn::~ApplicationStandIn() {
  for (Form* form : owned_) form->ForgetOwner();
}

void ApplicationStandIn::SetVisible(bool visible) {
  visible_ = visible;
  for (Form* form : owned_) form->ShowTaskbarEntry(EntryShown());
}

void ApplicationStandIn::SetCaption(std::string_view caption) {
  caption_ = Cp1251ToUtf8(caption);
  for (Form* form : owned_) form->SetTaskbarCaption(caption_);
}

void ApplicationStandIn::SetIcon(const Icon& icon) {
  for (Form* form : owned_) form->SetIcon(icon);
}

void ApplicationStandIn::SetTaskbarEntry(bool shown) {
  taskbar_entry_ = shown;
  for (Form* form : owned_) form->ShowTaskbarEntry(EntryShown());
}

void ApplicationStandIn::Adopt(Form* form) {
  owned_.push_back(form);
  form->ShowTaskbarEntry(EntryShown());
  if (!caption_.empty()) form->SetTaskbarCaption(caption_);
}

}  // namespace

FormWidget* FormWidgetOf(Window& window) {
  auto* form = dynamic_cast<Form*>(&window);
  return form != nullptr ? &form->Native() : nullptr;
}

Fl_Group& ChildArea(Window& parent) {
  FormWidget* form = FormWidgetOf(parent);
  if (form == nullptr) throw std::invalid_argument("child windows live on a main window");
  return *form;
}

}  // namespace platform::fltk

namespace platform {

std::unique_ptr<ApplicationWindow> CreateApplicationWindow() { return std::make_unique<fltk::ApplicationStandIn>(); }

std::unique_ptr<FormWindow> CreateForm(ApplicationWindow* owner) {
  fltk::WatchActivation();
  return std::make_unique<fltk::Form>(owner);
}

}  // namespace platform
