#!/usr/bin/env bash
# Shows the Windows build working without a display: opens ledcalc.exe in
# a Wine desktop on a virtual display (Wine draws the real frame, caption
# and taskbar there), types 220 / 50 / 0.47 with the keyboard, clicks
# «Расчёт» with the mouse and saves a screenshot.
# Usage: screenshot.sh BUILD_DIR OUTPUT_PNG
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
output=$2
. scripts/wine-env.sh
trap stop_wine_and_display EXIT
start_virtual_display
prepare_wine_desktop_prefix "$PWD/$build/wineprefix-desktop"

wine "$build/app/window/ledcalc.exe" >/dev/null 2>&1 &
# The button's caption, «Расчёт», as the probe reads it.
where=$(wine "$build/tests/app/window/ledcalc_probe.exe" where "Расчёт" 2>/dev/null | tr -d '\r')
read -r x y <<<"${where#where=}"
desktop=$(wine_desktop_window)
xdotool windowfocus --sync "$desktop"
xdotool type --delay 40 "220"
xdotool key Tab
xdotool type --delay 40 "50"
xdotool key Tab
xdotool type --delay 40 "0.47"
xdotool mousemove --window "$desktop" "$x" "$y" click 1
sleep 0.5
import -window root "$output"
xdotool windowfocus --sync "$desktop"
xdotool key alt+F4
