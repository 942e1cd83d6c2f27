#!/usr/bin/env bash
# README's run command: builds the calculator and opens its window, the
# native Linux one. Without a display it shows what the window does on a
# virtual one: types the example 220 V, 50 Hz, 0.47 uF, presses «Расчёт»
# and saves a screenshot.
# With --web, the same calculator as a page: builds the bundle
# (build/web/site), serves it on 127.0.0.1 and prints its address; without
# a display it opens the page in headless chromium, types the example,
# presses «Расчёт» and saves a screenshot.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = --web ]; then
  scripts/deps.sh core web
  scripts/build.sh web --target ledcalc
  site=build/web/site
  if [ -n "${DISPLAY:-}" ]; then
    echo "Serving $site; open the address below in a browser (Ctrl+C stops)."
    exec node scripts/web-serve.mjs "$site"
  fi
  echo "No display (DISPLAY is unset): opening the page in headless chromium and saving a screenshot."
  scripts/web-npm.sh
  exec node scripts/web-example.mjs "$site" build/web/ledcalc-page.png
fi
scripts/deps.sh core fltk
scripts/build.sh run
ledcalc=build/run/app/window/ledcalc

if [ -n "${DISPLAY:-}" ]; then
  exec "$ledcalc"
fi

echo "No display (DISPLAY is unset): showing the window on a virtual display and saving a screenshot."
scripts/deps.sh gui
source scripts/virtual-display.sh
start_virtual_display
trap stop_virtual_display EXIT
"$ledcalc" &
program=$!
window=$(xdotool search --sync --onlyvisible --class ledcalc | head -1)
xdotool windowfocus --sync "$window"
xdotool type --delay 20 "220"
xdotool key Tab
xdotool type --delay 20 "50"
xdotool key Tab
xdotool type --delay 20 "0.47"
# «Расчёт» sits at 270, 260 in the window, 110 by 30.
xdotool mousemove --window "$window" 325 275 click 1
sleep 0.3
screenshot="$PWD/build/run/ledcalc-window.png"
import -window "$window" "$screenshot"
echo "$screenshot"
kill "$program"
wait "$program" 2>/dev/null || true
