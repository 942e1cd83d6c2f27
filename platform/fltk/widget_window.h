// What every child window does with its FLTK widget: position and size,
// colour, edge, font, visibility, focus and the element's event target.
// Positions, sizes and text extents cross the interface in 96-dpi units;
// the widget has them scaled to the display (device_scale.h).
// `Widget` is a ReportingWidget that also offers the kind's own steps:
// ApplyBack(), ApplyEdge(Edge), ApplyFont(const FlFont&), ApplyFlatStyle().
#pragma once

#include <FL/Fl.H>
#include <FL/Fl_Group.H>

#include <string>
#include <string_view>

#include "platform/fltk/colours.h"
#include "platform/fltk/device_scale.h"
#include "platform/fltk/failure_relay.h"
#include "platform/fltk/fonts.h"
#include "platform/fltk/native_widget.h"
#include "platform/fltk/text_measure.h"
#include "platform/window.h"

namespace platform::fltk {

// The FLTK group that a backend window gives its children.
Fl_Group& ChildArea(Window& parent);

template <class Interface, class Widget>
class WidgetWindow : public Interface, public NativeWidget {
 public:
  // The widget is made hidden, as every window is, inside `parent`.
  template <class... Arguments>
  explicit WidgetWindow(Window& parent, Arguments&&... arguments) {
    Fl_Group::current(nullptr);
    widget_ = new Widget(std::forward<Arguments>(arguments)...);
    widget_->hide();
    ChildArea(parent).add(widget_);
  }
  WidgetWindow(const WidgetWindow&) = delete;
  WidgetWindow& operator=(const WidgetWindow&) = delete;
  // FLTK takes the widget out of its parent as it goes.
  ~WidgetWindow() override { delete widget_; }

  void SetEvents(WindowEvents* events) override { widget_->Report.Events = events; }

  Rect Bounds() const override {
    return DeviceScale().FromDevice(Rect{widget_->x(), widget_->y(), widget_->w(), widget_->h()});
  }

  void Move(int left, int top) override {
    const Rect bounds = Bounds();
    if (left == bounds.Left && top == bounds.Top) return;
    Place(Rect{left, top, bounds.Width, bounds.Height});
    Report([](WindowEvents& events) { events.OnMoved(); });
  }

  void Resize(int width, int height) override {
    const Rect bounds = Bounds();
    Size proposed{width, height};
    Report([&](WindowEvents& events) { events.OnResizing(proposed); });
    if (proposed == Size{bounds.Width, bounds.Height}) return;
    Place(Rect{bounds.Left, bounds.Top, proposed.Width, proposed.Height});
    Report([](WindowEvents& events) { events.OnResized(); });
  }

  // The edge is drawn in device pixels, the same at every scale.
  Size ClientSize() const override {
    return DeviceScale().FromDevice(
        Size{widget_->w() - Fl::box_dw(widget_->box()), widget_->h() - Fl::box_dh(widget_->box())});
  }

  void SetClientSize(int width, int height) override {
    Resize(width + Fl::box_dw(widget_->box()), height + Fl::box_dh(widget_->box()));
  }

  Colour BackColour() const override { return back_colour_; }

  void SetBackColour(Colour colour) override {
    back_colour_ = colour;
    widget_->color(ToFlColour(colour));
    widget_->ApplyBack();
    widget_->redraw();
  }

  void SetTransparentBack(bool transparent) override {
    widget_->Transparent = transparent;
    widget_->ApplyBack();
    widget_->redraw();
  }

  Edge CurrentEdge() const override { return edge_; }

  void SetEdge(Edge edge) override {
    edge_ = edge;
    widget_->ApplyEdge(edge);
    widget_->redraw();
  }

  void AddFlatStyle() override {
    widget_->ApplyFlatStyle();
    widget_->redraw();
  }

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

  FontSpec Font() const override { return font_; }

  void SetFont(const FontSpec& font) override {
    font_ = font;
    widget_->ApplyFont(DeviceFont(font));
    widget_->redraw();
  }

  Size MeasureText(std::string_view text) const override { return MeasureInUnits(font_, text); }

  bool IsTabStop() const override { return tab_stop_; }
  void SetTabStop(bool tab_stop) override { tab_stop_ = tab_stop; }
  void Focus() override { widget_->take_focus(); }
  bool HasFocus() const override { return Fl::focus() == widget_; }

  // Visible only while the window that holds it is, as on Windows.
  bool IsVisible() const override { return widget_->visible_r() != 0; }

  void SetVisible(bool visible) override {
    if (visible == (widget_->visible() != 0)) return;
    if (visible) {
      widget_->show();
      Report([](WindowEvents& events) { events.OnShown(); });
    } else {
      widget_->hide();
      Report([](WindowEvents& events) { events.OnHidden(); });
    }
  }

  void BringToTop() override {
    if (Fl_Group* parent = widget_->parent()) {
      parent->insert(*widget_, parent->children());
      widget_->redraw();
    }
  }

  void Invalidate() override { widget_->redraw(); }

  Fl_Widget& FlWidget() const override { return *widget_; }

 protected:
  Widget& widget() const { return *widget_; }

  template <class Call>
  void Report(Call&& call) {
    if (widget_->Report.Events != nullptr) Deliver([&] { call(*widget_->Report.Events); });
  }

 private:
  // resize(): a text box's position() is its caret.
  void Place(const Rect& bounds) {
    const Rect device = DeviceScale().ToDevice(bounds);
    widget_->resize(device.Left, device.Top, device.Width, device.Height);
    RedrawParent();
  }

  void RedrawParent() {
    if (widget_->parent() != nullptr) widget_->parent()->redraw();
  }

  Widget* widget_;
  Colour back_colour_ = 0;
  Edge edge_ = Edge::None;
  FontSpec font_;
  bool tab_stop_ = false;
};

}  // namespace platform::fltk
