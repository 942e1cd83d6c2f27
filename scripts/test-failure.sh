#!/usr/bin/env bash
# The failure report under Wine on a virtual display: the test program fails
# in each way it knows, the box driver reads the box back (caption, text,
# icon, buttons, the windows still shown behind it), presses OK and reports
# the exit code, and each result is compared with what the report must
# show. Then the real program, probed from outside: a fault on a thread
# that is not the window's stops the whole program, and a press sent from
# another process gets its own overflow warning.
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

# message, whether the frames are cleaned up first, whether a window of the
# program is still shown behind the box
own_code_failure() {
  [ "$2" = cleaned ] && echo "frames cleaned up"
  printf '%s\n' "caption: Error" "text: Exception Exception in module <program> at <offset>.\\n$1" \
    "icon: yes" "buttons: OK"
  [ "${3:-}" = behind ] && echo "windows behind: 1"
  echo "exit: 1"
}

system_failure() {  # module, message
  printf '%s\n' "caption: Error" "text: Exception Exception in module C:\\windows\\system32\\$1 at <offset>.\\n$2" \
    "icon: yes" "buttons: OK" "windows behind: 1" "exit: 1"
}

check divide-by-zero "$(own_code_failure "Division by zero" cleaned)"
check read-bad-pointer "$(own_code_failure \
  "Access violation at address <address> in module 'fault_program.exe'. Read of address 00000010" cleaned)"
check write-bad-pointer "$(own_code_failure \
  "Access violation at address <address> in module 'fault_program.exe'. Write of address 00000010" cleaned)"
check in-window-handler "$(own_code_failure "Division by zero" cleaned behind)"
# A failure that travels as a C++ exception leaves the windows on screen.
check out-of-memory-in-window-handler "$(own_code_failure "Out of memory" cleaned behind)"
# Delivered by the system inside the loop's wait, where it would swallow a
# fault that crosses its frames.
check divide-by-zero-in-sent-delivery "$(own_code_failure "Division by zero" cleaned behind)"
check system-divide-in-sent-delivery "$(system_failure ntdll.dll "Division by zero")"
check control-c-exit-in-sent-delivery "$(system_failure kernelbase.dll "External exception c000013a")"
check bad-set-text-in-sent-delivery "$(system_failure user32.dll \
  "Access violation at address <address> in module 'user32.dll'. Read of address 00000010")"
# Reported from a thread of its own while the window's thread, out of
# stack, answers nothing.
check stack-overflow-in-window-handler "$(own_code_failure "Stack overflow" - behind)"
# A probing call's fault is the system's own: no box, the program goes on.
check probe-in-window-handler "$(printf '%s\n' "readable: no" "box: none" "exit: 0")"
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

[ "$failures" -eq 0 ] || { echo "$failures failure report cases failed"; exit 1; }
echo "all failure report cases passed"
