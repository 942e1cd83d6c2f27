// What every child window does with its FLTK widget beyond what every
// window does (window_base.h): position and size inside its main window,
// visibility, focus, stacking, and the control settings (edge, transparent
// back, flat style, tab stop).
// Positions, sizes and text extents cross the interface in 96-dpi units;
// the widget has them scaled to the display (device_scale.h).
// A kind whose widget has more to do for a control setting offers the
// step, and a kind without it does nothing more: a `Transparent` flag that
// its drawing reads, ApplyEdge(Edge), ApplyFlatStyle().
#pragma once

#include <FL/Fl.H>
#include <FL/Fl_Group.H>

#include <utility>

#include "platform/fltk/device_scale.h"
#include "platform/fltk/window_base.h"
#include "platform/window.h"

namespace platform::fltk {

// The FLTK group that a backend window gives its children.
Fl_Group& ChildArea(Window& parent);

template <class Interface, class Widget>
class WidgetWindow : public WindowBase<Interface, Widget> {
 public:
  // The widget is made hidden, as every window is, inside `parent`.
  template <class... Arguments>
  explicit WidgetWindow(Window& parent, Arguments&&... arguments)
      : WindowBase<Interface, Widget>(AddWidget(ChildArea(parent), std::forward<Arguments>(arguments)...)) {}

  Rect Bounds() const override {
    const Widget& widget = this->widget();
    return DeviceScale().FromDevice(Rect{widget.x(), widget.y(), widget.w(), widget.h()});
  }

  void Move(int left, int top) override {
    const Rect bounds = Bounds();
    if (left == bounds.Left && top == bounds.Top) return;
    Place(Rect{left, top, bounds.Width, bounds.Height});
    this->Report([](WindowEvents& events) { events.OnMoved(); });
  }

  void Resize(int width, int height) override {
    const Rect bounds = Bounds();
    Size proposed{width, height};
    this->Report([&](WindowEvents& events) { events.OnResizing(proposed); });
    if (proposed == Size{bounds.Width, bounds.Height}) return;
    Place(Rect{bounds.Left, bounds.Top, proposed.Width, proposed.Height});
    this->Report([](WindowEvents& events) { events.OnResized(); });
  }

  // The edge is drawn in device pixels, the same at every scale.
  Size ClientSize() const override {
    const Widget& widget = this->widget();
    return DeviceScale().FromDevice(
        Size{widget.w() - Fl::box_dw(widget.box()), widget.h() - Fl::box_dh(widget.box())});
  }

  void SetClientSize(int width, int height) override {
    const Widget& widget = this->widget();
    Resize(width + Fl::box_dw(widget.box()), height + Fl::box_dh(widget.box()));
  }

  Edge CurrentEdge() const override { return edge_; }

  void SetEdge(Edge edge) override {
    edge_ = edge;
    if constexpr (requires(Widget& widget) { widget.ApplyEdge(Edge::None); }) {
      this->widget().ApplyEdge(edge);
      this->widget().redraw();
    }
  }

  void SetTransparentBack(bool transparent) override {
    if constexpr (requires(Widget& widget) { widget.Transparent = true; }) {
      this->widget().Transparent = transparent;
      this->widget().redraw();
    }
  }

  void AddFlatStyle() override {
    if constexpr (requires(Widget& widget) { widget.ApplyFlatStyle(); }) {
      this->widget().ApplyFlatStyle();
      this->widget().redraw();
    }
  }

  bool IsTabStop() const override { return tab_stop_; }
  void SetTabStop(bool tab_stop) override { tab_stop_ = tab_stop; }
  void Focus() override { this->widget().take_focus(); }

  // Visible only while the window that holds it is, as on Windows.
  bool IsVisible() const override { return this->widget().visible_r() != 0; }

  void SetVisible(bool visible) override {
    Widget& widget = this->widget();
    if (visible == (widget.visible() != 0)) return;
    if (visible) {
      widget.show();
      this->Report([](WindowEvents& events) { events.OnShown(); });
    } else {
      widget.hide();
      this->Report([](WindowEvents& events) { events.OnHidden(); });
    }
  }

  void BringToTop() override {
    Widget& widget = this->widget();
    if (Fl_Group* parent = widget.parent()) {
      parent->insert(widget, parent->children());
      widget.redraw();
    }
  }

 private:
  template <class... Arguments>
  static Widget* AddWidget(Fl_Group& area, Arguments&&... arguments) {
    Fl_Group::current(nullptr);
    auto* widget = new Widget(std::forward<Arguments>(arguments)...);
    widget->hide();
    area.add(widget);
    return widget;
  }

  // resize(): a text box's position() is its caret.
  void Place(const Rect& bounds) {
    Widget& widget = this->widget();
    const Rect device = DeviceScale().ToDevice(bounds);
    widget.resize(device.Left, device.Top, device.Width, device.Height);
    if (widget.parent() != nullptr) widget.parent()->redraw();
  }

  Edge edge_ = Edge::None;
  bool tab_stop_ = false;
};

}  // namespace platform::fltk
