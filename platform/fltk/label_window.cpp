// Static text drawn by its own widget: FLTK's labels read "@" as a symbol
// and cannot underline, and a Windows static control breaks its lines at
// blanks only once it is given a justification.
#include <FL/Fl_Widget.H>
#include "platform/fltk/fl_draw.h"

#include <string>
#include <vector>

#include "platform/fltk/edges.h"
#include "platform/fltk/linear_text.h"
#include "platform/fltk/reporting_widget.h"
#include "platform/fltk/text_encoding.h"
#include "platform/fltk/widget_window.h"
#include "platform/shared/text_lines.h"

namespace platform::fltk {

namespace {

// Breaks, places and draws its text anew on every paint, so a changed field shows only after a
// redraw.
class LabelWidget final : public ReportingWidget<Fl_Widget> {
 public:
  LabelWidget() : ReportingWidget<Fl_Widget>(0, 0, 1, 1) { box(FL_FLAT_BOX); }

  bool Transparent = false;
  // Converted copy for measuring and drawing; FltkLabel keeps the Windows-1251 text that it was
  // given.
  std::string Utf8Text;
  bool Underline = false;
  bool StrikeOut = false;
  Justification Placement = Justification::Left;
  bool Wraps = false;

  void ApplyEdge(Edge edge) { box(BoxOf(edge)); }
  void ApplyFont(const FlFont& font) {
    labelfont(font.Face);
    labelsize(font.Size);
    labelcolor(font.Colour);
  }

 protected:
  int OwnHandle(int event) override { return HandleClicksOnly(Report, event); }

  void draw() override {
    if (!Transparent) draw_box();
    const int inner_x = x() + Fl::box_dx(box());
    const int inner_y = y() + Fl::box_dy(box());
    const int inner_w = w() - Fl::box_dw(box());
    const int inner_h = h() - Fl::box_dh(box());
    fl_push_clip(inner_x, inner_y, inner_w, inner_h);
    fl_font(labelfont(), labelsize());
    // active_r() looks at the parents too, so a label in a disabled group is greyed as well.
    fl_color(active_r() ? labelcolor() : fl_inactive(labelcolor()));
    const std::vector<std::string> lines =
        Wraps ? BreakAtBlanks(Utf8Text, inner_w, MeasureWidth) : std::vector<std::string>{Utf8Text};
    // Text is placed by its baseline: with a height of 16 and a descent of 4 the first one lies 12
    // below the inner top.
    int baseline = inner_y + fl_height() - fl_descent();
    for (const std::string& line : lines) {
      const int width = MeasureWidth(line);
      int left = inner_x;
      // In an inner width of 100, a line of 60 starts at 40 when right-aligned and at 20 when
      // centred. A line of 120 centred starts at -10, and the clip cuts both its ends.
      if (Placement == Justification::Right) left = inner_x + inner_w - width;
      if (Placement == Justification::Centre) left = inner_x + (inner_w - width) / 2;
      DrawLinear(line, left, baseline);
      // fl_xyline() includes both end points, hence the -1.
      if (Underline) fl_xyline(left, baseline + 1, left + width - 1);
      if (StrikeOut) fl_xyline(left, baseline - fl_height() / 3, left + width - 1);
      baseline += fl_height();
    }
    fl_pop_clip();
  }

 private:
  static int MeasureWidth(const std::string& utf8) { return LinearWidth(utf8); }
};

class FltkLabel final : public WidgetWindow<LabelWindow, LabelWidget> {
 public:
  explicit FltkLabel(Window& parent) : WidgetWindow(parent) {}

  std::string Text() const override { return text_; }

  void SetText(std::string_view text) override {
    // Kept as given, so that Text() returns it without a conversion back from UTF-8.
    text_ = text;
    widget().Utf8Text = Cp1251ToUtf8(text);
    widget().redraw();
  }

  // ApplyFont takes over only face, size and colour, so underline and strike-out are handed to the
  // widget here.
  void SetFont(const FontSpec& font) override {
    widget().Underline = font.Underline;
    widget().StrikeOut = font.StrikeOut;
    WidgetWindow::SetFont(font);
  }

  // Any justification turns wrapping on, Left included, and nothing here turns it off again. A
  // label that never gets this call draws its text as one unbroken line.
  void SetJustification(Justification justification) override {
    widget().Placement = justification;
    widget().Wraps = true;
    widget().redraw();
  }

 private:
  std::string text_;
};

}  // namespace

}  // namespace platform::fltk

namespace platform {

std::unique_ptr<LabelWindow> CreateLabel(Window& parent) { return std::make_unique<fltk::FltkLabel>(parent); }

}  // namespace platform
