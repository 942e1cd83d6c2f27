#!/usr/bin/env bash
# The web build: the pure tests and ledcalc-cli as WebAssembly under node
# (no x87 unit there either), then the page itself in headless chromium:
# the behaviour suite in build/web, the process tests of the page, a few
# hundred typed triples against the native program's digits, and the run
# command's page.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh core web
scripts/web-npm.sh

scripts/build.sh web-node
ctest --test-dir build/web-node --output-on-failure --no-tests=error -j"$(nproc)"

scripts/build.sh web
ctest --test-dir build/web --output-on-failure --no-tests=error
# The native ledcalc-cli gives the digits that the page must show.
scripts/build.sh native --target ledcalc-cli
LEDCALC_WEB_SITE=build/web/site LEDCALC_CLI=build/native/app/cli/ledcalc-cli \
  node --test tests/web/page_process_test.mjs tests/web/page_digits_test.mjs

# The run command's page, as a user without a display meets it.
shown=$(env -u DISPLAY scripts/run.sh --web)
echo "$shown"
grep -qx 'current: 32.4676' <<<"$shown" || { echo "FAIL: scripts/run.sh --web did not show 32.4676"; exit 1; }
