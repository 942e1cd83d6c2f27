/*
 * Maps each edge style to the FLTK box that draws it.
 */
#include "platform/fltk/edges.h"

namespace platform::fltk {

Fl_Boxtype BoxOf(Edge edge) {
  switch (edge) {
    case Edge::Sunken: return FL_DOWN_BOX;
    case Edge::Border: return FL_BORDER_BOX;
    case Edge::Static: return FL_THIN_DOWN_BOX;
    case Edge::Raised: return FL_UP_BOX;
    case Edge::RaisedSunken: return FL_ENGRAVED_BOX;
    case Edge::None: break;
  }
  // Reached by Edge::None: a flat box fills the background without a frame.
  return FL_FLAT_BOX;
}

}  // namespace platform::fltk
