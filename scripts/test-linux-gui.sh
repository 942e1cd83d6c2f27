#!/usr/bin/env bash
# The native Linux window (FLTK) on a virtual display: the behaviour suite,
# the real program's process checks, a leak check under valgrind, and a
# screenshot after a press (build/linux-gui/screenshots/); then the window
# at display scales of 125, 150 and 200 %.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh core fltk gui valgrind
scripts/build.sh linux-gui
source scripts/virtual-display.sh
start_virtual_display
trap stop_virtual_display EXIT
mkdir -p build/linux-gui/screenshots
LEDCALC_SCREENSHOT="$PWD/build/linux-gui/screenshots/after-press.png" \
  ctest --test-dir build/linux-gui -L gui --output-on-failure --no-tests=error

# The screen's own resolution, or Xft.dpi as desktops set it over a 96-dpi
# screen; large enough for the window at 200 %.
stop_virtual_display
for scale in "screen 120" "xft 144" "screen 192" "xft 192"; do
  read -r source dpi <<<"$scale"
  echo "--- the window at $dpi dpi, from the $source"
  if [ "$source" = screen ]; then start_virtual_display "$dpi" 1600x1400; else start_virtual_display 96 1600x1400; fi
  [ "$source" = xft ] && echo "Xft.dpi: $dpi" | xrdb -merge
  LEDCALC_EXPECTED_DPI=$dpi build/linux-gui/tests/ui/ui_behaviour_tests --gtest_filter='ScaledWindowTest.*' --gtest_brief=1
  stop_virtual_display
done
