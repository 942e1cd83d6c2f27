#!/usr/bin/env bash
# Configures one flavour of the project from its preset (CMakePresets.json),
# each in its own folder build/NAME, and builds it.
# Usage: scripts/build.sh NAME [cmake --build options, e.g. --target T...]
set -euo pipefail
cd "$(dirname "$0")/.."
name=$1; shift
cmake --preset "$name" >/dev/null
cmake --build --preset "$name" "$@"
