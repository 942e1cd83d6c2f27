#!/usr/bin/env bash
# Process-level checks of ledcalc-cli: what it prints on stdout and stderr
# and its exit status, byte for byte. The same table runs on the native
# program and, through a runner, on the Windows one.
# Usage: cli_test.sh PATH-TO-ledcalc-cli [RUNNER...]   (e.g. ... ledcalc-cli.exe wine)
set -uo pipefail
cli=$1
shift
runner=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

run() { "${runner[@]}" "$cli" "$@"; }

pass() { echo "ok: $1"; }
fail() { echo "FAIL: $1"; failures=$((failures + 1)); }

# expect NAME STATUS STDOUT STDERR STDIN -- ARGS...
# STDOUT and STDERR are printf formats; STDIN is fed as printf %b input.
expect() {
  local name=$1 status=$2 out=$3 err=$4 in=$5
  shift 6
  printf '%b' "$in" | run "$@" >"$work/out" 2>"$work/err"
  local got=$?
  printf -- "$out" >"$work/want_out"
  printf -- "$err" >"$work/want_err"
  if [ "$got" != "$status" ] || ! cmp -s "$work/out" "$work/want_out" || ! cmp -s "$work/err" "$work/want_err"; then
    fail "$name (status $got, want $status)"
    echo "  stdout: $(od -c "$work/out" | head -3)"
    echo "  stderr: $(od -c "$work/err" | head -3)"
  else
    pass "$name"
  fi
}

usage_first_line='usage: ledcalc-cli VOLTAGE FREQUENCY CAPACITANCE'
version=$(sed -n 's/^project(ledcalc VERSION \([0-9.]*\) .*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")
[ -n "$version" ] || fail "the project's version is found in CMakeLists.txt"

# One value from the arguments; a note for every text with characters passed over.
expect "the example" 0 '32.4676\n' '' '' -- 220 50 0.47
expect "a leading minus is part of the text" 0 '-32.4676\n' '' '' -- -220 50 0.47
expect "empty texts read as 0" 0 '0\n' '' '' -- '' '' ''
expect "a comma is passed over, with a note" 0 '3246.76\n' 'note: "0,47" read as 47\n' '' -- 220 50 0,47
expect "notes in the order of the values" 0 '1475.8\n' 'note: "1 000" read as 1000\nnote: "0,047" read as 47\n' '' \
  -- '1 000' 5 0,047
# Wine hands arguments over through its code page, so only a native run sees the bytes as given.
if [ ${#runner[@]} = 0 ]; then
  expect "bytes beyond ASCII pass through" 0 '69.08\n' 'note: "220\xc2" read as 220\n' '' -- $'220\xc2' 50 1
fi
expect "a second point ends the number" 0 '6.908\n' 'note: "0.1.5" read as 0.1\n' '' -- 220 50 0.1.5
expect "a product overflows" 1 '' 'Floating point overflow\n' '' -- 1e300 1e10 1
expect "a text overflows" 1 '' 'Floating point overflow\n' '' -- 1 1 1e309
expect "the note comes before the overflow" 1 '' 'note: "1e309," read as 1e309\nFloating point overflow\n' '' \
  -- 1 1 1e309,

# --version and --help only as the sole argument: otherwise they are values or wrong usage.
expect "--version" 0 "ledcalc-cli $version\\n" '' '' -- --version
expect "--version among three values is a value" 0 '0\n' 'note: "--version" read as -0\n' '' -- --version 50 1
expect "--help among three values is a value" 0 '0\n' 'note: "--help" read as -0\n' '' -- --help 50 1
run --help >"$work/out" 2>"$work/err"
if [ $? = 0 ] && [ "$(head -1 "$work/out")" = "$usage_first_line" ] && [ ! -s "$work/err" ] \
    && grep -q 'read as 47' "$work/out" && grep -q 'expected 3 tab-separated fields' "$work/out" \
    && grep -q '3 the program itself failed' "$work/out"; then
  pass "--help prints the usage, the notes, the field count and the exit codes on stdout"
else
  fail "--help"
fi
for args in "x" "220 50" "220 50 0.47 1" "--help --help" "--version --version" "--version 220" "220 50 1 --version"; do
  # shellcheck disable=SC2086 # split on purpose: one case per argument count
  run $args >"$work/out" 2>"$work/err"
  if [ $? = 2 ] && [ ! -s "$work/out" ] && [ "$(head -1 "$work/err")" = "$usage_first_line" ]; then
    pass "wrong usage '$args' exits 2"
  else
    fail "wrong usage '$args'"
  fi
done

# Lines from stdin.
expect "batch rows" 0 '32.4676\n72.22\n-32.4676\n' '' '220\t50\t0.47\n230\t50\t1\n-220\t50\t0.47\n' --
expect "batch drops the CR before the LF" 0 '32.4676\n32.4676\n' 'line 2: note: "0.47\r" read as 0.47\n' \
  '220\t50\t0.47\r\n220\t50\t0.47\r\r\n' --
expect "batch empty fields read as 0" 0 '0\n0\n' '' '\t\t\n220\t\t1\n' --
expect "batch lines without three fields keep their rows aligned" 1 '69.08\n\n\n\n\n\n\n\n72.22\n' \
  'line 2: expected 3 tab-separated fields, found 1
line 3: expected 3 tab-separated fields, found 1
line 4: expected 3 tab-separated fields, found 2
line 5: expected 3 tab-separated fields, found 4
line 6: expected 3 tab-separated fields, found 4
line 7: expected 3 tab-separated fields, found 1
line 8: expected 3 tab-separated fields, found 1
' '220\t50\t1\n\n220\n220\t50\n220\t50\t1\t9\n220\t50\t1\t\n220 50 0.47\n220,50,0.47\n230\t50\t1\n' --
expect "batch notes name the line" 0 '0\n3246.76\n' \
  'line 1: note: "voltage" read as 0\nline 1: note: "frequency" read as 0\nline 1: note: "capacitance" read as 0
line 2: note: "0,47" read as 47\n' 'voltage\tfrequency\tcapacitance\n220\t50\t0,47\n' --
expect "batch a note and an overflow on one row" 1 '\n' \
  'line 1: note: "1e300," read as 1e300\nline 1: Floating point overflow\n' '1e300,\t1e10\t1\n' --
expect "batch a 0x1A byte is a byte like any other" 0 '32.4676\n69.08\n72.22\n' \
  'line 2: note: "\x1a220" read as 220\n' '220\t50\t0.47\n\x1a220\t50\t1\n230\t50\t1\n' --
expect "batch bytes beyond ASCII pass through" 0 '69.08\n' 'line 1: note: "220\xc2" read as 220\n' '220\xc2\t50\t1\n' --
expect "batch last line without LF" 0 '32.4676\n72.22\n' '' '220\t50\t0.47\n230\t50\t1' --
expect "batch empty input" 0 '' '' '' --
expect "batch overflow rows print empty lines and go on" 1 '32.4676\n\n72.22\n\n' \
  'line 2: Floating point overflow\nline 4: Floating point overflow\n' \
  '220\t50\t0.47\n1e300\t1e10\t1\n230\t50\t1\n1e309\t1\t1\n' --

# Lines that straddle the reader's buffer, and one far longer than it.
for _ in $(seq 70000); do printf '220\t50\t0.47\n'; done >"$work/many"
printf '%*s220\t50\t1\n' 200000 '' >>"$work/many"
run <"$work/many" >"$work/out" 2>"$work/err"
status=$?
if [ $status = 0 ] && [ "$(grep -c '^32.4676$' "$work/out")" = 70000 ] && [ "$(wc -l <"$work/out")" = 70001 ] \
    && [ "$(tail -1 "$work/out")" = 69.08 ] && [ "$(wc -l <"$work/err")" = 1 ] \
    && grep -q '^line 70001: note: "  *220" read as 220$' "$work/err"; then
  pass "70001 lines across buffer refills"
else
  fail "long input (status $status)"
fi

# Failures of the program itself: exit 3, one line, and the run ends at once.
ten_million="$work/ten_million"
yes $'220\t50\t0.47' | head -n 10000000 >"$ten_million"
total=$(wc -c <"$ten_million")

# Runs the program on the big input with the given stdout; leaves the
# status in $status and the input bytes it left unread in $unread.
run_on_ten_million() {
  exec 4<"$ten_million"
  # The timeout only keeps a program that never stops from hanging the stage.
  timeout 120 "${runner[@]}" "$cli" <&4 >"$1" 2>"$work/err"
  status=$?
  unread=$(cat <&4 | wc -c)
  exec 4<&-
}

if [ -w /dev/full ]; then
  full_message='ledcalc-cli: cannot write the output: No space left on device\n'
  run 220 50 0.47 >/dev/full 2>"$work/err"; status=$?
  printf -- "$full_message" >"$work/want_err"
  if [ $status = 3 ] && cmp -s "$work/err" "$work/want_err"; then pass "a full disk, one value"; else fail "a full disk, one value (status $status)"; fi
  run --version >/dev/full 2>"$work/err"; status=$?
  if [ $status = 3 ] && cmp -s "$work/err" "$work/want_err"; then pass "a full disk, --version"; else fail "a full disk, --version (status $status)"; fi
  run_on_ten_million /dev/full
  if [ $status = 3 ] && cmp -s "$work/err" "$work/want_err" && [ "$unread" -gt $((total * 9 / 10)) ]; then
    pass "a full disk ends a 10-million-line run at once ($((total - unread)) of $total bytes read)"
  else
    fail "a full disk, batch (status $status, $((total - unread)) of $total bytes read)"
  fi
fi

# A reader that goes away: without SIGPIPE (Windows) only the failed write stops the run.
exec 4<"$ten_million"
timeout 120 "${runner[@]}" "$cli" <&4 2>"$work/err" | head -1 >"$work/out"
status=${PIPESTATUS[0]}
unread=$(cat <&4 | wc -c)
exec 4<&-
if { [ $status = 3 ] && grep -q '^ledcalc-cli: cannot write the output' "$work/err" || [ $status = 141 ]; } \
    && [ "$(cat "$work/out")" = 32.4676 ] && [ "$unread" -gt $((total * 9 / 10)) ]; then
  pass "| head -1 ends the run at once (status $status, $((total - unread)) of $total bytes read)"
else
  fail "| head -1 (status $status, $((total - unread)) of $total bytes read)"
fi
rm -f "$ten_million"

run </ >"$work/out" 2>"$work/err"
status=$?
if [ $status = 3 ] && [ ! -s "$work/out" ] && grep -q '^ledcalc-cli: cannot read the input' "$work/err" \
    && [ "$(wc -l <"$work/err")" = 1 ]; then
  pass "a read error exits 3 ($(cat "$work/err"))"
else
  fail "a read error (status $status)"
fi

# One 100 MB line under a memory limit; a program that cannot even start
# under the limit (a sanitizer's shadow memory, Wine) cannot show it.
memory_limit_kb=100000
if (ulimit -v $memory_limit_kb && run 220 50 1 >/dev/null 2>&1); then
  head -c 100000000 /dev/zero | tr '\0' 1 >"$work/long_line"
  (ulimit -v $memory_limit_kb && exec "${runner[@]}" "$cli" <"$work/long_line" >"$work/out" 2>"$work/err")
  status=$?
  printf 'ledcalc-cli: out of memory\n' >"$work/want_err"
  if [ $status = 3 ] && [ ! -s "$work/out" ] && cmp -s "$work/err" "$work/want_err"; then
    pass "a 100 MB line under a $memory_limit_kb KB limit: out of memory, exit 3"
  else
    fail "out of memory (status $status: $(head -c 200 "$work/err"))"
  fi
else
  echo "skip: memory limit (the program does not start under ulimit -v $memory_limit_kb)"
fi

echo "$failures failure(s)"
[ "$failures" = 0 ]
