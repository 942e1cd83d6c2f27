#!/usr/bin/env bash
# The failure report under Wine on a virtual display: the test program fails
# in each way of the failure cases' table, read back by the box driver
# (tests/failure/box_cases.sh, through ctest). Then the real program, probed
# from outside: a fault on a thread that is not the window's stops the whole
# program, and a press sent from another process gets its own overflow
# warning.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh core win gui

scripts/build.sh mingw --target fault_program box_driver ledcalc ledcalc_probe

export WINEPREFIX="$PWD/build/wine-failure" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
. scripts/wine-env.sh
trap stop_wine_and_display EXIT
start_virtual_display

rm -rf "$WINEPREFIX"
wineboot -i >/dev/null 2>&1
# Without a window manager Wine waits 2 s whenever a box closes.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1

# The table of failure cases (tests/failure/failure_cases.tsv), through
# the build's ctest and emulator, in this prefix.
ctest --test-dir build/mingw -L failure --no-tests=error -V | sed -nE 's/^[0-9]+: //p'

failures=0
fail() {
  echo "FAIL $1: $2"
  failures=$((failures + 1))
}

probe=build/mingw/tests/app/window/ledcalc_probe.exe
ledcalc=build/mingw/app/window/ledcalc.exe
ledcalc_path=$(winepath -w "$ledcalc")

expect_probe() {  # name, probe's output, the lines it must hold
  local name=$1 output=$2 line
  shift 2
  for line in "$@"; do
    grep -qxF -- "$line" <<<"$output" && continue
    fail "$name" "no line '$line' in:"
    sed 's/^/    /' <<<"$output"
    return
  done
  echo "ok   $name"
}

# A thread started from outside at address 0: the box names the fault; the
# keys and presses sent while it is up change nothing; whatever ends the
# process then ends it with 1.
for answer in ok boxclose close logoff; do
  expect_probe "fault on another thread, then $answer" "$(wine "$probe" stopped "$ledcalc" "$answer" | tr -d '\r')" \
    "box=Exception Exception in module $ledcalc_path at 00000000." \
    "Access violation at address 00000000. Write of address 00000000" \
    "main_window=disabled" "application_window=disabled" "boxes=220,50,1," \
    "window_still=shown" "box_still=shown" "exit=1"
done
expect_probe "a press sent from another process" "$(wine "$probe" sentpress "$ledcalc" | tr -d '\r')" \
  "current=5" "warning=Floating point overflow" "next_press=answered" "next_current=69.08" "next_box=none" "exit=0"

[ "$failures" -eq 0 ] || { echo "$failures probes of the real program failed"; exit 1; }
echo "all probes of the real program passed"
