// A single-line text box on FLTK's input.
#include <FL/Fl_Input.H>
#include <FL/Fl_Window.H>
#include <FL/fl_ask.H>
#include <FL/fl_utf8.h>
#include "platform/fltk/fl_draw.h"

#include <climits>
#include <string>

#include "platform/fltk/edges.h"
#include "platform/fltk/reporting_widget.h"
#include "platform/fltk/selection_assembly.h"
#include "platform/fltk/text_encoding.h"
#include "platform/fltk/widget_window.h"
#include "platform/fltk/x11_selection.h"
#include "platform/process.h"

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

  const Window* Box = nullptr;  // the window that this widget is, owner of the paste warning
  Justification Placement = Justification::Left;

  void ApplyEdge(Edge edge) { box(BoxOf(edge)); }

  void ApplyFont(const FlFont& font) {
    textfont(font.Face);
    textsize(font.Size);
    textcolor(font.Colour);
  }

  void ReportChange() {
    if (Report.Events != nullptr) Deliver([&] { Report.Events->OnTextChanged(); });
  }

 protected:
  // FLTK 1.3's input lays its text out from the left edge only. A text that
  // fits a right-justified or centred box is drawn that much further in,
  // and the mouse is handed to the input as far back, so that a click
  // finds the character under it.
  void draw() override {
    const Fl_Boxtype edge = box();
    const int inner_w = w() - Fl::box_dw(edge);
    const int indent = TextIndent(inner_w);
    if (indent != drawn_indent_) {
      drawn_indent_ = indent;
      clear_damage(FL_DAMAGE_ALL);  // the text moved: nothing of the last drawing stays
    }
    if (indent == 0) {
      Fl_Input::draw();
      return;
    }
    if ((damage() & FL_DAMAGE_ALL) != 0) draw_box(edge, color());
    drawtext(x() + Fl::box_dx(edge) + indent, y() + Fl::box_dy(edge), inner_w - indent, h() - Fl::box_dh(edge));
  }

  int OwnHandle(int event) override {
    if (drawn_indent_ == 0 || !IsMouseEvent(event)) return HandleAsInput(event);
    const int event_x = Fl::e_x;
    Fl::e_x -= drawn_indent_;
    const int handled = HandleAsInput(event);
    Fl::e_x = event_x;
    return handled;
  }

 private:
  // The room that the input leaves before its text on the left, kept after
  // a text that ends on the right.
  static constexpr int kTextMargin = 1;

  static bool IsMouseEvent(int event) { return event == FL_PUSH || event == FL_DRAG || event == FL_RELEASE; }

  int TextIndent(int inner_w) const {
    if (Placement == Justification::Left) return 0;
    const int room = inner_w - ShownTextWidth() - 2 * kTextMargin;
    if (room <= 0) return 0;
    return Placement == Justification::Right ? room : room / 2;
  }

  // A masked text shows one star per character.
  int ShownTextWidth() const {
    fl_font(textfont(), textsize());
    if (input_type() == FL_SECRET_INPUT) {
      const int characters = fl_utf_nb_char(reinterpret_cast<const unsigned char*>(value()), size());
      return static_cast<int>(fl_width('*') * characters + 0.5);
    }
    return static_cast<int>(fl_width(value(), size()) + 0.5);
  }

  int HandleAsInput(int event) {
    // The box takes pastes itself: FLTK's receiver fails on large texts.
    if (event == FL_KEYBOARD && IsPasteKey()) return Paste(PasteSource::Clipboard);
    if (event == FL_RELEASE && Fl::event_button() == FL_MIDDLE_MOUSE) {
      Fl::event_is_click(0);  // no word selection by a later click
      return Paste(PasteSource::Primary);
    }
    if (event != FL_FOCUS) return Fl_Input::handle(event);
    // FLTK selects the whole text when the focus arrives by a key; a Windows
    // box given the focus keeps its caret and selection.
    const int caret = position();
    const int anchor = mark();
    const int handled = Fl_Input::handle(event);
    position(caret, anchor);
    return handled;
  }

  static void Changed(Fl_Widget*, void* data) { static_cast<EditWidget*>(data)->ReportChange(); }

  // Ctrl+V and Shift+Insert, the keys with which FLTK's input pastes.
  static bool IsPasteKey() {
    const int modifiers = Fl::event_state() & (FL_META | FL_CTRL | FL_ALT);
    const bool shift = Fl::event_state(FL_SHIFT) != 0;
    return (Fl::event_key() == 'v' && modifiers == FL_CTRL) || (Fl::event_key() == FL_Insert && modifiers == 0 && shift);
  }

  int Paste(PasteSource source) {
    if (readonly()) {
      fl_beep();
      return 1;
    }
    if (ProgramOwnsSelection(source)) {
      Fl::paste(*this, source == PasteSource::Clipboard ? 1 : 0);
      return 1;
    }
    std::string utf8;
    switch (ReceiveSelectionText(source, kLargestPaste, utf8)) {
      case Receipt::Text:
        Insert(utf8);
        break;
      case Receipt::TooLarge:
        WarnOfLargePaste();
        break;
      case Receipt::Nothing:
        break;
    }
    return 1;
  }

  // As a paste that FLTK received itself: the input inserts the event's text.
  void Insert(std::string& utf8) {
    char* const text = Fl::e_text;
    const int length = Fl::e_length;
    const char* const type = Fl::e_clipboard_type;
    Fl::e_text = utf8.data();
    Fl::e_length = static_cast<int>(utf8.size());
    Fl::e_clipboard_type = Fl::clipboard_plain_text;
    handle(FL_PASTE);
    Fl::e_text = text;
    Fl::e_length = length;
    Fl::e_clipboard_type = type;
  }

  void WarnOfLargePaste() {
    const Fl_Window* main_window = top_window();
    const char* caption = main_window != nullptr ? main_window->label() : nullptr;
    const std::string text =
        "The text is too large to paste: more than " + std::to_string(kLargestPaste >> 20) + " MiB.";
    ShowMessageBox(Box, text, caption != nullptr ? Utf8ToCp1251(caption) : std::string(), MessageIcon::Warning);
  }

  int drawn_indent_ = 0;  // how far in the last drawing put the text
};

class FltkEdit final : public WidgetWindow<EditWindow, EditWidget> {
 public:
  explicit FltkEdit(Window& parent) : WidgetWindow(parent) {
    SetTabStop(true);
    widget().Box = this;
  }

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

  void SetJustification(Justification justification) override {
    widget().Placement = justification;
    widget().redraw();
  }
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
