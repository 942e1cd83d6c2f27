#!/usr/bin/env bash
# Installs the browser driver of the web tests (tests/web/package.json,
# exactly as package-lock.json pins it) into tests/web/node_modules, again
# only when the lock file changed since. It drives Debian's chromium: no
# browser of its own is downloaded.
set -euo pipefail
cd "$(dirname "$0")/../tests/web"
stamp=node_modules/.installed-package-lock.json
cmp -s package-lock.json "$stamp" 2>/dev/null && exit 0
PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --ignore-scripts --loglevel=error
cp package-lock.json "$stamp"
