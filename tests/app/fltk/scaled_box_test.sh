#!/usr/bin/env bash
# The overflow warning grows with the display's scale as the main window
# does: at Xft.dpi 192 its client area is twice the size it has at 96 dpi,
# within 2 % a side (its width follows the caption's measured text, which
# is not exactly linear in the font's size). Each scale on a virtual
# display of its own.
# Usage: scaled_box_test.sh LEDCALC
set -uo pipefail
ledcalc=$1
failures=0
source "$(dirname "$0")/../../../scripts/virtual-display.sh"
source "$(dirname "$0")/window_lookup.sh"

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# "width height" of the overflow warning at this Xft.dpi.
warning_size() {
  start_virtual_display 96 1600x1400 || return 1
  echo "Xft.dpi: $1" | xrdb -merge
  "$ledcalc" &
  local pid=$! form box size=""
  if form=$(window_captioned "Расчёт светодиодного драйвера"); then
    xdotool windowfocus --sync "$form"
    xdotool type --delay 20 1e300 && xdotool key Tab && xdotool type --delay 20 1e10 && xdotool key Tab
    xdotool type --delay 20 1 && xdotool key Tab space
    for _ in $(seq 100); do
      box=$(xdotool search --onlyvisible --class ledcalc 2>/dev/null | grep -vx "$form" | head -1)
      [ -n "$box" ] && break
      sleep 0.05
    done
    [ -n "$box" ] && size=$(xwininfo -id "$box" | awk '/Width:/{w=$NF} /Height:/{h=$NF} END{print w, h}')
  fi
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  stop_virtual_display
  echo "$size"
}

read -r w96 h96 <<<"$(warning_size 96)"
read -r w192 h192 <<<"$(warning_size 192)"
if [ -z "${w96:-}" ] || [ -z "${w192:-}" ]; then
  fail "no overflow warning seen (96 dpi: '${w96:-}', 192 dpi: '${w192:-}')"
else
  echo "overflow warning: ${w96}x${h96} at 96 dpi, ${w192}x${h192} at 192 dpi"
  within() { [ $((100 * $1)) -ge $((196 * $2)) ] && [ $((100 * $1)) -le $((204 * $2)) ]; }
  within "$w192" "$w96" || fail "width at 192 dpi is $w192, twice 96 dpi's is $((2 * w96))"
  within "$h192" "$h96" || fail "height at 192 dpi is $h192, twice 96 dpi's is $((2 * h96))"
fi
[ "$failures" -eq 0 ] && echo "the overflow warning follows the display's scale"
exit $((failures > 0))
