#!/usr/bin/env bash
# 64-bit ARM under qemu-user: the calculation core's tests (the same bits
# without an x87 unit), the signal tests, and the window itself, built
# against Debian's arm64 libraries (scripts/arm64-root.sh), on a virtual
# display: the process checks of the native window, a bad read in the
# failure program, and the same pictures as the native build's.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh core arm gui fltk
root=$(scripts/arm64-root.sh)
cmake --preset arm -DLEDCALC_ARM64_ROOT="$root" >/dev/null
cmake --build --preset arm --target calc_tests posix_fault_tests ledcalc fault_program x11_close_request
# The native window to compare with, in the Linux GUI stage's build.
scripts/build.sh linux-gui --target ledcalc
qemu-aarch64 -L /usr/aarch64-linux-gnu build/arm/tests/calc/calc_tests
qemu-aarch64 -L "$root" build/arm/tests/failure/posix_fault_tests

source scripts/virtual-display.sh
start_virtual_display
trap stop_virtual_display EXIT
export LEDCALC_RUNNER="qemu-aarch64 -L $root"
tests/app/fltk/window_process_test.sh build/arm/app/window/ledcalc build/arm/tests/app/fltk/x11_close_request
# No integer division fault on ARM (the quotient is 0), and an emulator
# gives no fault syndrome to tell a write from a read.
tests/app/fltk/failure_process_test.sh build/arm/tests/app/fltk/fault_program build/arm/tests/app/fltk/x11_close_request read-bad-pointer stack-overflow out-of-memory read-bad-pointer-before-install
tests/app/fltk/same_picture_test.sh build/linux-gui/app/window/ledcalc build/arm/app/window/ledcalc
