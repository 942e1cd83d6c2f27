#!/usr/bin/env bash
# README's run command: builds the window program for Windows and opens it
# under Wine. Without a display it shows the program working on a virtual
# one instead and saves a screenshot.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh core win gui
build=build/mingw
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake >/dev/null
if [ -z "${DISPLAY:-}" ]; then
  echo "No display: opening ledcalc on a virtual display, typing 220 / 50 / 0.47 and pressing «Расчёт»."
  cmake --build "$build" --target ledcalc ledcalc_probe >/dev/null
  screenshot="$PWD/$build/ledcalc-screenshot.png"
  scripts/screenshot.sh "$build" "$screenshot"
  echo "Screenshot: $screenshot"
else
  cmake --build "$build" --target ledcalc >/dev/null
  WINEDEBUG=-all wine "$build/app/window/ledcalc.exe"
fi
