/*
 * Works out the display's scale from the X resources and the screen's height on first use, then
 * keeps it for the life of the program.
 */
#include "platform/fltk/device_scale.h"
#include "platform/fltk/display_resolution.h"
#include "platform/fltk/x11_hints.h"

#include <FL/Fl.H>
#include <FL/x.H>

namespace platform::fltk {

const DisplayScale& DeviceScale() {
  static const DisplayScale scale = [] {
    OpenDisplay();
    return DisplayScale(DisplayDpi(XResourceManagerString(fl_display), DisplayHeight(fl_display, fl_screen),
                                   DisplayHeightMM(fl_display, fl_screen)));
  }();
  return scale;
}

}  // namespace platform::fltk
