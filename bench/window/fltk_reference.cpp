// The toolkit's own cost in the start-up benchmark: a minimal FLTK window
// with the same four inputs, button and labels as ledcalc, and no logic.
#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Input.H>

#include <climits>

int main() {
  Fl_Double_Window window(0, 0, 657, 670, "Расчёт светодиодного драйвера");
  Fl_Input voltage(290, 105, 70, 20);
  voltage.maximum_size(INT_MAX);  // as in ledcalc: the paste benchmark fills it
  Fl_Input frequency(290, 155, 70, 20);
  Fl_Input capacitance(290, 210, 70, 20);
  Fl_Button press(270, 260, 110, 30, "Расчёт");
  Fl_Input current(275, 320, 105, 20);
  Fl_Box labels[] = {
      {FL_NO_BOX, 105, 110, 119, 20, "Напряжение сети"},
      {FL_NO_BOX, 105, 160, 91, 20, "Частота сети"},
      {FL_NO_BOX, 105, 215, 173, 20, "Ёмкость конденсатора С1"},
      {FL_NO_BOX, 235, 325, 28, 20, "Ток"},
      {FL_NO_BOX, 370, 110, 13, 20, "В"},
      {FL_NO_BOX, 370, 160, 19, 20, "Гц"},
      {FL_NO_BOX, 370, 215, 142, 20, "мкФ  (1нФ = 0.001мкФ)"},
      {FL_NO_BOX, 390, 325, 25, 15, "мА"},
      {FL_NO_BOX, 30, 40, 590, 35, "Расчёт светодиодного драйвера с гасящим конденсатором"},
      {FL_NO_BOX, 150, 570, 337, 20, "ledcalc"},
  };
  window.end();
  window.show();
  return Fl::run();
}
