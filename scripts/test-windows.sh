#!/usr/bin/env bash
# The Windows build, tested under Wine on a virtual display: the window's
# behaviour suite (also at display scales of 125, 150 and 200 %), the
# process tests of ledcalc.exe, the chain's rows typed and clicked with an
# X keyboard and mouse, and what the exe is made of (32-bit GUI program,
# system DLLs only, both resources inside).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh core win gui
build=build/mingw
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake >/dev/null
cmake --build "$build" --target ledcalc ledcalc-cli ui_behaviour_tests command_line_tests ledcalc_probe

exe="$build/app/window/ledcalc.exe"
scripts/check-windows-exe.sh "$exe"

. scripts/wine-env.sh
trap stop_wine_and_display EXIT
start_virtual_display
prepare_wine_prefix "$PWD/build/wine-windows"

wine "$build/tests/app/window/command_line_tests.exe"
wine "$build/tests/ui/ui_behaviour_tests.exe"
tests/app/window_process_test.sh "$build/tests/app/window/ledcalc_probe.exe" "$exe"

# The window at display scales of 125, 150 and 200 %: the system's
# resolution, set before the program starts, on a display that holds it.
wineserver -k
stop_virtual_display
start_virtual_display 96 1600x1400
for dpi in 120 144 192; do
  echo "--- the window at $dpi dpi"
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
  LEDCALC_EXPECTED_DPI=$dpi wine "$build/tests/ui/ui_behaviour_tests.exe" --gtest_filter='ScaledWindowTest.*' --gtest_brief=1
done
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f >/dev/null 2>&1
stop_virtual_display
start_virtual_display

# A real X keyboard and mouse, in a Wine desktop where Wine draws the frame.
wineserver -k
prepare_wine_desktop_prefix "$PWD/build/wine-windows-desktop"
tests/app/window_keyboard_test.sh "$build/tests/app/window/ledcalc_probe.exe" "$exe"
