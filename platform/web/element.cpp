/*
 * Routes queued page events to the elements they belong to and turns them into WindowEvents calls.
 * Constructing an Element enters it under its page number in a shared map, ElementById looks it up
 * there, and Deliver picks the call from the event type. Key events take their own path, because
 * each is answered back to the page with its serial number and whether the default action should
 * follow. Other events get no answer and are dropped while the element has no events object.
 */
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
  // A height of zero or less counts as unset and measures at 11 pixels, the same fallback that
  // SetFont draws with.
  const int pixels = font.PixelHeight > 0 ? font.PixelHeight : kDefaultPixelHeight;
  ledcalc_dom_measure(pixels, font.Weight, font.Italic ? 1 : 0, text.data(), text.size(), size);
  return Size{size[0], size[1]};
}

Element::Element(DomKind kind, const Element* parent)
    : parent_(parent), id_(ledcalc_dom_create(kind, parent != nullptr ? parent->Id() : 0)) {
  Elements()[id_] = this;
}

Element::~Element() {
  // Unregistered first, so the number no longer leads to this object once its page element goes.
  Elements().erase(id_);
  ledcalc_dom_destroy(id_);
}

// A consumed key-down also discards the character that the key types; a
// key that the element leaves does what the window does by default.
void Element::DeliverKey(bool down, int key, Modifiers modifiers, int character, int serial) {
  // Read once, so the character goes to the same object as the key-down even if that handler calls
  // SetEvents.
  WindowEvents* events = events_;
  bool consumed = false;
  if (events != nullptr && down) {
    consumed = DeliverAnswer([&] { return events->OnKeyDown(key, modifiers); }, true);
    // A negative character skips OnKeyChar.
    if (!consumed && character >= 0) {
      consumed = DeliverAnswer([&] { return events->OnKeyChar(static_cast<char>(character)); }, true);
    }
  } else if (events != nullptr) {
    consumed = DeliverAnswer([&] { return events->OnKeyUp(key, modifiers); }, true);
  }
  // The last argument is the reverse of consumed: 1 lets the default action happen. A non-zero
  // result is reported as a text change.
  if (ledcalc_dom_key_answered(serial, down ? 1 : 0, consumed ? 0 : 1) != 0) {
    Report([](WindowEvents& changed) { changed.OnTextChanged(); });
  }
}

void Element::DeliverTyped(char character, int serial) {
  WindowEvents* events = events_;
  const bool consumed = events != nullptr && DeliverAnswer([&] { return events->OnKeyChar(character); }, true);
  if (ledcalc_dom_key_answered(serial, 1, consumed ? 0 : 1) != 0) {
    Report([](WindowEvents& changed) { changed.OnTextChanged(); });
  }
}

Element* ElementById(int id) {
  const auto found = Elements().find(id);
  return found != Elements().end() ? found->second : nullptr;
}

void Element::Deliver(const DomEvent& event) {
  const std::int32_t* argument = event.Arguments;
  // A window without events still does with its keys what it does by default.
  if (event.Type == kDomKeyDown || event.Type == kDomKeyUp) {
    // The arguments are key, modifier bits, character and serial, in that order.
    DeliverKey(event.Type == kDomKeyDown, argument[0], ModifiersOf(argument[1]), argument[2], argument[3]);
    return;
  }
  if (event.Type == kDomTyped) {
    DeliverTyped(static_cast<char>(argument[0]), argument[3]);
    return;
  }
  WindowEvents* events = events_;
  if (events == nullptr) return;
  switch (event.Type) {
    case kDomMouseDown: {
      const auto button = static_cast<MouseButton>(argument[0]);
      // A non-zero second argument makes this a double click, reported instead of a press, not
      // after one.
      if (argument[1] != 0) {
        platform::Deliver([&] { events->OnMouseDoubleClick(button); });
      } else {
        platform::Deliver([&] { events->OnMousePress(button); });
      }
      return;
    }
    case kDomMouseUp:
      platform::Deliver([&] { events->OnMouseRelease(static_cast<MouseButton>(argument[0])); });
      return;
    case kDomMouseMove: platform::Deliver([&] { events->OnMouseMove(argument[0]); }); return;
    case kDomWheel: platform::Deliver([&] { events->OnMouseWheel(argument[0]); }); return;
    case kDomMouseEnter:
      // Hover events are passed on only after WatchMouseHover.
      if (watch_hover_) platform::Deliver([&] { events->OnMouseEnter(); });
      return;
    case kDomMouseLeave:
      if (watch_hover_) platform::Deliver([&] { events->OnMouseLeave(); });
      return;
    case kDomFocusIn: platform::Deliver([&] { events->OnFocusGained(); }); return;
    case kDomFocusOut: platform::Deliver([&] { events->OnFocusLost(); }); return;
    case kDomTextChanged: platform::Deliver([&] { events->OnTextChanged(); }); return;
    case kDomClicked: platform::Deliver([&] { events->OnClicked(); }); return;
    case kDomActivated: platform::Deliver([&] { events->OnActivated(); }); return;
    case kDomDeactivated: platform::Deliver([&] { events->OnDeactivated(); }); return;
    // Paint events end here too, unless an override such as WebPicture's takes them first.
    default: return;
  }
}

}  // namespace platform::web
