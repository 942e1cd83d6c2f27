// A message box as a modal overlay in the page; the program waits for it
// as for a native box, while the browser runs on.
#include "platform/process.h"
#include "platform/web/dom.h"
#include "platform/web/element.h"

namespace platform {

namespace {

constexpr char kErrorCaption[] = "Error";

}  // namespace

void ShowMessageBox(const Window* owner, std::string_view text, std::string_view caption, MessageIcon icon) {
  const auto* element = dynamic_cast<const web::Element*>(owner);
  const std::string_view shown_caption = caption.empty() ? std::string_view(kErrorCaption) : caption;
  const int glyph = icon == MessageIcon::Warning ? 1 : icon == MessageIcon::Error ? 2 : 0;
  ledcalc_dom_message_box(element != nullptr ? element->Id() : 0, text.data(), text.size(), shown_caption.data(),
                          shown_caption.size(), glyph);
}

}  // namespace platform
