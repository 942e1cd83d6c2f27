#!/usr/bin/env bash
# What ledcalc.exe is made of: a 32-bit GUI program that imports only
# Windows system DLLs and carries BITMAP0 and ICON0 in Russian (1049).
# At most 304 KiB of its own, stripped and without the resources.
# Usage: check-windows-exe.sh LEDCALC_EXE
set -euo pipefail
exe=$1
headers=$(i686-w64-mingw32-objdump -p "$exe")
failed=0
check() { if ! grep -q -- "$2" <<<"$headers"; then echo "FAIL: $1"; failed=1; fi; }
check "32-bit (i386) image" 'file format pei-i386'
check "GUI subsystem" 'Subsystem.*(Windows GUI)'

system_dlls='^(kernel32|user32|gdi32|comctl32|msvcrt|advapi32|shell32|ole32)\.dll$'
while read -r dll; do
  if ! grep -qiE "$system_dlls" <<<"$dll"; then echo "FAIL: imports $dll"; failed=1; fi
done < <(grep 'DLL Name:' <<<"$headers" | awk '{print $3}')

# windres names each resource in a comment and writes LANGUAGE when it changes.
resources=$(i686-w64-mingw32-windres -i "$exe" -O rc | grep -aE '^ *(/\* Type:|Name:|LANGUAGE)' | tr -s ' \n' ' ')
grep -q 'Type: bitmap Name: "BITMAP0"' <<<"$resources" || { echo "FAIL: no BITMAP0 bitmap"; failed=1; }
grep -q 'Type: group icon Name: "ICON0"' <<<"$resources" || { echo "FAIL: no ICON0 group icon"; failed=1; }
languages=$(grep -oE 'LANGUAGE [0-9]+, [0-9]+' <<<"$resources" | sort -u)
[ "$languages" = "LANGUAGE 25, 1" ] || { echo "FAIL: resources not all in language 1049: $languages"; failed=1; }

# The program itself, as a user downloads it less its picture and icon:
# stripped, without the resource section.
size_limit=$((304 * 1024))
stripped=$(mktemp)
i686-w64-mingw32-strip -o "$stripped" "$exe"
resources=$((16#$(i686-w64-mingw32-objdump -h "$stripped" | awk '$2 == ".rsrc" { print $3 }')))
code_size=$(( $(stat -c %s "$stripped") - resources ))
rm -f "$stripped"
[ "$code_size" -le "$size_limit" ] || { echo "FAIL: $code_size bytes stripped without resources (limit $size_limit)"; failed=1; }

[ "$failed" -eq 0 ] && echo "ok   $exe: 32-bit GUI, system DLLs only: $(grep 'DLL Name:' <<<"$headers" | awk '{print $3}' | tr '\n' ' '); $code_size bytes without resources"
exit "$failed"
