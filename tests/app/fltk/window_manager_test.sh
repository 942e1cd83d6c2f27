#!/usr/bin/env bash
# The real ledcalc on a virtual display of its own: first bare, where no
# window manager keeps the focus in a box, the owner taking no input while
# its box is up; then under a real window manager (openbox): the frame's
# place and the client size, no sizing or maximising, the caption's
# encodings, both message boxes as dialogs, and a click on the frame's close
# button. Usage: window_manager_test.sh LEDCALC CLOSE-REQUEST
set -uo pipefail
ledcalc=$1
close_request=$2
failures=0
main_caption="Расчёт светодиодного драйвера"
export LC_ALL=C.UTF-8  # xprop decodes compound text through the locale

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
expect_eq() { [ "$2" = "$3" ] || fail "$1: expected '$3', got '$2'"; }

source "$(dirname "$0")/../../../scripts/virtual-display.sh"
start_virtual_display || exit 1
openbox_pid=""
trap '[ -n "$openbox_pid" ] && kill "$openbox_pid" 2>/dev/null; stop_virtual_display' EXIT

source "$(dirname "$0")/window_lookup.sh"

# "x y width height" of a window on the screen.
geometry_of() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /Width:/{w=$NF} /Height:/{h=$NF} END{print x, y, w, h}'
}
frame_of() { xwininfo -id "$1" -children | awk '/Parent window id/{print $4}'; }
extents_of() { xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.* = //; s/,//g'; }
property() { xprop -id "$1" "$2" 2>/dev/null; }

# Beside the stage's own screenshot, when it takes one.
screenshot() {
  [ -n "${LEDCALC_SCREENSHOT:-}" ] || return 0
  xdotool mousemove 1000 750
  import -window root "$(dirname "$LEDCALC_SCREENSHOT")/$1"
}

# Openbox centres the caption in the title bar, between the window icon and
# its three buttons, so a caption shows whole when the client area is 108 px
# wider than its text (found with Debian's default theme, Clearlooks, and
# plain X windows: "Velkor Info" shows whole from 174 px, the main caption
# from 310 px), the text measured in the theme's title font, sans bold 8 pt
# at 96 dpi.
caption_room() {
  local font
  font=$(fc-match -f '%{file}' 'sans:bold')
  echo $(($(convert -font "$font" -density 96 -pointsize 8 label:"$1" -format '%w' info:) + 108))
}

# What a box must be as a dialog: its type, owner, taskbar entry, actions
# and width. OWNER is the window it belongs to, or "none".
check_dialog() {
  local box=$1 owner=$2 name=$3
  expect_eq "$name: window type" "$(property "$box" _NET_WM_WINDOW_TYPE | sed 's/.* = //')" _NET_WM_WINDOW_TYPE_DIALOG
  local states
  states=$(property "$box" _NET_WM_STATE)
  grep -q _NET_WM_STATE_MODAL <<<"$states" || fail "$name: not modal: $states"
  if [ "$owner" = none ]; then
    property "$box" WM_TRANSIENT_FOR | grep -q 'window id' && fail "$name: belongs to a window"
    grep -q _NET_WM_STATE_SKIP_TASKBAR <<<"$states" && fail "$name: without owner it has no taskbar entry"
  else
    expect_eq "$name: transient for" "$(property "$box" WM_TRANSIENT_FOR | sed 's/.*# //')" "$(printf '0x%x' "$owner")"
    grep -q _NET_WM_STATE_SKIP_TASKBAR <<<"$states" || fail "$name: a taskbar entry of its own: $states"
  fi
  grep -Eq 'MAXIMIZE|RESIZE' <<<"$(property "$box" _NET_WM_ALLOWED_ACTIONS)" && fail "$name: can be maximised or resized"
  local width needed
  read -r _ _ width _ <<<"$(geometry_of "$box")"
  needed=$(caption_room "$(caption_of "$box")")
  [ "$width" -ge "$needed" ] || fail "$name: $width px wide, its caption needs $needed"
}

# Types a sum that overflows into the main window, presses «Расчёт» and
# prints the warning box's id.
overflow_warning() {
  local form=$1 id
  xdotool mousemove --window "$form" 325 115 click 1
  xdotool type --delay 20 "1e300"
  xdotool key Tab
  xdotool type --delay 20 "1e10"
  xdotool key Tab
  xdotool type --delay 20 "1"
  xdotool mousemove --window "$form" 325 275 click 1
  for _ in $(seq 100); do
    for id in $(xdotool search --onlyvisible --class ledcalc 2>/dev/null); do
      [ "$id" != "$form" ] && { echo "$id"; return 0; }
    done
    sleep 0.05
  done
  return 1
}

echo "--- no window manager: behind the overflow warning the main window takes no input, its box the keys"
"$ledcalc" &
pid=$!
if form=$(window_captioned "$main_caption"); then
  xdotool windowfocus --sync "$form"
  xdotool mousemove --window "$form" 327 330 click 1
  xdotool type --delay 20 "5"
  if box=$(overflow_warning "$form"); then
    # The X focus first in the box, as a window manager gives it, then on
    # the main window, as a click on it gives: typing, Tab, a click on
    # «Расчёт» and a close request reach nothing of it.
    xdotool windowfocus --sync "$box"
    xdotool windowfocus --sync "$form"
    xdotool type --delay 20 "99"
    xdotool key Tab
    xdotool type --delay 20 "77"
    xdotool mousemove --window "$form" 325 275 click 1
    "$close_request" "$form"
    sleep 0.3
    kill -0 "$pid" 2>/dev/null || fail "a close request to the owner ended the program behind its box"
    expect_eq "windows behind the box" "$(xdotool search --onlyvisible --class ledcalc | sort | tr '\n' ' ')" \
      "$(printf '%s\n' "$form" "$box" | sort | tr '\n' ' ')"
    # As on Windows, where the box has the keyboard: space presses its OK.
    xdotool key space
    sleep 0.3
    expect_eq "windows after space" "$(xdotool search --onlyvisible --class ledcalc | tr '\n' ' ')" "$form "
    expect_eq "voltage box after typing behind the box" "$(box_text "$form" 325 115)" "1e300"
    expect_eq "capacitance box after typing behind the box" "$(box_text "$form" 325 220)" "1"
    expect_eq "current box after typing behind the box" "$(box_text "$form" 327 330)" "5"
  else
    fail "no overflow warning"
  fi
  "$close_request" "$form"
  wait_for_exit "$pid"
  expect_eq "exit code after the close request" "$exit_code" 0
else
  fail "no main window captioned '$main_caption'"
  kill "$pid"
fi

openbox --sm-disable >/dev/null 2>&1 &
openbox_pid=$!
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || { echo "FAIL: openbox did not start"; exit 1; }

echo "--- openbox: the main window's frame at the screen's top-left, the client size, fixed, its caption"
"$ledcalc" &
pid=$!
if form=$(window_captioned "$main_caption"); then
  sleep 0.3
  read -r left right top bottom <<<"$(extents_of "$form")"
  [ "${top:-0}" -gt 0 ] || fail "no title bar: frame extents '$left $right $top $bottom'"
  read -r fx fy fw fh <<<"$(geometry_of "$(frame_of "$form")")"
  expect_eq "frame's top-left corner" "$fx,$fy" "0,0"
  expect_eq "frame size" "${fw}x$fh" "$((657 + left + right))x$((670 + top + bottom))"
  expect_eq "client area and place" "$(geometry_of "$form")" "$left $top 657 670"
  grep -Eq 'MAXIMIZE|RESIZE' <<<"$(property "$form" _NET_WM_ALLOWED_ACTIONS)" && fail "the main window can be maximised or resized"
  xdotool windowsize "$form" 800 800
  sleep 0.3
  expect_eq "client size after a request to resize" "$(geometry_of "$form" | cut -d' ' -f3-)" "657 670"
  for name in WM_NAME WM_ICON_NAME; do
    expect_eq "$name" "$(property "$form" "$name")" "$name(COMPOUND_TEXT) = \"$main_caption\""
  done

  echo "--- openbox: the overflow warning, a dialog of the main window"
  xdotool windowactivate --sync "$form"
  if box=$(overflow_warning "$form"); then
    check_dialog "$box" "$form" "overflow warning"
    screenshot openbox-overflow-warning.png
    xdotool windowactivate --sync "$box" key Return
    sleep 0.3
  else
    fail "no overflow warning"
  fi

  echo "--- openbox: a click on the frame's close button"
  read -r fx fy fw fh <<<"$(geometry_of "$(frame_of "$form")")"
  # The theme's close button: 13 px square at the right end of the title
  # bar, 4 px in from the frame's edge.
  xdotool mousemove $((fx + fw - 11)) $((fy + top / 2)) click 1
  wait_for_exit "$pid"
  expect_eq "exit code after the close button" "$exit_code" 0
else
  fail "no main window captioned '$main_caption'"
  kill "$pid"
fi

echo "--- openbox: the information box, a dialog of no window; OK ends the program"
"$ledcalc" /ih &
pid=$!
if box=$(window_captioned "Velkor Info"); then
  sleep 0.3
  check_dialog "$box" none "information box"
  expect_eq "information box WM_NAME" "$(property "$box" WM_NAME)" 'WM_NAME(COMPOUND_TEXT) = "Velkor Info"'
  screenshot openbox-information-box.png
  xdotool windowactivate --sync "$box" key Return
  wait_for_exit "$pid"
  expect_eq "/ih exit code" "$exit_code" 0
else
  fail "/ih shows no box captioned 'Velkor Info'"
  kill "$pid"
fi

[ "$failures" -eq 0 ] && echo "all window manager checks passed"
exit $((failures > 0))
