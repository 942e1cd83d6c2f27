/*
 * Finds a window's FLTK widget through a run-time cast to NativeWidget.
 */
#include "platform/fltk/native_widget.h"

namespace platform::fltk {

Fl_Widget* WidgetOf(const Window& window) {
  const auto* native = dynamic_cast<const NativeWidget*>(&window);
  return native != nullptr ? &native->FlWidget() : nullptr;
}

}  // namespace platform::fltk
