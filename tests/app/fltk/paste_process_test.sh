#!/usr/bin/env bash
# Large pastes into the real ledcalc: from a clipboard owner that sends the
# text in pieces (xclip does above about 1 MiB), by Ctrl+V and by a middle
# click on the primary selection. A paste up to the limit arrives whole and
# the box still types; above it a warning box owned by the main window
# refuses it and the box keeps its text; an owner that stops answering
# costs the paste only. Each case ends with a press that computes. Usage: paste_process_test.sh LEDCALC CLOSE-REQUEST
set -uo pipefail
ledcalc=$1
close_request=$2
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
voltage_box=(325 115)
current_box=(327 330)

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

source "$(dirname "$0")/window_lookup.sh"

# A visible window of the program other than the main one, within 5 s.
other_window() {
  for _ in $(seq 100); do
    for id in $(xdotool search --onlyvisible --class ledcalc 2>/dev/null); do
      [ "$id" != "$1" ] && { echo "$id"; return 0; }
    done
    sleep 0.05
  done
  return 1
}

# Selects the whole box and copies it; the clipboard then holds the box's
# text, read back once no other owner is left.
box_text_to() {
  xdotool mousemove --window "$1" "$2" "$3" click 1 key ctrl+a ctrl+c
  sleep 0.2
  timeout 10 xclip -o -selection clipboard >"$4" 2>/dev/null
}

# Serves the file as the selection until the test stops it; waits until
# the selection is taken.
offer() {
  xclip -quiet -selection "$1" -i <"$2" >/dev/null 2>&1 &
  owner=$!
  for _ in $(seq 100); do
    timeout 5 xclip -o -selection "$1" -t TARGETS >/dev/null 2>&1 && return 0
    sleep 0.05
  done
  fail "xclip did not take the $1 selection"
}

press_computes() {
  xdotool key ctrl+a
  type_example_and_press "$1"
  box_text_to "$1" "${current_box[@]}" "$work/current"
  [ "$(cat "$work/current")" = "32.4676" ] || fail "$2: the press after the paste gave '$(cat "$work/current")'"
}

# paste_case NAME SIZE SELECTION [stalled] (clipboard: Ctrl+V, primary: a
# middle click; stalled: the owner stops answering before the paste)
paste_case() {
  local name=$1 size=$2 selection=$3 stalled=${4:-}
  echo "--- $name"
  head -c "$size" /dev/zero | tr '\0' '7' >"$work/offered"
  "$ledcalc" &
  local pid=$!
  local form
  form=$(first_window) || { fail "$name: no main window"; kill "$pid"; return; }
  xdotool windowfocus --sync "$form"
  xdotool mousemove --window "$form" "${voltage_box[@]}" click 1
  xdotool type --delay 20 "12"
  offer "$selection" "$work/offered"
  [ -n "$stalled" ] && kill -STOP "$owner"
  if [ "$selection" = clipboard ]; then
    xdotool key ctrl+v
  else
    xdotool mousemove --window "$form" "${voltage_box[@]}" click 2
  fi
  local warning=""
  if [ -n "$stalled" ]; then
    sleep 4  # the window waits 3 s for a silent owner, then goes on
    printf '12' >"$work/expected"
  elif [ "$size" -gt $((16 << 20)) ]; then
    if warning=$(other_window "$form"); then
      local owner_hint
      owner_hint=$(xprop -id "$warning" WM_TRANSIENT_FOR 2>/dev/null | sed -n 's/.*window id # //p')
      [ "$((owner_hint))" = "$((form))" ] || fail "$name: the warning box belongs to '$owner_hint', not the main window $form"
      xdotool windowfocus --sync "$warning" key Return
      sleep 0.2
    else
      fail "$name: no warning box for a paste above the limit"
    fi
    printf '12' >"$work/expected"
  else
    printf '12' | cat - "$work/offered" >"$work/expected"
  fi
  xdotool type --delay 20 "3"
  printf '3' >>"$work/expected"
  kill -KILL "$owner" 2>/dev/null
  wait "$owner" 2>/dev/null
  kill -0 "$pid" 2>/dev/null || { fail "$name: the window died"; wait "$pid"; return; }
  box_text_to "$form" "${voltage_box[@]}" "$work/box"
  cmp -s "$work/box" "$work/expected" ||
    fail "$name: the box holds $(wc -c <"$work/box") bytes, expected $(wc -c <"$work/expected")"
  press_computes "$form" "$name"
  "$close_request" "$form"
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
  if kill -0 "$pid" 2>/dev/null; then
    fail "$name: the window did not close"
    kill "$pid"
  else
    wait "$pid" || fail "$name: exit code $?"
  fi
}

paste_case "1.1 MiB by Ctrl+V, sent in pieces" $((1100 << 10)) clipboard
paste_case "20 MiB by Ctrl+V: above the limit" $((20 << 20)) clipboard
paste_case "1.1 MiB primary selection by a middle click" $((1100 << 10)) primary
paste_case "an owner that stops answering: the paste gives up, typing goes on" 3 clipboard stalled

[ "$failures" -eq 0 ] && echo "all paste checks passed"
exit $((failures > 0))
