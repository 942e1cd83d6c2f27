#!/usr/bin/env bash
# Process-level checks of ledcalc-cli: what it prints on stdout and stderr
# and its exit status, byte for byte. Usage: cli_test.sh PATH-TO-ledcalc-cli
set -uo pipefail
cli=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# expect NAME STATUS STDOUT STDERR STDIN -- ARGS...
# STDOUT and STDERR are printf formats; STDIN is fed as printf %b input.
expect() {
  local name=$1 status=$2 out=$3 err=$4 in=$5
  shift 6
  printf '%b' "$in" | "$cli" "$@" >"$work/out" 2>"$work/err"
  local got=$?
  printf -- "$out" >"$work/want_out"
  printf -- "$err" >"$work/want_err"
  if [ "$got" != "$status" ] || ! cmp -s "$work/out" "$work/want_out" || ! cmp -s "$work/err" "$work/want_err"; then
    echo "FAIL: $name (status $got, want $status)"
    echo "  stdout: $(od -c "$work/out" | head -3)"
    echo "  stderr: $(od -c "$work/err" | head -3)"
    failures=$((failures + 1))
  else
    echo "ok: $name"
  fi
}

usage_first_line='usage: ledcalc-cli VOLTAGE FREQUENCY CAPACITANCE'

# One value from the arguments.
expect "the example" 0 '32.4676\n' '' '' -- 220 50 0.47
expect "a leading minus is part of the text" 0 '-32.4676\n' '' '' -- -220 50 0.47
expect "an option-like text is a value too" 0 '0\n' '' '' -- --help 50 1
expect "empty texts read as 0" 0 '0\n' '' '' -- '' '' ''
expect "a comma is passed over" 0 '3246.76\n' '' '' -- 220 50 0,47
expect "bytes beyond ASCII pass through" 0 '69.08\n' '' '' -- $'220\xc2' 50 1
expect "a product overflows" 1 '' 'Floating point overflow\n' '' -- 1e300 1e10 1
expect "a text overflows" 1 '' 'Floating point overflow\n' '' -- 1 1 1e309

# Usage.
"$cli" --help >"$work/out" 2>"$work/err"
if [ $? = 0 ] && [ "$(head -1 "$work/out")" = "$usage_first_line" ] && [ ! -s "$work/err" ]; then
  echo "ok: --help prints the usage on stdout"
else
  echo "FAIL: --help"; failures=$((failures + 1))
fi
for args in "x" "220 50" "220 50 0.47 1" "--help --help"; do
  # shellcheck disable=SC2086 # split on purpose: one case per argument count
  "$cli" $args >"$work/out" 2>"$work/err"
  if [ $? = 2 ] && [ ! -s "$work/out" ] && [ "$(head -1 "$work/err")" = "$usage_first_line" ]; then
    echo "ok: wrong usage '$args' exits 2"
  else
    echo "FAIL: wrong usage '$args'"; failures=$((failures + 1))
  fi
done

# Lines from stdin.
expect "batch rows" 0 '32.4676\n72.22\n-32.4676\n' '' '220\t50\t0.47\n230\t50\t1\n-220\t50\t0.47\n' --
expect "batch drops the CR before the LF" 0 '32.4676\n32.4676\n' '' '220\t50\t0.47\r\n220\t50\t0.47\r\r\n' --
expect "batch missing fields are empty" 0 '0\n0\n0\n69.08\n' '' '\n220\n220\t50\n220\t50\t1\n' --
expect "batch ignores fields after the third" 0 '69.08\n' '' '220\t50\t1\t9\n' --
expect "batch last line without LF" 0 '32.4676\n72.22\n' '' '220\t50\t0.47\n230\t50\t1' --
expect "batch empty input" 0 '' '' '' --
expect "batch overflow rows print empty lines and go on" 1 '32.4676\n\n72.22\n\n' \
  'line 2: Floating point overflow\nline 4: Floating point overflow\n' \
  '220\t50\t0.47\n1e300\t1e10\t1\n230\t50\t1\n1e309\n' --

# Lines that straddle the reader's buffer, and one far longer than it.
for _ in $(seq 70000); do printf '220\t50\t0.47\n'; done >"$work/many"
printf '%*s220\t50\t1\n' 200000 '' >>"$work/many"
"$cli" <"$work/many" >"$work/out" 2>"$work/err"
status=$?
if [ $status = 0 ] && [ "$(grep -c '^32.4676$' "$work/out")" = 70000 ] && [ "$(wc -l <"$work/out")" = 70001 ] \
    && [ "$(tail -1 "$work/out")" = 69.08 ] && [ ! -s "$work/err" ]; then
  echo "ok: 70001 lines across buffer refills"
else
  echo "FAIL: long input (status $status)"; failures=$((failures + 1))
fi

# A failed write is not reported as success.
if [ -w /dev/full ]; then
  "$cli" 220 50 0.47 >/dev/full 2>"$work/err"; one=$?
  printf '220\t50\t0.47\n' | "$cli" >/dev/full 2>"$work/err_batch"; batch=$?
  if [ $one = 1 ] && [ $batch = 1 ] && grep -q 'cannot write' "$work/err" && grep -q 'cannot write' "$work/err_batch"; then
    echo "ok: write failures exit 1"
  else
    echo "FAIL: write failures (status $one, $batch)"; failures=$((failures + 1))
  fi
fi

echo "$failures failure(s)"
[ "$failures" = 0 ]
