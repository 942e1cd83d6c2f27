#!/usr/bin/env bash
# Each way of failing that tests/failure/failure_cases.tsv gives for Linux,
# through the test program: the box's caption and text, the windows still
# shown behind it, and the exit code; then a fault
# on another thread while the real window is up, on the display given and
# again under a window manager. Usage:
#   failure_process_test.sh FAULT-PROGRAM CLOSE-REQUEST [FAILURE...]
# With FAILURE names, only those boxes are checked. The program runs under
# LEDCALC_RUNNER when it is set (an emulator of another processor).
set -uo pipefail
read -ra runner <<<"${LEDCALC_RUNNER:-}"
program=("${runner[@]}" "$1")
close_request=$2
shift 2
chosen=("$@")
failures=0
checked=0

escaped() { sed 's/[][\.*^$(){}+?|]/\\&/g' <<<"$1"; }

# The first line gives the module's full path, the access violation its
# name alone: on Linux, the part after the last "/".
path=$(realpath "${program[-1]}")
name=$(basename "$path")
hex='[0-9A-F]{8,16}'
main_caption="Расчёт светодиодного драйвера"

# The row's text pattern for this program.
text_pattern() {
  local module program_name program_path pattern
  module="Exception Exception in module $(escaped "$path") at $hex\\.\\\\n"
  program_name=$(escaped "$name")
  program_path=$(escaped "$path")
  pattern=${1//<module>/"$module"}
  pattern=${pattern//<name>/"$program_name"}
  pattern=${pattern//<program>/"$program_path"}
  echo "${pattern//<hex>/"$hex"}"
}

check() {
  local failure=$1 expected_code=$2 expected_caption=$3 expected_text=$4 also=$5
  local output code text item
  checked=$((checked + 1))
  output=$(timeout 20 "${program[@]}" "$failure")
  code=$?
  [ "$code" = "$expected_code" ] || { echo "FAIL: $failure: exit code $code, expected $expected_code"; failures=$((failures + 1)); }
  if [ "$expected_caption" = - ]; then
    ! grep -q '^caption: ' <<<"$output" || { echo "FAIL: $failure: a box in [$output]"; failures=$((failures + 1)); }
  else
    grep -qxF "caption: $expected_caption" <<<"$output" ||
      { echo "FAIL: $failure: caption in [$output]"; failures=$((failures + 1)); }
    # The box's text, its lines joined by \n as the Windows driver gives them.
    text=$(sed -n '/^text: /,$p' <<<"$output" | sed 's/^text: //' | awk 'NR > 1 { printf "\\n" } { printf "%s", $0 }')
    grep -Eqx -- "$(text_pattern "$expected_text")" <<<"$text" ||
      { echo "FAIL: $failure: text [$text]"; failures=$((failures + 1)); }
  fi
  # The program's only window is the main window.
  if [[ ",$also," == *,behind,* ]]; then
    grep -qxF "behind: $main_caption" <<<"$output" ||
      { echo "FAIL: $failure: the main window is gone behind the box [$output]"; failures=$((failures + 1)); }
  else
    ! grep -q '^behind: ' <<<"$output" || { echo "FAIL: $failure: a window behind the box [$output]"; failures=$((failures + 1)); }
  fi
  IFS=, read -ra items <<<"$also"
  for item in "${items[@]}"; do
    [[ $item == says=* ]] || continue
    grep -qxF "${item#says=}" <<<"$output" || { echo "FAIL: $failure: no line '${item#says=}'"; failures=$((failures + 1)); }
  done
}

while IFS=$'\t' read -r case_name runs_on code caption text also; do
  [[ -z $case_name || $case_name == \#* ]] && continue
  [ "$runs_on" = both ] || [ "$runs_on" = linux ] || continue
  [ ${#chosen[@]} -eq 0 ] || [[ " ${chosen[*]} " == *" $case_name "* ]] || continue
  check "$case_name" "$code" "$caption" "$text" "$also"
done <"$(dirname "$0")/../../failure/failure_cases.tsv"

source "$(dirname "$0")/window_lookup.sh"

focus() {
  if [ "$window_manager" = yes ]; then xdotool windowactivate --sync "$1"; else xdotool windowfocus --sync "$1"; fi
}

pixels() { timeout 5 import -window "$1" rgb:- 2>/dev/null | md5sum; }

# The real window, filled in; then a fault, on a thread that is not the
# window's ("thread") or on the window's own ("window-thread"). While the
# box is up, keys typed into the window and clicks and presses of its
# button change none of its pixels, and the process goes on until the box's
# OK or a close request to the main window, which end it with exit code 1.
check_stopped() {
  local failure=$1 answer=$2
  local name="$failure fault, then $answer (window manager: $window_manager)"
  local fifo trigger pid main box before after code
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  exec {trigger}<>"$fifo"
  rm "$fifo"
  "${program[@]}" "$failure" <&"$trigger" >/dev/null &
  pid=$!
  if ! main=$(window_captioned "$main_caption" 200); then
    echo "FAIL: $name: no main window"; failures=$((failures + 1)); kill "$pid"; exec {trigger}>&-; return
  fi
  focus "$main"
  xdotool type --delay 30 220 && xdotool key Tab && xdotool type --delay 30 50 && xdotool key Tab && xdotool type 1
  echo fault >&"$trigger"
  if ! box=$(window_captioned Error 200); then
    echo "FAIL: $name: no failure box"; failures=$((failures + 1)); kill "$pid"; exec {trigger}>&-; return
  fi
  # Clear of the main window, so that the pixels compared are its own.
  xdotool windowmove "$box" 700 600
  sleep 0.3
  before=$(pixels "$main")
  focus "$main" 2>/dev/null
  xdotool type --delay 30 9 && xdotool key Tab space Return
  xdotool mousemove --window "$main" 325 275 click 1
  sleep 0.5
  after=$(pixels "$main")
  [ "$before" = "$after" ] || { echo "FAIL: $name: keys or a press changed the main window"; failures=$((failures + 1)); }
  kill -0 "$pid" 2>/dev/null || { echo "FAIL: $name: the process ended behind the box"; failures=$((failures + 1)); }
  if [ "$answer" = ok ]; then
    focus "$box"
    xdotool key Return
  else
    "$close_request" "$main"
  fi
  code=running
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || { wait "$pid"; code=$?; break; }
    sleep 0.05
  done
  [ "$code" = running ] && kill "$pid"
  [ "$code" = 1 ] || { echo "FAIL: $name: exit code $code, expected 1"; failures=$((failures + 1)); }
  exec {trigger}>&-
}

check_stops() {
  window_manager=no
  check_stopped thread ok
  check_stopped thread close
  check_stopped window-thread close

  # A window manager gives the main window the keyboard when it is clicked.
  . "$(dirname "$0")/../../../scripts/virtual-display.sh"
  start_virtual_display
  openbox --sm-disable >/dev/null 2>&1 &
  openbox_pid=$!
  sleep 1
  window_manager=yes
  check_stopped thread ok
  check_stopped thread close
  check_stopped window-thread ok
  kill "$openbox_pid"
  stop_virtual_display
}

# The stop behind the box, when every failure is checked.
if [ ${#chosen[@]} -eq 0 ]; then
  check_stops
fi

[ "$checked" -gt 0 ] || { echo "FAIL: no failure named [${chosen[*]}]"; failures=1; }
[ "$failures" -eq 0 ] && echo "all $checked failure process checks passed"
exit $((failures > 0))
