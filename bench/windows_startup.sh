#!/usr/bin/env bash
# Start-up of ledcalc.exe under Wine beside a minimal Win32 window program
# built the same way, and beside that program with the registration of the
# standard control classes that ledcalc.exe must make first: time until the
# window shows, wall time of the whole run (start, show, close) and the
# program's own peak working set once it has painted (read by the probe
# from the program's process, not the probe's), medians of RUNS runs each;
# and the size of ledcalc.exe stripped, without its two resources. LEDCALC_EARLIER_EXE names another
# build of ledcalc.exe (a copy of an earlier one) to measure in the same
# turns, for a before-and-after figure from one run.
#
# With "calls" instead of RUNS: one start of each program under a +relay
# trace, and the window calls that its thread makes before it first asks
# for a message (CreateWindowExW, SetWindowPos, ShowWindow).
# Usage: bench/windows_startup.sh [RUNS | calls]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
scripts/deps.sh core win gui
build=build/mingw
scripts/build.sh mingw --target ledcalc minimal_window minimal_window_common_controls ledcalc_probe >/dev/null

. scripts/wine-env.sh
trap stop_wine_and_display EXIT
start_virtual_display
prepare_wine_prefix "$PWD/build/wine-windows"
probe="$build/tests/app/window/ledcalc_probe.exe"
# A running wineserver, as a user's session has one.
wine "$probe" box >/dev/null 2>&1 || true

# The calls of one traced start, up to the program's first message request.
count_calls() {
  local trace
  trace=$(mktemp)
  WINEDEBUG=+relay wine "$probe" startup "$1" >/dev/null 2>"$trace" || true
  awk '
    !thread && /:Call user32\.CreateWindowExW\(/ { thread = substr($0, 1, index($0, ":")) }
    thread && index($0, thread) == 1 {
      if ($0 ~ /:Call user32\.(GetMessageW|PeekMessageW)\([0-9a-f]+,00000000,00000000,00000000/) exit
      if ($0 ~ /:Call user32\.(CreateWindowExW|SetWindowPos|ShowWindow)\(/) { split($0, part, /[.(]/); n[part[2]]++ }
    }
    END { printf "CreateWindowExW %d  SetWindowPos %d  ShowWindow %d\n", n["CreateWindowExW"], n["SetWindowPos"], n["ShowWindow"] }
  ' "$trace"
  rm -f "$trace"
}

if [ "$runs" = calls ]; then
  echo "ledcalc.exe:  $(count_calls "$(winepath -w "$build/app/window/ledcalc.exe" 2>/dev/null)")"
  echo "minimal:      $(count_calls "$(winepath -w "$build/tests/app/window/minimal_window.exe" 2>/dev/null)")"
  if [ -n "${LEDCALC_EARLIER_EXE:-}" ]; then
    echo "earlier:      $(count_calls "$(winepath -w "$LEDCALC_EARLIER_EXE" 2>/dev/null)")"
  fi
  exit 0
fi

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One run: milliseconds to the window shown, wall milliseconds, the
# program's peak KiB.
run_once() {
  local out
  out=$( { /usr/bin/time -v wine "$probe" startup "$1" 2>&1 >&3 | tr -d '\r'; } 3>&1 )
  printf '%s %s %s\n' "$(grep -o 'shown_ms=[0-9]*' <<<"$out" | cut -d= -f2)" \
    "$(grep 'Elapsed (wall clock)' <<<"$out" | awk -F': ' '{ split($2, t, ":"); print (t[1] * 60 + t[2]) * 1000 }')" \
    "$(grep -o 'peak_kib=[0-9]*' <<<"$out" | cut -d= -f2)"
}

# The programs take turns, so that a busy machine slows all alike.
programs=("ledcalc.exe" "$build/app/window/ledcalc.exe"
  "minimal window" "$build/tests/app/window/minimal_window.exe"
  "minimal + common controls" "$build/tests/app/window/minimal_window_common_controls.exe")
if [ -n "${LEDCALC_EARLIER_EXE:-}" ]; then programs+=("earlier ledcalc.exe" "$LEDCALC_EARLIER_EXE"); fi
figures=$(mktemp -d)
for _ in $(seq "$runs"); do
  for ((i = 1; i < ${#programs[@]}; i += 2)); do
    run_once "$(winepath -w "${programs[i]}" 2>/dev/null)" >>"$figures/$i"
  done
done
column_median() { awk -v c="$2" '{ print $c }' "$1" | median; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
read -r ref_shown ref_rss <<<"$(column_median "$figures/3" 1) $(column_median "$figures/3" 3)"
printf '%-28s %10s %10s %10s %8s %8s\n' "median of $runs runs" "shown ms" "wall ms" "peak KiB" "shown x" "peak x"
for ((i = 1; i < ${#programs[@]}; i += 2)); do
  read -r shown wall rss <<<"$(column_median "$figures/$i" 1) $(column_median "$figures/$i" 2) $(column_median "$figures/$i" 3)"
  printf '%-28s %10s %10s %10s %8s %8s\n' "${programs[i - 1]}" "$shown" "$wall" "$rss" \
    "$(ratio "$shown" "$ref_shown")" "$(ratio "$rss" "$ref_rss")"
done
echo "(shown x, peak x: against the minimal window)"
rm -rf "$figures"

stripped=$(mktemp)
i686-w64-mingw32-strip -o "$stripped" "$build/app/window/ledcalc.exe"
resources=$((16#$(i686-w64-mingw32-objdump -h "$stripped" | awk '$2 == ".rsrc" { print $3 }')))
total=$(stat -c %s "$stripped")
rm -f "$stripped"
echo "ledcalc.exe stripped: $total bytes, resources $resources bytes, without them $((total - resources)) bytes ($(( (total - resources) / 1024 )) KiB; limit 304 KiB)"
