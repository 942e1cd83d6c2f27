#include "platform/fltk/fonts.h"

#include <FL/Fl.H>
#include <fontconfig/fontconfig.h>

#include "platform/fltk/fl_draw.h"

#include <map>
#include <string>

#include "platform/fltk/colours.h"
#include "platform/fltk/device_scale.h"
#include "platform/fltk/text_encoding.h"

namespace platform::fltk {

namespace {

constexpr int kBoldFrom = 600;  // Windows draws weights from 600 up as bold

// fontconfig knows no stand-in for "MS Sans Serif" and would give its
// default sans, whose letters are wider than the layout was drawn for;
// Arial's metric twin is the closest that is commonly installed. Outlines
// unhinted: labels place every letter where the design's advances put it
// (linear_text.h), and hinted letters, fitted to wider pixel advances,
// would crowd there.
constexpr char kStandIns[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <alias binding="same">
    <family>MS Sans Serif</family>
    <prefer><family>Liberation Sans</family><family>Arimo</family><family>Arial</family></prefer>
    <default><family>sans-serif</family></default>
  </alias>
  <match target="pattern">
    <edit name="hinting" mode="assign"><bool>false</bool></edit>
  </match>
</fontconfig>
)";

void AddFontRules() {
  static bool added = false;
  if (added) return;
  added = true;
  FcConfigParseAndLoadFromMemory(FcConfigGetCurrent(), reinterpret_cast<const FcChar8*>(kStandIns), FcFalse);
}

// FLTK keeps the name that it is given, so the names live here for the
// whole run; each face and style gets one font number.
std::map<std::string, Fl_Font>& RegisteredFaces() {
  static std::map<std::string, Fl_Font> faces;
  return faces;
}

// FLTK's font names start with the style: ' ' plain, 'B' bold, 'I' italic,
// 'P' bold italic.
std::string FltkFontName(const FontSpec& font) {
  const bool bold = font.Weight >= kBoldFrom;
  const char style = bold && font.Italic ? 'P' : bold ? 'B' : font.Italic ? 'I' : ' ';
  return style + Cp1251ToUtf8(font.FaceName);
}

Fl_Font FaceNumber(const FontSpec& font) {
  std::map<std::string, Fl_Font>& faces = RegisteredFaces();
  const std::string name = FltkFontName(font);
  const auto found = faces.find(name);
  if (found != faces.end()) return found->second;
  const auto number = static_cast<Fl_Font>(FL_FREE_FONT + faces.size());
  const auto inserted = faces.emplace(name, number).first;
  Fl::set_font(number, inserted->first.c_str());
  return number;
}

}  // namespace

FlFont ToFlFont(const FontSpec& font) {
  AddFontRules();
  FlFont result;
  result.Colour = ToFlColour(font.TextColour);
  if (!font.FaceName.empty()) result.Face = FaceNumber(font);
  if (font.PixelHeight > 0) result.Size = font.PixelHeight;
  return result;
}

FlFont DeviceFont(const FontSpec& font) {
  FlFont device = ToFlFont(font);
  device.Size = DeviceScale().FontToDevice(device.Size);
  return device;
}

void UseFont(const FlFont& font) { fl_font(font.Face, font.Size); }

}  // namespace platform::fltk
