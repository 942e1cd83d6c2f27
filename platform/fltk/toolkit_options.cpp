#include "platform/fltk/toolkit_options.h"

#include <FL/Fl.H>

namespace platform::fltk {

namespace {

struct OptionTable {
  unsigned char* Values;  // one per Fl::Fl_Option
  unsigned char* Read;    // set: the files have been read
};

OptionTable ToolkitOptionTable();

// FLTK 1.3 has no way to set an option without reading the files first;
// an explicit instantiation may name the private table, so this one does.
template <unsigned char (*Values)[Fl::OPTION_LAST], unsigned char* Read>
struct OptionTableAccess {
  friend OptionTable ToolkitOptionTable() { return OptionTable{*Values, Read}; }
};

template struct OptionTableAccess<&Fl::options_, &Fl::options_read_>;

}  // namespace

// The toolkit's defaults, which the program was built and tested with.
void SetToolkitOptions() {
  const OptionTable table = ToolkitOptionTable();
  table.Values[Fl::OPTION_ARROW_FOCUS] = 0;  // arrow keys move the caret, never the focus
  table.Values[Fl::OPTION_VISIBLE_FOCUS] = 1;  // the focused button shows its focus rectangle
  table.Values[Fl::OPTION_DND_TEXT] = 1;
  table.Values[Fl::OPTION_SHOW_TOOLTIPS] = 1;
  table.Values[Fl::OPTION_FNFC_USES_GTK] = 1;
  *table.Read = 1;
}

}  // namespace platform::fltk
