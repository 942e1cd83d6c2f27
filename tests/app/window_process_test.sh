#!/usr/bin/env bash
# Process-level tests of ledcalc.exe under Wine: exactly the first argument
# "/ih" shows the information box (and never a window) and ends with exit
# code 0; any other command line opens the window, which a close request
# ends with exit code 0, and so does the end of the user's session.
# Usage: window_process_test.sh PROBE_EXE LEDCALC_EXE
# (DISPLAY and WINEPREFIX prepared by the caller; see scripts/wine-env.sh)
set -u
probe=$1
exe=$(winepath -w "$2" 2>/dev/null)
failures=0
cases=0

run_probe() { wine "$probe" "$@" 2>/dev/null | tr -d '\r'; }

expect_lines() {
  local name=$1 output=$2; shift 2
  cases=$((cases + 1))
  for line in "$@"; do
    if ! grep -qxF -- "$line" <<<"$output"; then
      echo "FAIL $name: no line '$line' in:"
      sed 's/^/    /' <<<"$output"
      failures=$((failures + 1))
      return
    fi
  done
  echo "ok   $name"
}

for arguments in '/ih' '"/ih"' '"" /ih' '/ih extra' $'\t/ih'; do
  expect_lines "information box for [$arguments]" "$(run_probe info "$exe" "$arguments")" \
    'text=Сделано в Velkor.' 'caption=Velkor Info' 'owner=none' 'buttons=OK' 'icon=none' \
    'main_window=none' 'exit=0'
done

for arguments in '' '/IH' '-ih' '/ih.' 'x /ih'; do
  expect_lines "window for [$arguments]" "$(run_probe window "$exe" "$arguments")" \
    'box=none' 'window=Расчёт светодиодного драйвера' 'exit=0'
done

expect_lines "the end of the session ends the program at once" "$(run_probe logoff "$exe" '')" \
  'may_end=yes' 'exit=0'

echo "$cases process cases, $failures failed"
[ "$failures" -eq 0 ]
