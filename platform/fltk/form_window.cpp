#include "platform/fltk/form_window.h"

#include <FL/Fl.H>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/fltk/colours.h"
#include "platform/fltk/device_scale.h"
#include "platform/fltk/failure_relay.h"
#include "platform/fltk/fonts.h"
#include "platform/fltk/form_widget.h"
#include "platform/fltk/icon.h"
#include "platform/fltk/native_widget.h"
#include "platform/fltk/text_encoding.h"
#include "platform/fltk/text_measure.h"
#include "platform/fltk/widget_window.h"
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

// No X window: see form_window.h.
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
  // The main window shows itself, with its own caption and icon.
  void SetVisible(bool) override {}
  void SetCaption(std::string_view) override {}
  void SetIcon(const Icon&) override {}
  void SetTaskbarEntry(bool shown) override;

  bool TaskbarEntry() const { return taskbar_entry_; }
  void Adopt(Form* form) { owned_.push_back(form); }
  void Release(Form* form) { std::erase(owned_, form); }

 private:
  Rect bounds_;
  bool taskbar_entry_ = true;
  std::vector<Form*> owned_;
};

class Form final : public FormWindow, public NativeWidget {
 public:
  explicit Form(ApplicationWindow* owner) : owner_(dynamic_cast<ApplicationStandIn*>(owner)) {
    Fl_Group::current(nullptr);
    widget_ = new FormWidget();
    widget_->Insets = InsetsOf(frame_);
    if (owner_ != nullptr) {
      owner_->Adopt(this);
      taskbar_entry_ = owner_->TaskbarEntry();
    }
  }
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;
  ~Form() override {
    if (owner_ != nullptr) owner_->Release(this);
    delete widget_;
  }

  Fl_Widget& FlWidget() const override { return *widget_; }
  FormWidget& Native() const { return *widget_; }
  void ForgetOwner() { owner_ = nullptr; }

  void SetEvents(WindowEvents* events) override { widget_->Report.Events = events; }

  // The client area is scaled to the display; the frame around it is the
  // window manager's, or the one that Windows would draw at 96 dpi.
  Rect Bounds() const override {
    const FrameInsets& insets = widget_->Insets;
    const Rect client = DeviceScale().FromDevice(Rect{widget_->x(), widget_->y(), widget_->w(), widget_->h()});
    return Rect{client.Left, client.Top, client.Width + insets.Left + insets.Right,
                client.Height + insets.Top + insets.Bottom};
  }

  void Move(int left, int top) override {
    placed_at_ = {DeviceScale().ToDevice(left), DeviceScale().ToDevice(top)};
    widget_->position(placed_at_.Left, placed_at_.Top);
  }

  void Resize(int width, int height) override {
    const FrameInsets& insets = widget_->Insets;
    SetClientSize(width - insets.Left - insets.Right, height - insets.Top - insets.Bottom);
  }

  Size ClientSize() const override { return DeviceScale().FromDevice(Size{widget_->w(), widget_->h()}); }

  void SetClientSize(int width, int height) override {
    const Size device = DeviceScale().ToDevice(Size{width > 0 ? width : 1, height > 0 ? height : 1});
    widget_->size(device.Width, device.Height);
    ApplySizeRange();
  }

  Colour BackColour() const override { return back_colour_; }

  void SetBackColour(Colour colour) override {
    back_colour_ = colour;
    widget_->color(ToFlColour(colour));
    widget_->redraw();
  }

  // The client area is the window itself; it always paints its background.
  void SetTransparentBack(bool) override {}
  Edge CurrentEdge() const override { return edge_; }
  // A main window's look is its frame (SetFrame).
  void SetEdge(Edge edge) override { edge_ = edge; }
  void AddFlatStyle() override {}

  bool IsEnabled() const override { return widget_->active() != 0; }

  void SetEnabled(bool enabled) override {
    if (enabled) {
      widget_->activate();
    } else {
      widget_->deactivate();
    }
  }

  void SetCursor(int cursor_id) override { widget_->Report.CursorId = cursor_id; }
  void WatchMouseHover() override { widget_->Report.WatchHover = true; }
  void CaptureMouse() override { Fl::pushed(widget_); }

  void ReleaseMouse() override {
    if (Fl::pushed() == widget_) Fl::pushed(nullptr);
  }

  // The title bar uses the window manager's font; the font is kept for the
  // element to read back.
  FontSpec Font() const override { return font_; }
  void SetFont(const FontSpec& font) override { font_ = font; }
  Size MeasureText(std::string_view text) const override { return MeasureInUnits(font_, text); }

  bool IsTabStop() const override { return false; }
  void SetTabStop(bool) override {}
  void Focus() override { widget_->FocusSelf(); }
  bool HasFocus() const override { return Fl::focus() == widget_; }

  bool IsVisible() const override { return widget_->shown() && widget_->visible(); }

  void SetVisible(bool visible) override {
    if (visible == IsVisible()) return;
    if (!visible) {
      widget_->hide();
      Report([](WindowEvents& events) { events.OnHidden(); });
      return;
    }
    ShowWithHints(*widget_, [this] {
      // FLTK keeps a new window clear of the screen's edges for a frame that
      // it guesses at; the window belongs where it was placed.
      PlaceShownWindow(*widget_, placed_at_.Left, placed_at_.Top);
      SetCaptionHint(*widget_, widget_->label());
      ApplyWindowManagerHints();
    });
    Report([](WindowEvents& events) { events.OnShown(); });
    // Showing a main window activates it on Windows; the X focus, when the
    // window manager gives it, then finds the window already active.
    widget_->ReportActivation(true);
  }

  void BringToTop() override {
    if (widget_->shown()) widget_->show();
  }

  void Invalidate() override { widget_->redraw(); }

  void SetCaption(std::string_view caption) override {
    widget_->copy_label(Cp1251ToUtf8(caption).c_str());
    SetCaptionHint(*widget_, widget_->label());
  }

  void SetFrame(const FrameLook& frame) override {
    const int width = widget_->w();
    const int height = widget_->h();
    frame_ = frame;
    widget_->Insets = InsetsOf(frame);
    // Windows keeps the outer size when the frame changes.
    widget_->size(width, height);
    ApplySizeRange();
  }

  void SetIcon(const Icon& icon) override {
    if (const auto* own = dynamic_cast<const FltkIcon*>(&icon)) {
      const std::vector<const Fl_RGB_Image*>& images = own->Images();
      widget_->icons(const_cast<const Fl_RGB_Image**>(images.data()), static_cast<int>(images.size()));
    }
  }

  void SetTaskbarEntry(bool shown) {
    taskbar_entry_ = shown;
    SetTaskbarHint(*widget_, shown);
  }

  void SetOpacity(std::uint8_t opacity) override {
    opacity_ = opacity;
    SetOpacityHint(*widget_, opacity);
  }

  void Minimise() override { widget_->iconize(); }
  void Maximise() override { RequestMaximise(*widget_); }
  void StartDragMove() override { RequestMoveByPointer(*widget_); }

 private:
  template <class Call>
  void Report(Call&& call) {
    if (widget_->Report.Events != nullptr) Deliver([&] { call(*widget_->Report.Events); });
  }

  // A window without a sizing frame keeps its size; FLTK tells the window
  // manager so, and rewrites its frame hints and gravity as it does.
  void ApplySizeRange() {
    if (frame_.SizingFrame) {
      widget_->size_range(1, 1);
    } else {
      widget_->size_range(widget_->w(), widget_->h(), widget_->w(), widget_->h());
    }
    SetFrameHints(*widget_, HintsOf(frame_));
    PlaceFrameCorner(*widget_);
  }

  void ApplyWindowManagerHints() {
    SetFrameHints(*widget_, HintsOf(frame_));
    if (!taskbar_entry_) SetTaskbarHint(*widget_, false);
    if (opacity_ != 255) SetOpacityHint(*widget_, opacity_);
  }

  // In device pixels.
  struct Place {
    int Left = 0;
    int Top = 0;
  };

  ApplicationStandIn* owner_;
  FormWidget* widget_;
  Place placed_at_;
  FrameLook frame_ = kOverlappedFrame;
  Colour back_colour_ = 0;
  Edge edge_ = Edge::None;
  FontSpec font_;
  bool taskbar_entry_ = true;
  std::uint8_t opacity_ = 255;
};

ApplicationStandIn::~ApplicationStandIn() {
  for (Form* form : owned_) form->ForgetOwner();
}

void ApplicationStandIn::SetTaskbarEntry(bool shown) {
  taskbar_entry_ = shown;
  for (Form* form : owned_) form->SetTaskbarEntry(shown);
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
