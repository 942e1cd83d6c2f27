#!/usr/bin/env bash
# The real ledcalc.exe under Wine, typed into and clicked by an X keyboard
# and mouse (xdotool): every row of the chain's table gives its current,
# an overflow leaves the boxes as they were, and Alt+F4 ends the program
# with exit code 0.
# Usage: window_keyboard_test.sh PROBE_EXE LEDCALC_EXE
# (DISPLAY and a desktop WINEPREFIX prepared by the caller; see scripts/wine-env.sh)
set -u
. "$(dirname "$0")/../../scripts/wine-env.sh"
probe=$1
exe=$2
failures=0
cases=0

probe_says() { wine "$probe" "$@" 2>/dev/null | tr -d '\r'; }

wine "$exe" >/dev/null 2>&1 &
program=$!
where=$(probe_says where "Расчёт")
read -r button_x button_y <<<"${where#where=}"
desktop=$(wine_desktop_window)
xdotool windowfocus --sync "$desktop"
mapfile -t boxes < <(probe_says boxes | sed 's/^box=//')
if [ "${#boxes[@]}" -ne 4 ] || [ -z "${button_x:-}" ]; then
  echo "FAIL: the window's boxes and button were not found (${#boxes[@]} boxes, button '$where')"
  kill "$program"
  exit 1
fi

# Replaces a box's text: click into it, select everything, type.
fill() {
  local x y
  read -r x y _ <<<"${boxes[$1]}"
  xdotool mousemove --window "$desktop" "$x" "$y" click 1
  xdotool key Home shift+End Delete
  [ -n "$2" ] && xdotool type --delay 20 -- "$2"
}

current_text() { probe_says boxes | sed -n '4s/^box=[0-9]* [0-9]* \{0,1\}//p'; }

press_with() {
  fill 0 "$1"
  fill 1 "$2"
  fill 2 "$3"
  xdotool mousemove --window "$desktop" "$button_x" "$button_y" click 1
  sleep 0.2
}

expect_current() {
  cases=$((cases + 1))
  local shown
  shown=$(current_text)
  if [ "$shown" = "$2" ]; then
    echo "ok   $1 -> $shown"
  else
    echo "FAIL $1: the current box shows '$shown', not '$2'"
    failures=$((failures + 1))
  fi
}

while IFS='|' read -r voltage frequency capacitance current; do
  press_with "$voltage" "$frequency" "$capacitance"
  expect_current "$voltage / $frequency / $capacitance" "$current"
done <<'ROWS'
220|50|0.47|32.4676
220|50|1|69.08
230|50|1|72.22
230|50|0.33|23.8326
127|60|2.2|105.27792
220|60|0.68|56.36928
1|1|1|0.00628
220|50|1e-3|0.06908
220|50|0,47|3246.76
-220|50|0.47|-32.4676
|||0
220|50||0
ROWS

# An overflow: the warning, then everything as it was.
press_with "1e300" "1e10" "1"
cases=$((cases + 1))
warning=$(probe_says box)
if [ "$warning" = "text=Floating point overflow" ]; then
  echo "ok   1e300 / 1e10 / 1 warns: $warning"
else
  echo "FAIL 1e300 / 1e10 / 1: no overflow warning ($warning)"
  failures=$((failures + 1))
fi
expect_current "after the overflow the current box keeps its text" "0"
cases=$((cases + 1))
if probe_says boxes | head -n 1 | grep -q ' 1e300$'; then echo "ok   and the voltage box its 1e300"; else echo "FAIL the voltage box lost its text"; failures=$((failures + 1)); fi
press_with "220" "50" "0.47"
expect_current "the next press after the overflow" "32.4676"

xdotool windowfocus --sync "$desktop"
xdotool key alt+F4
wait "$program"
code=$?
cases=$((cases + 1))
if [ "$code" -eq 0 ]; then echo "ok   Alt+F4 ends with exit code 0"; else echo "FAIL Alt+F4: exit code $code"; failures=$((failures + 1)); fi

echo "$cases keyboard and mouse cases, $failures failed"
[ "$failures" -eq 0 ]
