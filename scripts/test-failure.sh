#!/usr/bin/env bash
# The failure report under Wine on a virtual display: the test program fails
# in each way it knows, the box driver reads the box back (caption, text,
# icon, buttons), presses OK and reports the exit code, and each result is
# compared with what the report must show.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh core win gui

scripts/build.sh mingw --target fault_program box_driver

export WINEPREFIX="$PWD/build/wine-failure" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
. scripts/wine-env.sh
trap stop_wine_and_display EXIT
start_virtual_display

rm -rf "$WINEPREFIX"
wineboot -i >/dev/null 2>&1
# Without a window manager Wine waits 2 s whenever a box closes.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1

programs=build/mingw/tests/failure
program_path=$(winepath -w "$programs/fault_program.exe")
image_base=0x00400000
failures=0

# The driver's report with the parts that vary from build to build named:
# the program's path, the offset on the first line, the absolute addresses.
normalised() {
  local report=${1//"$program_path"/<program>}
  sed -E -e 's/ at [0-9A-F]{8}\.\\n/ at <offset>.\\n/' \
         -e 's/address [0-9A-F]{8}( in module|\. )/address <address>\1/' \
         -e 's/^text: Runtime error ([ 0-9]{3}) at [0-9A-F]{8}$/text: Runtime error \1 at <address>/' \
    <<<"$report"
}

# Offset and absolute address of one report, as numbers.
offset_of() { sed -nE 's/.* at ([0-9A-F]{8})\.\\n.*/0x\1/p' <<<"$1"; }
address_of() { sed -nE 's/.*(Access violation at address|Runtime error [ 0-9]{3} at) ([0-9A-F]{8}).*/0x\2/p' <<<"$1"; }

fail() {
  echo "FAIL $1: $2"
  failures=$((failures + 1))
}

check() {
  local failure=$1 expected=$2 report
  report=$(wine "$programs/box_driver.exe" "$programs/fault_program.exe" "$failure" | tr -d '\r')
  if [ "$(normalised "$report")" != "$expected" ]; then
    fail "$failure" "the box differs"
    diff <(echo "$expected") <(normalised "$report") || true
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
    before-install|after-removal)
      [ $((address)) -gt $((image_base)) ] || fail "$failure" "address $address is outside the program" ;;
  esac
  [ "$failures" -ne "$failures_before" ] || echo "ok   $failure"
}

own_code_failure() {  # message, whether the frames are cleaned up first
  [ "$2" = cleaned ] && echo "frames cleaned up"
  printf '%s\n' "caption: Error" "text: Exception Exception in module <program> at <offset>.\\n$1" \
    "icon: yes" "buttons: OK" "exit: 1"
}

check divide-by-zero "$(own_code_failure "Division by zero" cleaned)"
check read-bad-pointer "$(own_code_failure \
  "Access violation at address <address> in module 'fault_program.exe'. Read of address 00000010" cleaned)"
check write-bad-pointer "$(own_code_failure \
  "Access violation at address <address> in module 'fault_program.exe'. Write of address 00000010" cleaned)"
check in-window-handler "$(own_code_failure "Division by zero" cleaned)"
check outside-any-module "$(own_code_failure "Access violation at address <address>. Read of address 00000010" -)"
# The x87 reports its failure at the next floating-point instruction, past
# the compiler's clean-up records, so these are reported where they arose.
check float-overflow "$(own_code_failure "Floating point overflow" -)"
check float-divide-by-zero "$(own_code_failure "Division by zero" -)"
check float-invalid "$(own_code_failure "Invalid floating point operation" -)"
check stack-overflow "$(own_code_failure "Stack overflow" -)"
check out-of-memory "$(own_code_failure "Out of memory" cleaned)"
check invalid-pointer "$(own_code_failure "Invalid pointer operation" -)"
check privileged-instruction "$(own_code_failure "Privileged instruction" -)"
check control-c-exit "$(printf '%s\n' "caption: Error" \
  'text: Exception Exception in module C:\windows\system32\kernelbase.dll at <offset>.\nExternal exception c000013a' \
  "icon: yes" "buttons: OK" "exit: 1")"
check second-fault "$(printf '%s\n' "frames cleaned up" "box: none" "exit: 1")"
check before-install "$(printf '%s\n' "caption: Error" "text: Runtime error 203 at <address>" "icon: none" \
  "buttons: OK" "exit: 203")"
check after-removal "$(printf '%s\n' "caption: Error" "text: Runtime error 216 at <address>" \
  "icon: none" "buttons: OK" "exit: 216")"
# The path reaches the box intact through the 8-bit text inside and the
# Unicode API at the edge, whatever the locale's code page.
cyrillic_folder="$programs/Проверка"
mkdir -p "$cyrillic_folder"
cp "$programs/fault_program.exe" "$cyrillic_folder/"
cyrillic_path=$(winepath -w "$cyrillic_folder/fault_program.exe")
report=$(wine "$programs/box_driver.exe" "$cyrillic_folder/fault_program.exe" divide-by-zero | tr -d '\r')
case $report in
  *"text: Exception Exception in module $cyrillic_path at "[0-9A-F]*".\nDivision by zero"*) echo "ok   cyrillic-path" ;;
  *) fail cyrillic-path "the box names another path: $report" ;;
esac

check none "$(printf '%s\n' "box: none" "exit: 0")"

[ "$failures" -eq 0 ] || { echo "$failures failure report cases failed"; exit 1; }
echo "all failure report cases passed"
