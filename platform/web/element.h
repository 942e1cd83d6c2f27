// What every window of the page shares: its element, the events of the
// element that owns it, and the delivery of what the page queued for it.
// `ElementWindow` gives a kind the whole Window part and
// `ControlElementWindow` the control part besides; the kinds add their own
// calls and react to being placed, given a font or shown.
#pragma once

#include <string>
#include <string_view>

#include "platform/web/colours.h"
#include "platform/web/dom.h"
#include "platform/shared/failure_relay.h"
#include "platform/window.h"

namespace platform::web {

// The font size of a font without one: the 8-point system font at 96 dpi.
inline constexpr int kDefaultPixelHeight = 11;

Size MeasureInFont(const FontSpec& font, std::string_view text);

class Element {
 public:
  Element(DomKind kind, const Element* parent);
  Element(const Element&) = delete;
  Element& operator=(const Element&) = delete;
  virtual ~Element();

  int Id() const { return id_; }
  // Shown on the page: this window and every window that holds it visible.
  virtual bool Shown() const = 0;
  // Hands a queued happening to the window's events.
  virtual void Deliver(const DomEvent& event);

 protected:
  WindowEvents* events_ = nullptr;  // not owned
  bool watch_hover_ = false;

  template <class Call>
  void Report(Call&& call) {
    if (events_ != nullptr) platform::Deliver([&] { call(*events_); });
  }

  const Element* parent_;

 private:
  void DeliverKey(bool down, int key, Modifiers modifiers, int character, int serial);
  void DeliverTyped(char character, int serial);

  int id_;
};

// The window whose element has this number; null once it is gone.
Element* ElementById(int id);

template <class Interface>
class ElementWindow : public Interface, public Element {
 public:
  ElementWindow(DomKind kind, const Element* parent) : Element(kind, parent) {}

  void SetEvents(WindowEvents* events) override { events_ = events; }

  Rect Bounds() const override { return bounds_; }

  void Move(int left, int top) override {
    if (left == bounds_.Left && top == bounds_.Top) return;
    bounds_.Left = left;
    bounds_.Top = top;
    Place();
    Report([](WindowEvents& events) { events.OnMoved(); });
  }

  void Resize(int width, int height) override {
    Size proposed{width, height};
    Report([&](WindowEvents& events) { events.OnResizing(proposed); });
    if (proposed == Size{bounds_.Width, bounds_.Height}) return;
    bounds_.Width = proposed.Width;
    bounds_.Height = proposed.Height;
    Place();
    Report([](WindowEvents& events) { events.OnResized(); });
  }

  Size ClientSize() const override {
    const int edge = EdgeWidth();
    return Size{bounds_.Width - 2 * edge, bounds_.Height - 2 * edge};
  }

  void SetClientSize(int width, int height) override { Resize(width + 2 * EdgeWidth(), height + 2 * EdgeWidth()); }

  Colour BackColour() const override { return back_colour_; }

  void SetBackColour(Colour colour) override {
    back_colour_ = colour;
    ApplyBack();
  }

  bool IsEnabled() const override { return enabled_; }

  void SetEnabled(bool enabled) override {
    enabled_ = enabled;
    ledcalc_dom_set_enabled(Id(), enabled ? 1 : 0);
  }

  void SetCursor(int cursor_id) override { ledcalc_dom_set_cursor(Id(), cursor_id); }
  void WatchMouseHover() override { watch_hover_ = true; }
  void CaptureMouse() override { ledcalc_dom_capture_mouse(Id(), 1); }
  void ReleaseMouse() override { ledcalc_dom_capture_mouse(Id(), 0); }

  FontSpec Font() const override { return font_; }

  void SetFont(const FontSpec& font) override {
    font_ = font;
    const int pixels = font.PixelHeight > 0 ? font.PixelHeight : kDefaultPixelHeight;
    ledcalc_dom_set_font(Id(), pixels, font.Weight, font.Italic ? 1 : 0, font.Underline ? 1 : 0,
                         font.StrikeOut ? 1 : 0, RgbOf(font.TextColour));
    Placed();
  }

  Size MeasureText(std::string_view text) const override { return MeasureInFont(font_, text); }

  void Focus() override { ledcalc_dom_focus(Id()); }
  bool HasFocus() const override { return ledcalc_dom_has_focus(Id()) != 0; }

  bool IsVisible() const override { return Shown(); }
  bool Shown() const override { return visible_ && (parent_ == nullptr || parent_->Shown()); }

  void SetVisible(bool visible) override {
    if (visible == visible_) return;
    visible_ = visible;
    ledcalc_dom_set_visible(Id(), visible ? 1 : 0);
    if (visible) {
      Invalidate();
      Report([](WindowEvents& events) { events.OnShown(); });
    } else {
      Report([](WindowEvents& events) { events.OnHidden(); });
    }
  }

  void BringToTop() override { ledcalc_dom_bring_to_top(Id()); }
  // Only a picture draws itself; the page redraws everything else.
  void Invalidate() override {}

 protected:
  // The width of the edge on each side.
  int EdgeWidth() const {
    switch (edge_) {
      case Edge::Sunken:
      case Edge::Raised: return 2;
      case Edge::Border:
      case Edge::Static: return 1;
      case Edge::RaisedSunken: return 4;
      case Edge::None: break;
    }
    return 0;
  }

  // After a change of place, size, edge or font.
  virtual void Placed() {}

  void Place() {
    ledcalc_dom_place(Id(), bounds_.Left, bounds_.Top, bounds_.Width, bounds_.Height);
    Placed();
  }

  void ApplyBack() { ledcalc_dom_set_back(Id(), RgbOf(back_colour_), transparent_ ? 1 : 0); }

  Rect bounds_;
  Edge edge_ = Edge::None;
  bool transparent_ = false;

 private:
  Colour back_colour_ = 0;
  bool enabled_ = true;
  FontSpec font_;
  bool visible_ = false;
};

// A window that sits on another as one of its controls: its edge, a back
// that lets the parent show through, the flat look, a place in Tab
// navigation.
template <class Interface>
class ControlElementWindow : public ElementWindow<Interface> {
 public:
  using ElementWindow<Interface>::ElementWindow;

  void SetTransparentBack(bool transparent) override {
    this->transparent_ = transparent;
    this->ApplyBack();
  }

  Edge CurrentEdge() const override { return this->edge_; }

  void SetEdge(Edge edge) override {
    this->edge_ = edge;
    ledcalc_dom_set_edge(this->Id(), static_cast<int>(edge));
    this->Placed();
  }

  void AddFlatStyle() override { ledcalc_dom_set_flat(this->Id()); }
  bool IsTabStop() const override { return tab_stop_; }
  void SetTabStop(bool tab_stop) override { tab_stop_ = tab_stop; }

 private:
  bool tab_stop_ = false;
};

}  // namespace platform::web
