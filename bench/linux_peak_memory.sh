#!/usr/bin/env bash
# Peak resident memory of the Linux window beside a minimal FLTK window with
# the same inputs, button and labels (bench/window/fltk_reference.cpp), on a
# virtual display at 96 dpi: each program started afresh, left to show and
# paint, then ended; /usr/bin/time's maximum resident set of each run,
# interleaved, and min / median / max of RUNS runs each.
# Usage: bench/linux_peak_memory.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
scripts/deps.sh core bench fltk gui
scripts/build.sh bench --target ledcalc fltk_reference >/dev/null

. scripts/virtual-display.sh
trap stop_virtual_display EXIT
start_virtual_display

# One run: the program's peak KiB once its window is on screen and painted.
peak_of() {
  local report
  report=$(mktemp)
  /usr/bin/time -f %M -o "$report" "$1" &
  local timed=$!
  # The only window on this display with a name is the program's.
  xdotool search --sync --onlyvisible --name . >/dev/null
  sleep 0.5
  pkill -TERM -P "$timed"
  wait "$timed" 2>/dev/null || true
  tail -1 "$report"
  rm -f "$report"
}

summary() { sort -n | awk '{ v[NR] = $1 } END { printf "min %d, median %d, max %d KiB", v[1], v[int((NR + 1) / 2)], v[NR] }'; }
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

ours=() reference=()
for _ in $(seq "$runs"); do
  ours+=("$(peak_of build/bench/app/window/ledcalc)")
  reference+=("$(peak_of build/bench/bench/window/fltk_reference)")
done
echo "peak RSS, $runs runs each, interleaved:"
echo "  ledcalc:              $(printf '%s\n' "${ours[@]}" | summary)"
echo "  minimal FLTK window:  $(printf '%s\n' "${reference[@]}" | summary)"
ratio=$(awk -v a="$(printf '%s\n' "${ours[@]}" | median)" -v b="$(printf '%s\n' "${reference[@]}" | median)" \
  'BEGIN { printf "%.2f", a / b }')
echo "  ratio of the medians: ${ratio}x"
