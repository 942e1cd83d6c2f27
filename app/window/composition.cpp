/*
 * Builds the calculator's window in one constructor run. The constants hold place, text and font;
 * the Build functions create an element on the stack, set its fields, and for visual elements call
 * Init last. The constructor keeps a pointer to each, and only when all exist does it join the
 * boxes, the button and the steps into one chain. Creation order matters, because the stack
 * destroys in reverse: the form comes first and so outlives every control that has it as parent.
 */
#include "app/window/composition.h"

#include <cstdint>

#include "app/window/texts.h"
#include "calc/current_chain.h"
#include "calc/links.h"
#include "platform/window.h"
#include "ui/colours.h"
#include "ui/font_rec.h"
#include "ui/frame_styles.h"
#include "ui/justification.h"

namespace app {

namespace {

// Set by the constructor and cleared by the destructor; it does not own the composition. The
// message loop reaches the main window through it when it warns of an overflow.
TClassMainForm_5AB93F0* the_composition = nullptr;

// Holds a size, not a right and bottom edge: the current box at 275 with width 105 ends at 380,
// ten short of its unit label at 390.
struct Place {
  std::int32_t Left;
  std::int32_t Top;
  std::int32_t Width;
  std::int32_t Height;
};

// Style and colour are not held here, since GiveCommonSettings fixes them as regular and black.
struct Font {
  const char* Face;
  std::uint8_t PointSize;
  std::uint8_t Charset;
};

constexpr Font kSans8{"MS Sans Serif", 8, ui::kDefaultCharset};
constexpr Font kSans10{"MS Sans Serif", 10, ui::kDefaultCharset};
constexpr Font kArial16{"Arial", 16, ui::kRussianCharset};

// Text is a bare pointer, so it must point to something lasting such as the literals in texts.h.
struct LabelSettings {
  Place At;
  const char* Text;
  Font TextFont;
  bool SizeToText;
};

// The instances, in the order they are built.
constexpr Place kMainForm{0, 0, 663, 695};
constexpr Place kVoltageEdit{290, 105, 70, 20};
constexpr Place kFrequencyEdit{290, 155, 70, 20};
constexpr Place kCapacitanceEdit{290, 210, 70, 20};
constexpr Place kCalcButton{270, 260, 110, 30};
// Labels and units start five below the top of their box (105 and 110, 155 and 160, 210 and 215,
// 320 and 325), so moving a box means moving both of its labels too.
constexpr LabelSettings kVoltageLabel{{105, 110, 119, 20}, texts::kVoltage, kSans10, true};
constexpr LabelSettings kFrequencyLabel{{105, 160, 91, 20}, texts::kFrequency, kSans10, true};
constexpr LabelSettings kCapacitanceLabel{{105, 215, 173, 20}, texts::kCapacitance, kSans10, true};
constexpr LabelSettings kCurrentLabel{{235, 325, 28, 20}, texts::kCurrent, kSans10, true};
constexpr LabelSettings kVoltageUnitLabel{{370, 110, 13, 20}, texts::kVolts, kSans10, true};
constexpr LabelSettings kFrequencyUnitLabel{{370, 160, 19, 20}, texts::kHertz, kSans10, true};
constexpr LabelSettings kCapacitanceUnitLabel{{370, 215, 142, 20}, texts::kMicrofarads, kSans10, true};
constexpr LabelSettings kCurrentUnitLabel{{390, 325, 25, 15}, texts::kMilliamperes, kSans8, true};
constexpr Place kCurrentEdit{275, 320, 105, 20};
// The one label with SizeToText off, and the one that names the Russian charset.
constexpr LabelSettings kTitleLabel{{30, 40, 590, 35}, texts::kTitle, kArial16, false};
constexpr Place kCircuitImage{190, 385, 240, 160};
constexpr LabelSettings kCreditLabel{{150, 570, 337, 20}, texts::kCredit, kSans10, true};

// The common settings every visual element is given; BackColor only where
// the element does not take its parent's.
void GiveCommonSettings(ui::TVKWin& element, const Place& at, const Font& font, std::uint8_t edge_look) {
  element.Left = at.Left;
  element.Top = at.Top;
  element.Width = at.Width;
  element.Height = at.Height;
  element.EdgeAlign = ui::TVKWin::kNoDocking;
  element.TextFont = ui::MakeFontRec(font.Face, font.PointSize, ui::kStyleRegular, ui::kBlack, font.Charset);
  // Goes with the font set above: each element carries its own, so changing the form's font here
  // does not restyle the controls.
  element.UseParentFont = false;
  element.Visible = true;
  element.Enabled = true;
  element.CursorId = ui::TVKWin::kKindsOwnCursor;
  // The constructor attaches no hints because this is empty for every element; a real hint text
  // would need that step added.
  element.HintText = calc::Text();
  element.EdgeLook = edge_look;
  element.ExtraEdge = ui::TVKWin::kNoExtraEdge;
  element.TabPosition = ui::TVKWin::kTabStopAsCreated;
  element.CaptureMouse = false;
}

ui::TVKMainForm& BuildMainForm(ElementStack& elements) {
  auto& form = elements.Create<ui::TVKMainForm>("MainForm");
  form.SetCaption(texts::kCaption);
  form.SetFrameStyle(ui::kFixedDialogFrame);
  form.SetWindowIcon(platform::LoadIconResource("ICON0"));
  form.SetNoTaskbarEntry(false);
  // The paste benchmark finds this window by a size of 657 by 670, which is 6 narrower and 25
  // lower than kMainForm. Change the two together.
  GiveCommonSettings(form, kMainForm, kSans8, ui::TVKWin::kEdgeFlat);
  form.BackColor = ui::clBtnFace;
  form.Init();
  return form;
}

// Serves the three inputs and the result box alike; they differ only in place and in the link the
// constructor gives them. The stack keeps the name as a view, so pass a literal.
ui::TVKEdit& BuildEdit(ElementStack& elements, std::string_view name, ui::TVKWin& parent, const Place& at) {
  auto& box = elements.Create<ui::TVKEdit>(name, &parent);
  GiveCommonSettings(box, at, kSans8, ui::TVKWin::kEdgeSunken);
  box.BackColor = ui::clWindow;
  box.Init();
  return box;
}

// Sets no BackColor, unlike the other visual builders, so the button is the element that takes its
// parent's.
ui::TVKButton& BuildCalcButton(ElementStack& elements, ui::TVKWin& parent) {
  auto& button = elements.Create<ui::TVKButton>("CalcButton", &parent);
  button.ButtonText = texts::kCalcButton;
  GiveCommonSettings(button, kCalcButton, kSans8, ui::TVKWin::kEdgeFlat);
  button.FlatStyle = false;
  button.Init();
  return button;
}

ui::TVKLabel& BuildLabel(ElementStack& elements, std::string_view name, ui::TVKWin& parent,
                         const LabelSettings& settings) {
  auto& label = elements.Create<ui::TVKLabel>(name, &parent);
  label.LabelText = settings.Text;
  label.SizeToText = settings.SizeToText;
  label.Justification = ui::kJustifyLeft;
  GiveCommonSettings(label, settings.At, settings.TextFont, ui::TVKWin::kEdgeFlat);
  // The same colour as the form's own background, so the opaque label does not stand out from it.
  label.BackColor = ui::clBtnFace;
  label.TransparentBack = false;
  label.Init();
  return label;
}

ui::TVKImage& BuildCircuitImage(ElementStack& elements, ui::TVKWin& parent) {
  auto& image = elements.Create<ui::TVKImage>("CircuitImage", &parent);
  GiveCommonSettings(image, kCircuitImage, kSans8, ui::TVKWin::kEdgeFlat);
  image.BackColor = ui::clBtnHighlight;
  image.SizeToPicture = false;
  image.SetPicture(platform::LoadBitmapResource("BITMAP0"));
  image.SetSmoothStretch(true);
  image.Init();
  return image;
}

// Step is deduced from the parameter of the configure function, so that function alone decides
// which class is created. Steps are not visual: they get no parent, no common settings and no
// Init.
template <class Step>
Step& BuildStep(ElementStack& elements, std::string_view name, void (*configure)(Step&)) {
  auto& step = elements.Create<Step>(name);
  configure(step);
  return step;
}

}  // namespace

TClassMainForm_5AB93F0::TClassMainForm_5AB93F0(ElementStack::DestructionObserver observer)
    : elements_(std::move(observer)) {
  // Registered before the first element is built, but each pointer below holds an element only
  // once its own line has run.
  the_composition = this;
  MainForm = &BuildMainForm(elements_);
  VoltageEdit = &BuildEdit(elements_, "VoltageEdit", *MainForm, kVoltageEdit);
  FrequencyEdit = &BuildEdit(elements_, "FrequencyEdit", *MainForm, kFrequencyEdit);
  CapacitanceEdit = &BuildEdit(elements_, "CapacitanceEdit", *MainForm, kCapacitanceEdit);
  VoltageStep = &BuildStep(elements_, "VoltageStep", &calc::ConfigureVoltageStep);
  FrequencyStep = &BuildStep(elements_, "FrequencyStep", &calc::ConfigureFrequencyStep);
  CapacitanceStep = &BuildStep(elements_, "CapacitanceStep", &calc::ConfigureCapacitanceStep);
  CalcButton = &BuildCalcButton(elements_, *MainForm);
  StepSplitter = &BuildStep(elements_, "StepSplitter", &calc::ConfigureStepSplitter);
  ScaleStep = &BuildStep(elements_, "ScaleStep", &calc::ConfigureScaleStep);
  VoltageLabel = &BuildLabel(elements_, "VoltageLabel", *MainForm, kVoltageLabel);
  FrequencyLabel = &BuildLabel(elements_, "FrequencyLabel", *MainForm, kFrequencyLabel);
  CapacitanceLabel = &BuildLabel(elements_, "CapacitanceLabel", *MainForm, kCapacitanceLabel);
  CurrentLabel = &BuildLabel(elements_, "CurrentLabel", *MainForm, kCurrentLabel);
  VoltageUnitLabel = &BuildLabel(elements_, "VoltageUnitLabel", *MainForm, kVoltageUnitLabel);
  FrequencyUnitLabel = &BuildLabel(elements_, "FrequencyUnitLabel", *MainForm, kFrequencyUnitLabel);
  CapacitanceUnitLabel = &BuildLabel(elements_, "CapacitanceUnitLabel", *MainForm, kCapacitanceUnitLabel);
  CurrentUnitLabel = &BuildLabel(elements_, "CurrentUnitLabel", *MainForm, kCurrentUnitLabel);
  CurrentEdit = &BuildEdit(elements_, "CurrentEdit", *MainForm, kCurrentEdit);
  TitleLabel = &BuildLabel(elements_, "TitleLabel", *MainForm, kTitleLabel);
  CircuitImage = &BuildCircuitImage(elements_, *MainForm);
  CreditLabel = &BuildLabel(elements_, "CreditLabel", *MainForm, kCreditLabel);

  // Must follow all the builders, since it dereferences the step pointers and links to the boxes.
  // Three links read the input texts, the button's Pressed starts the chain, and the last shows
  // the result. With 220, 50 and 0.47 the product 220 * 6.28 * 50 * 0.47 * 0.001 gives 32.4676.
  calc::ConnectCurrentChain(
      {*VoltageStep, *FrequencyStep, *CapacitanceStep, *StepSplitter, *ScaleStep},
      {calc::MakeLink(calc::Operation<&ui::TVKEdit::CurrentText>, VoltageEdit, 0),
       calc::MakeLink(calc::Operation<&ui::TVKEdit::CurrentText>, FrequencyEdit, 0),
       calc::MakeLink(calc::Operation<&ui::TVKEdit::CurrentText>, CapacitanceEdit, 0), CalcButton->Pressed,
       calc::MakeLink(calc::Operation<&ui::TVKEdit::ShowValue>, CurrentEdit, 0)});

  // No element has a hint or a layout, so there is nothing to attach.
  MainForm->EnableTabNavigation();
}

TClassMainForm_5AB93F0::~TClassMainForm_5AB93F0() {
  // Runs before elements_ is destroyed, so Composition() is already null while the elements go.
  // The test leaves the pointer alone if another composition has registered since.
  if (the_composition == this) the_composition = nullptr;
}

// Null before the composition is built and after its destruction begins, so callers test it.
TClassMainForm_5AB93F0* Composition() { return the_composition; }

}  // namespace app
