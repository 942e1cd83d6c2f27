// The main window is the page's client area, at the page's top-left: the
// page has no frame of its own, so the frame that Windows would draw
// around the client area is only counted (its outer size keeps the layout),
// and the caption and icon are the page's title and favicon.
#include <algorithm>
#include <string>

#include "platform/shared/frame_metrics.h"
#include "platform/web/element.h"
#include "platform/web/web_icon.h"

namespace platform::web {

namespace {

// A window as Windows creates one by default: caption, sizing frame,
// minimise and maximise boxes.
constexpr FrameLook kOverlappedFrame{true, true, true, true, false, false, false, false};

// No element: a page has no taskbar entry of its own to carry.
class ApplicationStandIn final : public ApplicationWindow {
 public:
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
  void SetTaskbarEntry(bool) override {}

 private:
  Rect bounds_;
};

class Form final : public ElementWindow<FormWindow> {
 public:
  Form() : ElementWindow(kDomForm, nullptr) { insets_ = InsetsOf(kOverlappedFrame); }

  Rect Bounds() const override {
    return Rect{bounds_.Left, bounds_.Top, client_.Width + insets_.Left + insets_.Right,
                client_.Height + insets_.Top + insets_.Bottom};
  }

  // Wherever the window is placed, the page shows it at its top-left.
  void Move(int left, int top) override {
    if (left == bounds_.Left && top == bounds_.Top) return;
    bounds_.Left = left;
    bounds_.Top = top;
    Report([](WindowEvents& events) { events.OnMoved(); });
  }

  void Resize(int width, int height) override {
    const Rect outer = Bounds();
    Size proposed{width, height};
    Report([&](WindowEvents& events) { events.OnResizing(proposed); });
    if (proposed == Size{outer.Width, outer.Height}) return;
    client_ = Size{std::max(proposed.Width - insets_.Left - insets_.Right, 1),
                   std::max(proposed.Height - insets_.Top - insets_.Bottom, 1)};
    ledcalc_dom_place(Id(), 0, 0, client_.Width, client_.Height);
    Report([](WindowEvents& events) { events.OnResized(); });
  }

  Size ClientSize() const override { return client_; }

  void SetClientSize(int width, int height) override {
    Resize(width + insets_.Left + insets_.Right, height + insets_.Top + insets_.Bottom);
  }

  void SetVisible(bool visible) override {
    const bool was_visible = IsVisible();
    ElementWindow::SetVisible(visible);
    // Showing a main window activates it, as on Windows.
    if (visible && !was_visible) Report([](WindowEvents& events) { events.OnActivated(); });
  }

  void SetCaption(std::string_view caption) override { ledcalc_dom_set_caption(caption.data(), caption.size()); }

  // Windows keeps the outer size when the frame changes.
  void SetFrame(const FrameLook& frame) override {
    const Rect outer = Bounds();
    insets_ = InsetsOf(frame);
    client_ = Size{std::max(outer.Width - insets_.Left - insets_.Right, 1),
                   std::max(outer.Height - insets_.Top - insets_.Bottom, 1)};
    ledcalc_dom_place(Id(), 0, 0, client_.Width, client_.Height);
  }

  void SetIcon(const Icon& icon) override {
    if (const auto* own = dynamic_cast<const WebIcon*>(&icon)) {
      ledcalc_dom_set_icon(own->File().data(), own->File().size());
    }
  }

  void SetOpacity(std::uint8_t opacity) override { ledcalc_dom_set_opacity(Id(), opacity); }
  // A page is not minimised, maximised or moved by the program.
  void Minimise() override {}
  void Maximise() override {}
  void StartDragMove() override {}

 private:
  FrameInsets insets_;
  Size client_{1, 1};
};

}  // namespace

}  // namespace platform::web

namespace platform {

std::unique_ptr<ApplicationWindow> CreateApplicationWindow() { return std::make_unique<web::ApplicationStandIn>(); }

std::unique_ptr<FormWindow> CreateForm(ApplicationWindow*) { return std::make_unique<web::Form>(); }

}  // namespace platform
