#!/usr/bin/env bash
# The native Linux window (FLTK) on a virtual display: the behaviour suite,
# the real program's process checks, a leak check under valgrind, and a
# screenshot after a press (build/linux-gui/screenshots/).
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
