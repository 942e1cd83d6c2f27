#!/usr/bin/env bash
# The calculation core's tests cross-compiled for 64-bit ARM and run under
# qemu-user: the same bits without an x87 unit. Only the calc tests are
# built; the rest of the tree has nothing to run there.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh core arm
scripts/build.sh arm --target calc_tests
qemu-aarch64 -L /usr/aarch64-linux-gnu build/arm/tests/calc/calc_tests
