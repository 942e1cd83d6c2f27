#!/usr/bin/env bash
# README's test command: every test stage, in order; stops at the first
# stage that fails.
set -euo pipefail
cd "$(dirname "$0")/.."
stages=0
for stage in native linux-gui arm fuzz failure windows web bench package; do
  echo "=== test stage: $stage"
  "scripts/test-$stage.sh"
  stages=$((stages + 1))
done
echo "=== all test stages passed"
echo "stages: $stages passed, 0 failed"
