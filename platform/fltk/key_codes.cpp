/*
 * Translates FLTK's key numbers and modifier bits into Win32 terms. Letters, digits, keypad digits
 * and function keys form unbroken runs on both sides, so their numbers are computed by offset; the
 * remaining keys are searched for in a table.
 */
#include "platform/fltk/key_codes.h"

#include <FL/Enumerations.H>

namespace platform::fltk {

namespace {

struct KeyPair {
  int Fltk;
  int Virtual;
};

// The two Enter keys share a number, as do left and right Shift, Control and Alt; the Meta keys
// keep one for each side.
constexpr KeyPair kNamedKeys[] = {
    {FL_BackSpace, kKeyBackspace}, {FL_Tab, kKeyTab},         {FL_Enter, kKeyEnter},
    {FL_KP_Enter, kKeyEnter},      {FL_Escape, kKeyEscape},   {' ', kKeySpace},
    {FL_Page_Up, kKeyPageUp},      {FL_Page_Down, kKeyPageDown}, {FL_End, kKeyEnd},
    {FL_Home, kKeyHome},           {FL_Left, kKeyLeft},       {FL_Up, kKeyUp},
    {FL_Right, kKeyRight},         {FL_Down, kKeyDown},       {FL_Insert, 0x2D},
    {FL_Delete, kKeyDelete},       {FL_Shift_L, 0x10},        {FL_Shift_R, 0x10},
    {FL_Control_L, 0x11},          {FL_Control_R, 0x11},      {FL_Alt_L, 0x12},
    {FL_Alt_R, 0x12},              {FL_Pause, 0x13},          {FL_Caps_Lock, 0x14},
    {FL_Print, 0x2C},              {FL_Meta_L, 0x5B},         {FL_Meta_R, 0x5C},
    {FL_Menu, 0x5D},               {FL_Num_Lock, 0x90},       {FL_Scroll_Lock, 0x91},
    {FL_KP + '*', 0x6A},           {FL_KP + '+', 0x6B},       {FL_KP + '-', 0x6D},
    {FL_KP + '.', 0x6E},           {FL_KP + '/', 0x6F},       {';', 0xBA},
    {'=', 0xBB},                   {',', 0xBC},               {'-', 0xBD},
    {'.', 0xBE},                   {'/', 0xBF},               {'`', 0xC0},
    {'[', 0xDB},                   {'\\', 0xDC},              {']', 0xDD},
    {'\'', 0xDE},
};

}  // namespace

int VirtualKeyOf(int fltk_key) {
  // FLTK numbers a letter key by its lower-case character, Win32 by the upper-case one.
  if (fltk_key >= 'a' && fltk_key <= 'z') return fltk_key - 'a' + 'A';
  if (fltk_key >= '0' && fltk_key <= '9') return fltk_key;
  // Keypad 7 arrives as FL_KP + '7' and gives 0x67.
  if (fltk_key >= FL_KP + '0' && fltk_key <= FL_KP + '9') return 0x60 + fltk_key - (FL_KP + '0');
  // F1 is FL_F + 1, hence the strict lower bound: F1 gives 0x70, F24 gives 0x87.
  if (fltk_key > FL_F && fltk_key <= FL_F + 24) return 0x70 + fltk_key - (FL_F + 1);
  for (const KeyPair& pair : kNamedKeys) {
    if (pair.Fltk == fltk_key) return pair.Virtual;
  }
  return 0;
}

Modifiers ModifiersOf(int fltk_state) {
  return Modifiers{(fltk_state & FL_SHIFT) != 0, (fltk_state & FL_CTRL) != 0, (fltk_state & FL_ALT) != 0};
}

}  // namespace platform::fltk
