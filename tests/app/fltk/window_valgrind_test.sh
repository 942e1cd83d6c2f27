#!/usr/bin/env bash
# A start, one press and a close of the real ledcalc under valgrind's
# memcheck: no invalid access at all, and no block definitely lost that our
# own code allocated (the toolkit's font libraries keep a few of their own
# for the whole run). Usage: window_valgrind_test.sh LEDCALC CLOSE-REQUEST
set -uo pipefail
ledcalc=$1
close_request=$2
log=$(mktemp)
trap 'rm -f "$log"' EXIT

valgrind --leak-check=full --show-leak-kinds=definite --errors-for-leak-kinds=none --error-exitcode=3 \
  --num-callers=40 --log-file="$log" "$ledcalc" &
pid=$!
window=""
for _ in $(seq 600); do
  window=$(xdotool search --onlyvisible --class ledcalc 2>/dev/null | head -1)
  [ -n "$window" ] && break
  sleep 0.05
done
[ -n "$window" ] || { echo "FAIL: no window under valgrind"; kill "$pid"; exit 1; }
xdotool windowfocus --sync "$window"
xdotool type --delay 30 "220"
xdotool key Tab
xdotool type --delay 30 "50"
xdotool key Tab
xdotool type --delay 30 "0.47"
xdotool mousemove --window "$window" 325 275 click 1
sleep 1
"$close_request" "$window"
wait "$pid"
code=$?

failures=0
[ "$code" = 0 ] || { echo "FAIL: exit code $code under valgrind (3: invalid memory access)"; failures=1; }
# A lost block is ours when the frame that called the allocator is ours.
ours=$(awk '/definitely lost in loss record/ {record=1; next}
            record && /^==[0-9]+==    by / {print; record=0}' "$log" |
       grep -E 'platform::|ui::|app::|calc::|\(in '"$(realpath "$ledcalc")"'\)' || true)
if [ -n "$ours" ]; then
  echo "FAIL: blocks of our own definitely lost:"
  echo "$ours"
  failures=1
fi
grep -E "ERROR SUMMARY|definitely lost:" "$log"
[ "$failures" -eq 0 ] && echo "valgrind: no invalid access, no leak of our own"
exit "$failures"
