#!/usr/bin/env bash
# The real ledcalc writes no file: a start, typing, a press and a close,
# and the information box, traced with strace, open no file for writing,
# create, rename, remove or change the mode of nothing, and never open the
# toolkit's option preferences. HOME is an empty folder that must stay
# empty. Usage: file_writes_test.sh LEDCALC CLOSE-REQUEST
set -uo pipefail
ledcalc=$1
close_request=$2
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/home"
traced_calls=open,openat,creat,mkdir,rename,unlink,chmod

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

source "$(dirname "$0")/window_lookup.sh"

check_trace() {
  local writes
  writes=$(grep -E 'O_WRONLY|O_RDWR|O_CREAT|O_TRUNC| (creat|mkdir|rename|unlink|chmod)\(' "$2")
  [ -z "$writes" ] || fail "$1 touches files:"$'\n'"$writes"
  grep -q 'fltk\.prefs' "$2" && fail "$1 opens the option preferences: $(grep 'fltk\.prefs' "$2" | head -3)"
  [ -z "$(ls -A "$work/home")" ] || fail "$1 leaves files in HOME: $(find "$work/home" -mindepth 1)"
}

echo "--- the main window: typing, a press, the close box"
HOME="$work/home" strace -f -qq -o "$work/main.trace" -e trace=$traced_calls "$ledcalc" &
pid=$!
if form=$(first_window 200); then
  xdotool windowfocus --sync "$form"
  type_example_and_press "$form"
  sleep 0.3
  "$close_request" "$form"
  wait_for_exit "$pid"
  [ "$exit_code" = running ] && fail "the program did not end"
  grep -q 'openat(.*"/proc/self/cmdline"' "$work/main.trace" || fail "the trace saw no call of the program"
  check_trace "the main window" "$work/main.trace"
else
  fail "no main window under strace"
  kill "$pid"
fi

echo "--- the information box"
HOME="$work/home" strace -f -qq -o "$work/info.trace" -e trace=$traced_calls "$ledcalc" /ih &
pid=$!
if box=$(first_window 200); then
  xdotool windowfocus --sync "$box" key Tab key Return
  wait_for_exit "$pid"
  [ "$exit_code" = running ] && fail "the program did not end"
  check_trace "the information box" "$work/info.trace"
else
  fail "no information box under strace"
  kill "$pid"
fi

[ "$failures" -eq 0 ] && echo "no file written"
exit $((failures > 0))
