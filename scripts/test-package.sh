#!/usr/bin/env bash
# What a new user and a packager do, checked end to end: README's two
# commands in one clone without a display, a plain CMake build with its
# tests and install, the Debian package installed and removed, the Windows
# zip and its reproducible programs, and the desktop files and manual pages
# through their validators.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh core fltk gui win package
work=build/package
mkdir -p "$work"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
ok() { echo "ok   $*"; }
part_name=""
part() {
  [ -z "$part_name" ] || echo "    ($part_name: $((SECONDS - part_started)) s)"
  part_name=$1
  part_started=$SECONDS
  [ "$1" = done ] || echo "--- $1"
}
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

part "README's commands: run, test, run again, without a display"
# Sharing a build folder made the test command fail after the run command
# and, the other way round, rebuild everything: the second run must find
# its build untouched.
(
  unset DISPLAY
  scripts/run.sh >"$work/run-1.log" 2>&1 || { tail "$work/run-1.log"; exit 1; }
  scripts/test-native.sh >"$work/test-native.log" 2>&1 || { tail "$work/test-native.log"; exit 1; }
  scripts/run.sh >"$work/run-2.log" 2>&1 || { tail "$work/run-2.log"; exit 1; }
) || fail "run, test, run"
grep -q '^ninja: no work to do\.$' "$work/run-2.log" ||
  fail "the second run rebuilt: the test command changed the run command's build"
# Each keeps its own folder: a shared one would hold the last configure's
# options for both.
cached() { sed -n "s/^$2:BOOL=//p" "build/$1/CMakeCache.txt" 2>/dev/null; }
[ "$(cached run LEDCALC_FLTK) $(cached run LEDCALC_TESTS)" = "ON OFF" ] &&
  [ "$(cached native LEDCALC_FLTK) $(cached native LEDCALC_TESTS)" = "OFF ON" ] &&
  ok "the run command builds in build/run, the tests in build/native" ||
  fail "build/run and build/native do not hold their own flavours"
screenshot=$(tail -1 "$work/run-2.log" 2>/dev/null || true)
[ -s "$screenshot" ] && ok "run, test, run: screenshot $screenshot" || fail "no screenshot from the run command"

part "plain CMake: configure, build, ctest -j$(nproc) without and with a display, install"
plain=$work/plain
rm -rf "$plain"
cmake -S . -B "$plain" >"$work/plain-configure.log"
cmake --build "$plain" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" >"$work/plain-build.log" || { tail "$work/plain-build.log"; fail "plain build"; }
[ -x "$plain/app/window/ledcalc" ] || fail "the plain build has no window"
gui_tests=$(env -u DISPLAY ctest --test-dir "$plain" -N -L gui | sed -n 's/^Total Tests: //p')
[ "${gui_tests:-0}" -gt 0 ] && ok "$gui_tests window tests listed without a display" || fail "the window tests cannot be listed without a display"
if env -u DISPLAY ctest --test-dir "$plain" -j"$(nproc)" --output-on-failure >"$work/plain-ctest.log" 2>&1; then
  skipped=$(grep -c '(Skipped)$' "$work/plain-ctest.log" || true)
  [ "$skipped" = "$gui_tests" ] && ok "plain ctest passes, the $skipped window tests skipped" ||
    fail "plain ctest: $skipped tests skipped, $gui_tests window tests"
else
  tail -20 "$work/plain-ctest.log"; fail "plain ctest without a display"
fi
# With a display the window tests run, all at once with the rest: they take
# turns on the display through their lock.
(
  source scripts/virtual-display.sh
  start_virtual_display
  trap stop_virtual_display EXIT
  ctest --test-dir "$plain" -j"$(nproc)" --output-on-failure >"$work/plain-ctest-display.log" 2>&1
) && ok "plain ctest -j$(nproc) passes on a display" ||
  { tail -20 "$work/plain-ctest-display.log"; fail "plain ctest -j$(nproc) on a display"; }
# check_install BUILD WHAT FILES: installs BUILD into a fresh prefix and
# compares the files there with FILES (sorted, one a line).
check_install() {
  local prefix installed
  prefix=$(mktemp -d)
  cmake --install "$1" --prefix "$prefix" >/dev/null
  installed=$(cd "$prefix" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
  if [ "$installed" = "$3" ]; then ok "install $2: the $(wc -l <<<"$installed") expected files"
  else fail "install $2: other files"; diff <(echo "$3") <(echo "$installed") || true; fi
  if [ -f "$prefix/share/icons/hicolor/256x256/apps/ledcalc.png" ] &&
      [ "$(identify -format '%wx%h' "$prefix/share/icons/hicolor/256x256/apps/ledcalc.png")" != 256x256 ]; then
    fail "the 256 px icon is not 256 by 256"
  fi
  rm -rf "$prefix"
}
check_install "$plain" "with the window" "bin/ledcalc
bin/ledcalc-cli
share/applications/ledcalc.desktop
share/doc/ledcalc/changelog.gz
share/doc/ledcalc/copyright
share/icons/hicolor/128x128/apps/ledcalc.png
share/icons/hicolor/16x16/apps/ledcalc.png
share/icons/hicolor/24x24/apps/ledcalc.png
share/icons/hicolor/256x256/apps/ledcalc.png
share/icons/hicolor/32x32/apps/ledcalc.png
share/icons/hicolor/48x48/apps/ledcalc.png
share/icons/hicolor/64x64/apps/ledcalc.png
share/icons/hicolor/scalable/apps/ledcalc.svg
share/man/man1/ledcalc-cli.1.gz
share/man/man1/ledcalc.1.gz
share/metainfo/org.example.ledcalc.metainfo.xml"
# The test command's build has no window: ledcalc-cli is installed all the same.
check_install build/native "without the window" "bin/ledcalc-cli
share/doc/ledcalc/changelog.gz
share/doc/ledcalc/copyright
share/man/man1/ledcalc-cli.1.gz"

part "plain CMake without GoogleTest, without FLTK"
no_gtest=$work/no-gtest
rm -rf "$no_gtest"
cmake -S . -B "$no_gtest" -G Ninja -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON >"$work/no-gtest.log" 2>&1
grep -qx 'GoogleTest not found (Debian package libgtest-dev): the tests are off, the programs still build.' "$work/no-gtest.log" ||
  fail "no line saying that the tests are off without GoogleTest"
cmake --build "$no_gtest" >/dev/null && [ -x "$no_gtest/app/window/ledcalc" ] && [ -x "$no_gtest/app/cli/ledcalc-cli" ] &&
  ok "without GoogleTest: both programs build, tests off" || fail "the programs do not build without GoogleTest"
# With the default search paths off, fltk-config cannot be found.
no_fltk=$(mktemp -d)
if cmake -S . -B "$no_fltk" -DCMAKE_CXX_COMPILER="$(command -v g++)" -DCMAKE_MAKE_PROGRAM="$(command -v make)" \
    -DCMAKE_FIND_USE_SYSTEM_ENVIRONMENT_PATH=OFF -DCMAKE_FIND_USE_CMAKE_SYSTEM_PATH=OFF >"$work/no-fltk.log" 2>&1; then
  fail "configure went on without FLTK"
elif grep -q '^  *The Linux window needs FLTK 1\.3 (Debian package libfltk1\.3-dev); -DLEDCALC_FLTK=OFF builds without the window\.$' "$work/no-fltk.log"; then
  ok "without FLTK: configure stops with the package and the option on one line"
else
  fail "without FLTK: another message"; cat "$work/no-fltk.log"
fi
rm -rf "$no_fltk"

part "Debian package: built, lintian, installed, run, removed"
(cd "$plain" && cpack -G DEB >"$PWD/cpack-deb.log" 2>&1)
deb=$plain/ledcalc_1.0.0_amd64.deb
if [ ! -f "$deb" ]; then
  fail "no $deb"
else
  control=$(dpkg-deb -f "$deb")
  for field in 'Section: electronics' 'Recommends: fonts-liberation' 'Depends: .*libfltk1\.3.*libstdc\+\+6' \
      'Description: current of a capacitor-fed LED string'; do
    grep -Eq "^$field" <<<"$control" || fail "the package's control has no '$field'"
  done
  lintian --fail-on error "$deb" 2>/dev/null >"$work/lintian.log" && ok "lintian: no error ($(wc -l <"$work/lintian.log") other lines)" ||
    { fail "lintian reports errors"; cat "$work/lintian.log"; }
  files=$(dpkg-deb -c "$deb" | awk '{ print substr($6, 2) }')
  new_paths=$(while read -r path; do [ -e "$path" ] || echo "$path"; done <<<"$files")
  if [ -e /usr/bin/ledcalc ] || dpkg-query -W ledcalc >/dev/null 2>&1; then
    fail "ledcalc is installed on this machine already: not installing the package over it"
  else
    "${as_root[@]}" dpkg -i "$deb" >/dev/null
    [ "$(command -v ledcalc)" = /usr/bin/ledcalc ] || fail "ledcalc is not on PATH"
    [ "$(ledcalc-cli 220 50 0.47)" = 32.4676 ] && ok "installed: ledcalc-cli 220 50 0.47 prints 32.4676" ||
      fail "the installed ledcalc-cli"
    [ -f /usr/share/applications/ledcalc.desktop ] && [ -f /usr/share/icons/hicolor/48x48/apps/ledcalc.png ] ||
      fail "no menu entry or icon"
    [ "$(man -w ledcalc-cli)" = /usr/share/man/man1/ledcalc-cli.1.gz ] || fail "man does not find ledcalc-cli's page"
    "${as_root[@]}" dpkg -r ledcalc >/dev/null
    left=$(while read -r path; do [ ! -e "$path" ] || echo "$path"; done <<<"$new_paths")
    [ -z "$left" ] && [ -z "$(dpkg-query -W -f='${db:Status-Status}' ledcalc 2>/dev/null | grep -v not-installed)" ] &&
      ok "removed: nothing of the package left" || fail "left after removal: $left"
  fi
fi

part "Windows zip: two clean builds, byte for byte"
for build in win-1 win-2; do
  rm -rf "${work:?}/$build"
  cmake --preset mingw -B "$work/$build" >/dev/null
  cmake --build "$work/$build" --target ledcalc ledcalc-cli >/dev/null
  (cd "$work/$build" && cpack -G ZIP >/dev/null)
  rm -rf "$work/$build/unzipped"
  unzip -q "$work/$build/ledcalc-1.0.0-win32.zip" -d "$work/$build/unzipped"
done
zip_files=$(unzip -Z1 "$work/win-1/ledcalc-1.0.0-win32.zip" | LC_ALL=C sort | tr '\n' ' ')
[ "$zip_files" = "LICENSE.txt README.txt ledcalc-cli.exe ledcalc.exe " ] && ok "zip: $zip_files" || fail "zip holds: $zip_files"
for exe in ledcalc.exe ledcalc-cli.exe; do
  unpacked=$work/win-1/unzipped/$exe
  if i686-w64-mingw32-objdump -h "$unpacked" | grep -q ' \.debug'; then fail "$exe in the zip has debug sections"; fi
  if ! i686-w64-mingw32-objdump -t "$unpacked" | grep -qx 'no symbols'; then fail "$exe in the zip keeps its symbols"; fi
  if cmp "$unpacked" "$work/win-2/unzipped/$exe"; then
    ok "$exe: stripped, the same bytes from two clean builds"
  else
    fail "$exe differs between two clean builds"
    i686-w64-mingw32-objdump -p "$unpacked" | grep Time/Date
  fi
done
scripts/check-windows-exe.sh "$work/win-1/unzipped/ledcalc.exe" || fail "the zip's ledcalc.exe"
# windres shows the version block as it reads it; the description is the
# window's caption in Cyrillic.
version_lines=0
version=$(i686-w64-mingw32-windres -i "$work/win-1/unzipped/ledcalc.exe" -O rc | sed -n '/VERSIONINFO/,/^END/p')
for line in 'FILEVERSION 1, 0, 0, 0' 'PRODUCTVERSION 1, 0, 0, 0' 'VALUE "CompanyName", "Velkor"' 'VALUE "ProductName", "ledcalc"' \
    'VALUE "ProductVersion", "1.0.0"' 'VALUE "FileVersion", "1.0.0"' 'BLOCK "041904E3"' 'VALUE "Translation", 0x419, 1251' \
    'VALUE "FileDescription", L"\x0420\x0430\x0441\x0447\x0451\x0442 \x0441\x0432\x0435\x0442\x043e\x0434\x0438\x043e\x0434\x043d\x043e\x0433\x043e \x0434\x0440\x0430\x0439\x0432\x0435\x0440\x0430"'; do
  if grep -qxF "$line" < <(sed 's/^ *//' <<<"$version"); then version_lines=$((version_lines + 1))
  else fail "ledcalc.exe's version block has no: $line"; fi
done
ok "ledcalc.exe: $version_lines lines of the version block as expected"

part "desktop entry, metainfo, manual pages"
desktop-file-validate packaging/linux/ledcalc.desktop && ok "desktop-file-validate" || fail "desktop-file-validate"
appstreamcli validate --no-net --pedantic "$plain/packaging/linux/org.example.ledcalc.metainfo.xml" >"$work/appstream.log" 2>&1 &&
  ok "appstreamcli validate --no-net" || { fail "appstreamcli validate"; cat "$work/appstream.log"; }
for page in "$plain/packaging/ledcalc-cli.1" "$plain/packaging/linux/ledcalc.1"; do
  warnings=$( { groff -ww -man -Tutf8 "$page" >/dev/null; LC_ALL=C.UTF-8 man --warnings -l "$page" >/dev/null; } 2>&1)
  [ -z "$warnings" ] && ok "$(basename "$page") renders without warnings" || fail "$(basename "$page"): $warnings"
done

part "done"
[ "$failures" -eq 0 ] || { echo "$failures package checks failed"; exit 1; }
echo "all package checks passed"
