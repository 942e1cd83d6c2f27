#!/usr/bin/env bash
# Each way of failing, through the test program: the box's caption and
# text, and the exit code. Usage: failure_process_test.sh FAULT-PROGRAM
# [FAILURE...] (all when none is named); the program runs under
# LEDCALC_RUNNER when it is set (an emulator of another processor).
set -uo pipefail
read -ra runner <<<"${LEDCALC_RUNNER:-}"
program=("${runner[@]}" "$1")
shift
chosen=("$@")
failures=0
checked=0
hex='[0-9A-F]{8,16}'

check() {
  local failure=$1 expected_code=$2 expected_caption=$3 expected_text=$4
  local output code
  [ ${#chosen[@]} -eq 0 ] || [[ " ${chosen[*]} " == *" $failure "* ]] || return 0
  checked=$((checked + 1))
  output=$(timeout 20 "${program[@]}" "$failure")
  code=$?
  [ "$code" = "$expected_code" ] || { echo "FAIL: $failure: exit code $code, expected $expected_code"; failures=$((failures + 1)); }
  grep -qx "caption: $expected_caption" <<<"$output" ||
    { echo "FAIL: $failure: caption in [$output]"; failures=$((failures + 1)); }
  # The box's text, its two lines joined by a space.
  local text
  text=$(sed -n '/^text: /,$p' <<<"$output" | sed 's/^text: //' | tr '\n' ' ' | sed 's/ $//')
  grep -Eqx "$expected_text" <<<"$text" || { echo "FAIL: $failure: text [$text]"; failures=$((failures + 1)); }
}

# The first line gives the module's full path, the access violation its
# name alone: on Linux, the part after the last "/".
path=$(realpath "${program[-1]}")
name=$(basename "$path")
module="Exception Exception in module $path at $hex\."
check read 1 Error "$module Access violation at address $hex in module '$name'\. Read of address 0+10"
check write 1 Error "$module Access violation at address $hex in module '$name'\. Write of address 0+10"
check divide 1 Error "$module Division by zero"
check stack 1 Error "$module Stack overflow"
check memory 1 Error "$module Out of memory"
check early-read 216 Error "Runtime error 216 at $hex"

[ "$checked" -gt 0 ] || { echo "FAIL: no failure named [${chosen[*]}]"; failures=1; }
[ "$failures" -eq 0 ] && echo "all $checked failure process checks passed"
exit $((failures > 0))
