#!/usr/bin/env bash
# README's run command: builds the calculator and runs its main job.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh core
scripts/build.sh native -DLEDCALC_TESTS=OFF
build/native/app/cli/ledcalc-cli 220 50 0.47
