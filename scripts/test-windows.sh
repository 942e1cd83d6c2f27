#!/usr/bin/env bash
# The Windows build, tested under Wine on a virtual display: its ctest
# suite (the calculation tests and the x87 comparison as the 32-bit build
# computes them, the window's behaviour suite, the process tests of
# ledcalc.exe and ledcalc-cli.exe), the behaviour suite's scale cases at
# display scales of 125, 150 and 200 %, the chain's rows typed and clicked
# with an X keyboard and mouse, and what the exe is made of (32-bit GUI program,
# system DLLs only, both resources inside).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh core win gui
build=build/mingw
scripts/build.sh mingw

exe="$build/app/window/ledcalc.exe"
scripts/check-windows-exe.sh "$exe"

. scripts/wine-env.sh
trap stop_wine_and_display EXIT
start_virtual_display
prepare_wine_prefix "$PWD/build/wine-windows"

# ctest runs the test programs under Wine (the build's emulator,
# scripts/wine-run.sh) in this prefix and on this display.
# The failure boxes are the failure stage's (scripts/test-failure.sh).
ctest --test-dir "$build" --output-on-failure --no-tests=error -j4 -LE failure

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
