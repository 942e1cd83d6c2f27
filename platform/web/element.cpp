#include "platform/web/element.h"

#include <unordered_map>

namespace platform::web {

namespace {

std::unordered_map<int, Element*>& Elements() {
  static std::unordered_map<int, Element*> elements;
  return elements;
}

Modifiers ModifiersOf(int bits) {
  return Modifiers{(bits & kDomShift) != 0, (bits & kDomCtrl) != 0, (bits & kDomAlt) != 0};
}

}  // namespace

Size MeasureInFont(const FontSpec& font, std::string_view text) {
  int size[2] = {0, 0};
  const int pixels = font.PixelHeight > 0 ? font.PixelHeight : kDefaultPixelHeight;
  ledcalc_dom_measure(font.FaceName.data(), font.FaceName.size(), pixels, font.Weight, font.Italic ? 1 : 0,
                      text.data(), text.size(), size);
  return Size{size[0], size[1]};
}

Element::Element(DomKind kind, const Element* parent)
    : parent_(parent), id_(ledcalc_dom_create(kind, parent != nullptr ? parent->Id() : 0)) {
  Elements()[id_] = this;
}

Element::~Element() {
  Elements().erase(id_);
  ledcalc_dom_destroy(id_);
}

Element* ElementById(int id) {
  const auto found = Elements().find(id);
  return found != Elements().end() ? found->second : nullptr;
}

void Element::Deliver(const DomEvent& event) {
  WindowEvents* events = events_;
  if (events == nullptr) return;
  const std::int32_t* argument = event.Arguments;
  switch (event.Type) {
    case kDomKeyDown: {
      const Modifiers modifiers = ModifiersOf(argument[1]);
      const int serial = argument[3];
      // A consumed key-down also discards the character that the key types;
      // a key left by the element does what the window does by default.
      bool consumed = DeliverAnswer([&] { return events->OnKeyDown(argument[0], modifiers); }, true);
      if (!consumed && argument[2] >= 0) {
        const char character = static_cast<char>(argument[2]);
        consumed = DeliverAnswer([&] { return events->OnKeyChar(character); }, true);
      }
      if (ledcalc_dom_key_answered(serial, 1, consumed ? 0 : 1) != 0) {
        web::Deliver([&] { events->OnTextChanged(); });
      }
      return;
    }
    case kDomKeyUp: {
      const Modifiers modifiers = ModifiersOf(argument[1]);
      const bool consumed = DeliverAnswer([&] { return events->OnKeyUp(argument[0], modifiers); }, true);
      ledcalc_dom_key_answered(argument[3], 0, consumed ? 0 : 1);
      return;
    }
    case kDomMouseDown: {
      const auto button = static_cast<MouseButton>(argument[0]);
      if (argument[1] != 0) {
        web::Deliver([&] { events->OnMouseDoubleClick(button); });
      } else {
        web::Deliver([&] { events->OnMousePress(button); });
      }
      return;
    }
    case kDomMouseUp:
      web::Deliver([&] { events->OnMouseRelease(static_cast<MouseButton>(argument[0])); });
      return;
    case kDomMouseMove: web::Deliver([&] { events->OnMouseMove(argument[0]); }); return;
    case kDomWheel: web::Deliver([&] { events->OnMouseWheel(argument[0]); }); return;
    case kDomMouseEnter:
      if (watch_hover_) web::Deliver([&] { events->OnMouseEnter(); });
      return;
    case kDomMouseLeave:
      if (watch_hover_) web::Deliver([&] { events->OnMouseLeave(); });
      return;
    case kDomFocusIn: web::Deliver([&] { events->OnFocusGained(); }); return;
    case kDomFocusOut: web::Deliver([&] { events->OnFocusLost(); }); return;
    case kDomTextChanged: web::Deliver([&] { events->OnTextChanged(); }); return;
    case kDomClicked: web::Deliver([&] { events->OnClicked(); }); return;
    case kDomActivated: web::Deliver([&] { events->OnActivated(); }); return;
    case kDomDeactivated: web::Deliver([&] { events->OnDeactivated(); }); return;
    default: return;
  }
}

}  // namespace platform::web
