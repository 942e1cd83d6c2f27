// A single-line text box on FLTK's input.
#include <FL/Fl_Input.H>

#include <climits>
#include <string>

#include "platform/fltk/edges.h"
#include "platform/fltk/reporting_widget.h"
#include "platform/fltk/text_encoding.h"
#include "platform/fltk/widget_window.h"

namespace platform::fltk {

namespace {

class EditWidget final : public ReportingWidget<Fl_Input> {
 public:
  EditWidget() : ReportingWidget<Fl_Input>(0, 0, 1, 1) {
    box(FL_DOWN_BOX);
    maximum_size(INT_MAX);
    when(FL_WHEN_CHANGED);
    callback(&EditWidget::Changed, this);
  }

  bool Transparent = false;

  void ApplyBack() {}
  void ApplyEdge(Edge edge) { box(BoxOf(edge)); }
  void ApplyFlatStyle() {}

  void ApplyFont(const FlFont& font) {
    textfont(font.Face);
    textsize(font.Size);
    textcolor(font.Colour);
  }

  void ReportChange() {
    if (Report.Events != nullptr) Deliver([&] { Report.Events->OnTextChanged(); });
  }

 protected:
  int OwnHandle(int event) override {
    if (event != FL_FOCUS) return Fl_Input::handle(event);
    // FLTK selects the whole text when the focus arrives by a key; a Windows
    // box given the focus keeps its caret and selection.
    const int caret = position();
    const int anchor = mark();
    const int handled = Fl_Input::handle(event);
    position(caret, anchor);
    return handled;
  }

 private:
  static void Changed(Fl_Widget*, void* data) { static_cast<EditWidget*>(data)->ReportChange(); }
};

class FltkEdit final : public WidgetWindow<EditWindow, EditWidget> {
 public:
  explicit FltkEdit(Window& parent) : WidgetWindow(parent) { SetTabStop(true); }

  std::string Text() const override { return Utf8ToCp1251(Utf8()); }

  // Every setting of the text is a change, as on Windows.
  void SetText(std::string_view text) override {
    widget().value(Cp1251ToUtf8(text).c_str());
    widget().ReportChange();
  }

  int SelectionStart() const override {
    const int start = std::min(widget().position(), widget().mark());
    return Utf8CharacterCount(Utf8(), start);
  }

  // A negative end is the end of the text; a negative start leaves the
  // caret where it is with nothing selected.
  void SetSelection(int start, int end) override {
    const std::string_view text = Utf8();
    const int length = static_cast<int>(text.size());
    if (start < 0) {
      widget().position(widget().position());
      return;
    }
    const int from = Utf8OffsetOfCharacter(text, start);
    const int to = end < 0 ? length : Utf8OffsetOfCharacter(text, end);
    widget().position(to, from);
  }

  // FLTK 1.3's input draws its text from the left edge only; every box of
  // this program is left-justified.
  void SetJustification(Justification) override {}
  void SetReadOnly(bool read_only) override { widget().readonly(read_only ? 1 : 0); }
  void SetPasswordMask(bool masked) override {
    widget().input_type(masked ? FL_SECRET_INPUT : FL_NORMAL_INPUT);
    widget().redraw();
  }
  void SetTextLimit(int limit) override { widget().maximum_size(limit > 0 ? limit : INT_MAX); }

 private:
  std::string_view Utf8() const {
    const char* value = widget().value();
    return std::string_view(value, static_cast<std::size_t>(widget().size()));
  }
};

}  // namespace

}  // namespace platform::fltk

namespace platform {

std::unique_ptr<EditWindow> CreateEdit(Window& parent) { return std::make_unique<fltk::FltkEdit>(parent); }

}  // namespace platform
