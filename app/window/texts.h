// The window's texts. Windows-1251 bytes, written as escapes so that the
// bytes do not depend on the source file's encoding; each line shows the
// text it holds.
#pragma once

namespace app::texts {

// Расчёт светодиодного драйвера
inline constexpr char kCaption[] =
    "\xD0\xE0\xF1\xF7\xB8\xF2 \xF1\xE2\xE5\xF2\xEE\xE4\xE8\xEE\xE4\xED\xEE\xE3\xEE "
    "\xE4\xF0\xE0\xE9\xE2\xE5\xF0\xE0";
// Расчёт
inline constexpr char kCalcButton[] = "\xD0\xE0\xF1\xF7\xB8\xF2";
// Напряжение сети
inline constexpr char kVoltage[] = "\xCD\xE0\xEF\xF0\xFF\xE6\xE5\xED\xE8\xE5 \xF1\xE5\xF2\xE8";
// Частота сети
inline constexpr char kFrequency[] = "\xD7\xE0\xF1\xF2\xEE\xF2\xE0 \xF1\xE5\xF2\xE8";
// Ёмкость конденсатора С1 (a Cyrillic С)
inline constexpr char kCapacitance[] =
    "\xA8\xEC\xEA\xEE\xF1\xF2\xFC \xEA\xEE\xED\xE4\xE5\xED\xF1\xE0\xF2\xEE\xF0\xE0 \xD1"
    "1";
// Ток
inline constexpr char kCurrent[] = "\xD2\xEE\xEA";
// В
inline constexpr char kVolts[] = "\xC2";
// Гц
inline constexpr char kHertz[] = "\xC3\xF6";
// мкФ  (1нФ = 0.001мкФ)
inline constexpr char kMicrofarads[] = "\xEC\xEA\xD4  (1\xED\xD4 = 0.001\xEC\xEA\xD4)";
// мА
inline constexpr char kMilliamperes[] = "\xEC\xC0";
// Расчёт светодиодного драйвера с гасящим конденсатором
inline constexpr char kTitle[] =
    "\xD0\xE0\xF1\xF7\xB8\xF2 \xF1\xE2\xE5\xF2\xEE\xE4\xE8\xEE\xE4\xED\xEE\xE3\xEE "
    "\xE4\xF0\xE0\xE9\xE2\xE5\xF0\xE0 \xF1 \xE3\xE0\xF1\xFF\xF9\xE8\xEC "
    "\xEA\xEE\xED\xE4\xE5\xED\xF1\xE0\xF2\xEE\xF0\xEE\xEC";
// ledcalc: калькулятор гасящего конденсатора
inline constexpr char kCredit[] =
    "ledcalc: \xEA\xE0\xEB\xFC\xEA\xF3\xEB\xFF\xF2\xEE\xF0 \xE3\xE0\xF1\xFF\xF9\xE5\xE3\xEE "
    "\xEA\xEE\xED\xE4\xE5\xED\xF1\xE0\xF2\xEE\xF0\xE0";
// Сделано в Velkor.
inline constexpr char kMadeBy[] = "\xD1\xE4\xE5\xEB\xE0\xED\xEE \xE2 Velkor.";
inline constexpr char kInfoCaption[] = "Velkor Info";

}  // namespace app::texts
