#!/usr/bin/env bash
# The web build: the pure tests and ledcalc-cli as WebAssembly under node
# (no x87 unit there either), then the page itself in headless chromium:
# the behaviour suite in build/web and the process tests of the page.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh core web
scripts/web-npm.sh

scripts/build.sh web-node
ctest --test-dir build/web-node --output-on-failure --no-tests=error -j"$(nproc)"

scripts/build.sh web
ctest --test-dir build/web --output-on-failure --no-tests=error
LEDCALC_WEB_SITE=build/web/site node --test tests/web/page_process_test.mjs
