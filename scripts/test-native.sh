#!/usr/bin/env bash
# The unit tests on the native build, then once more under AddressSanitizer
# and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh core
scripts/build.sh native -DLEDCALC_TESTS=ON
ctest --test-dir build/native --output-on-failure --no-tests=error -j"$(nproc)"

sanitize="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
scripts/build.sh sanitize -DLEDCALC_TESTS=ON -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="$sanitize"
ctest --test-dir build/sanitize --output-on-failure --no-tests=error -j"$(nproc)"
