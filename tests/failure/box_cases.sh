#!/usr/bin/env bash
# The failure report under Wine: the fault program fails in each way that
# failure_cases.tsv gives for Windows, the box driver reads the box back
# (caption, text, icon, buttons, the windows still shown behind it), presses
# OK and reports the exit code, and each report is compared with its row.
# Then the path of a program in a folder with a Cyrillic name. The prefix and
# the display are the caller's (scripts/test-failure.sh). Usage:
#   box_cases.sh RUNNER BOX-DRIVER FAULT-PROGRAM [FAILURE...]
# With FAILURE names, only those cases run.
set -uo pipefail
read -ra runner <<<"$1"
box_driver=$2
fault_program=$3
shift 3
chosen=("$@")
cases=$(dirname "$0")/failure_cases.tsv
program_path=$(winepath -w "$fault_program")
image_base=0x00400000
failures=0
checked=0

fail() {
  echo "FAIL $1: $2"
  failures=$((failures + 1))
}

escaped() { sed 's/[][\.*^$(){}+?|]/\\&/g' <<<"$1"; }

hex='[0-9A-F]{8}'
# The row's text pattern for this program.
text_pattern() {
  local module="Exception Exception in module $(escaped "$program_path") at $hex\\.\\\\n"
  local system='Exception Exception in module C:\\windows\\system32\\'
  local name program pattern
  name=$(escaped "$(basename "$fault_program")")
  program=$(escaped "$program_path")
  pattern=${1//<module>/"$module"}
  pattern=${pattern//<system>/"$system"}
  pattern=${pattern//<name>/"$name"}
  pattern=${pattern//<program>/"$program"}
  echo "${pattern//<hex>/"$hex"}"
}

# The driver's report as the row says it must read, the text left as the
# pattern: the failure box has the error icon, the run-time core's none.
expected_report() {
  local code=$1 caption=$2 text=$3 also=$4 item
  [[ ",$also," == *,cleaned,* ]] && echo "frames cleaned up"
  IFS=, read -ra items <<<"$also"
  for item in "${items[@]}"; do [[ $item == says=* ]] && echo "${item#says=}"; done
  if [ "$caption" = - ]; then
    echo "box: none"
  else
    echo "caption: $caption"
    echo "text: $text"
    if [ "$code" = 1 ]; then echo "icon: yes"; else echo "icon: none"; fi
    echo "buttons: OK"
    [[ ",$also," == *,behind,* ]] && echo "windows behind: 1"
  fi
  echo "exit: $code"
}

# Offset and absolute address of one report, as numbers.
offset_of() { sed -nE 's/.* at ([0-9A-F]{8})\.\\n.*/0x\1/p' <<<"$1"; }
address_of() { sed -nE 's/.*(Access violation at address|Runtime error [ 0-9]{3} at) ([0-9A-F]{8}).*/0x\2/p' <<<"$1"; }

check() {
  local failure=$1 code=$2 caption=$3 text=$4 also=$5 report expected seen pattern
  report=$("${runner[@]}" "$box_driver" "$fault_program" "$failure" | tr -d '\r')
  expected=$(expected_report "$code" "$caption" "$text" "$also")
  pattern=$(text_pattern "$text")
  # The text line as its pattern when it matches, so that only the rest is
  # compared letter by letter.
  seen=$(while IFS= read -r line; do
    if [[ $line == "text: "* ]] && grep -Eqx -- "$pattern" <<<"${line#text: }"; then echo "text: $text"; else echo "$line"; fi
  done <<<"$report")
  if [ "$seen" != "$expected" ]; then
    fail "$failure" "the report differs"
    diff <(echo "$expected") <(echo "$seen")
    return
  fi
  local offset address failures_before=$failures
  offset=$(offset_of "$report")
  address=$(address_of "$report")
  case $failure in
    read-bad-pointer|write-bad-pointer)
      [ $((address - image_base)) -eq $((offset)) ] ||
        fail "$failure" "absolute address $address is not the offset $offset in the program" ;;
    outside-any-module)
      [ $((address - 0x1000)) -eq $((offset)) ] ||
        fail "$failure" "offset $offset is not the address $address less 0x1000" ;;
    *-before-install|*-after-removal)
      [ $((address)) -gt $((image_base)) ] || fail "$failure" "address $address is outside the program" ;;
  esac
  [ "$failures" -ne "$failures_before" ] || echo "ok   $failure"
}

chosen_case() { [ ${#chosen[@]} -eq 0 ] || [[ " ${chosen[*]} " == *" $1 "* ]]; }

while IFS=$'\t' read -r name runs_on code caption text also; do
  [[ -z $name || $name == \#* ]] && continue
  [ "$runs_on" = both ] || [ "$runs_on" = windows ] || continue
  chosen_case "$name" || continue
  checked=$((checked + 1))
  check "$name" "$code" "$caption" "$text" "$also"
done <"$cases"

# The path reaches the box intact through the 8-bit text inside and the
# Unicode API at the edge, whatever the locale's code page.
if chosen_case cyrillic-path; then
  checked=$((checked + 1))
  cyrillic_folder="$(dirname "$fault_program")/Проверка"
  mkdir -p "$cyrillic_folder"
  cp "$fault_program" "$cyrillic_folder/"
  cyrillic_path=$(winepath -w "$cyrillic_folder/$(basename "$fault_program")")
  report=$("${runner[@]}" "$box_driver" "$cyrillic_folder/$(basename "$fault_program")" divide-by-zero | tr -d '\r')
  case $report in
    *"text: Exception Exception in module $cyrillic_path at "[0-9A-F]*".\nDivision by zero"*) echo "ok   cyrillic-path" ;;
    *) fail cyrillic-path "the box names another path: $report" ;;
  esac
fi

[ "$checked" -gt 0 ] || { echo "FAIL: no failure named [${chosen[*]}]"; exit 1; }
[ "$failures" -eq 0 ] || { echo "$failures of $checked failure report cases failed"; exit 1; }
echo "all $checked failure report cases passed"
