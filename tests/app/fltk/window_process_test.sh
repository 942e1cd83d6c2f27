#!/usr/bin/env bash
# The real ledcalc on an X display: the information box, the command line,
# the window's caption, size and icon, typing and pressing, Escape, closing
# the exit codes, and a signal from outside. Usage:
# window_process_test.sh LEDCALC CLOSE-REQUEST; both programs run under
# LEDCALC_RUNNER when it is set (an emulator of another processor).
set -uo pipefail
read -ra runner <<<"${LEDCALC_RUNNER:-}"
ledcalc=("${runner[@]}" "$1")
close_request=("${runner[@]}" "$2")
failures=0
main_caption="Расчёт светодиодного драйвера"

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
expect_eq() { [ "$2" = "$3" ] || fail "$1: expected '$3', got '$2'"; }

source "$(dirname "$0")/window_lookup.sh"

echo "--- the information box: caption, no main window, OK by Enter and by the close box"
for answer in enter close; do
  "${ledcalc[@]}" /ih &
  pid=$!
  if box=$(window_captioned "Velkor Info"); then
    [ -z "$(xdotool search --onlyvisible --class ledcalc 2>/dev/null | while read -r id; do [ "$(caption_of "$id")" = "$main_caption" ] && echo "$id"; done)" ] ||
      fail "/ih shows the main window too"
    if [ "$answer" = enter ]; then
      xdotool windowfocus --sync "$box" key Return
    else
      "${close_request[@]}" "$box"
    fi
    wait_for_exit "$pid"
    expect_eq "/ih exit code ($answer)" "$exit_code" 0
  else
    fail "/ih shows no box captioned 'Velkor Info'"
    kill "$pid"
  fi
done

echo "--- argument 1 decides, exactly and case-sensitively"
while IFS='|' read -r expected args; do
  eval "set -- $args"
  "${ledcalc[@]}" "$@" &
  pid=$!
  caption=$([ "$expected" = info ] && echo "Velkor Info" || echo "$main_caption")
  if id=$(window_captioned "$caption"); then
    "${close_request[@]}" "$id"
    wait_for_exit "$pid"
    expect_eq "exit code for [$args]" "$exit_code" 0
  else
    fail "[$args] should show '$caption'"
    kill "$pid"
  fi
done <<'CASES'
window|/IH
window|/ih.
window|-ih
window|x /ih
info|/ih x
info|"" /ih
CASES

echo "--- the main window: caption, place, fixed size, icon; a press; Escape; the close box"
"${ledcalc[@]}" &
pid=$!
if form=$(window_captioned "$main_caption"); then
  geometry=$(xwininfo -id "$form" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /Width:/{w=$NF} /Height:/{h=$NF} END{print w "x" h "+" x "+" y}')
  expect_eq "client area and place" "$geometry" "657x670+0+0"
  hints=$(xprop -id "$form" WM_NORMAL_HINTS)
  grep -q "program specified minimum size: 657 by 670" <<<"$hints" &&
    grep -q "program specified maximum size: 657 by 670" <<<"$hints" || fail "the size is not fixed: $hints"
  expect_eq "largest icon" "$(xprop -id "$form" -f _NET_WM_ICON 32c ' = $0, $1' _NET_WM_ICON | sed 's/.* = //')" "128, 128"
  expect_eq "window class" "$(xprop -id "$form" WM_CLASS | sed 's/.* = //')" '"ledcalc", "Ledcalc"'

  xdotool windowfocus --sync "$form"
  type_example_and_press "$form"
  expect_eq "current after the press" "$(box_text "$form" 327 330)" "32.4676"
  expect_eq "the voltage box keeps its text" "$(box_text "$form" 325 115)" "220"
  if [ -n "${LEDCALC_SCREENSHOT:-}" ]; then
    xdotool mousemove 900 700
    import -window root "$LEDCALC_SCREENSHOT"
    echo "screenshot: $LEDCALC_SCREENSHOT"
  fi

  xdotool key Escape
  sleep 0.2
  kill -0 "$pid" 2>/dev/null || fail "Escape closed the window"
  "${close_request[@]}" "$form"
  wait_for_exit "$pid"
  expect_eq "exit code after the close box" "$exit_code" 0
else
  fail "no main window captioned '$main_caption'"
  kill "$pid"
fi

echo "--- a SIGSEGV that another process sends: no failure box, the process ends by the signal"
ulimit -c 0
"${ledcalc[@]}" &
pid=$!
if window_captioned "$main_caption" >/dev/null; then
  kill -SEGV "$pid"
  wait_for_exit "$pid"
  expect_eq "exit status after kill -SEGV (128 + SIGSEGV)" "$exit_code" 139
else
  fail "no main window captioned '$main_caption'"
  kill "$pid"
fi

[ "$failures" -eq 0 ] && echo "all window process checks passed"
exit $((failures > 0))
