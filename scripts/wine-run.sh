#!/usr/bin/env bash
# Runs one program of the Windows build under Wine: the build's emulator
# (cmake/mingw-i686.cmake), so that ctest runs the Windows test programs as
# it runs native ones. The prefix and the display are the caller's;
# scripts/test-windows.sh prepares both. Without a prefix given, Wine would
# make and fill ~/.wine, so the run stops instead.
set -euo pipefail
if [ -z "${WINEPREFIX:-}" ]; then
  echo "wine-run.sh: WINEPREFIX is not set (scripts/test-windows.sh prepares a prefix and a display)" >&2
  exit 1
fi
export WINEDEBUG=${WINEDEBUG:--all}
exec wine "$@"
