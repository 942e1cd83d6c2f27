#!/usr/bin/env bash
# The unit tests on the native build, then once more under AddressSanitizer
# and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh core
scripts/build.sh native
ctest --test-dir build/native --output-on-failure --no-tests=error -j"$(nproc)"

scripts/build.sh sanitize
ctest --test-dir build/sanitize --output-on-failure --no-tests=error -j"$(nproc)"
