#!/usr/bin/env bash
# Runs a window test when there is a display; without one the test is
# skipped (ctest's SKIP_RETURN_CODE 77) with the reason.
# Usage: needs_display.sh TEST [ARGS...]
if [ -z "${DISPLAY:-}" ]; then
  echo "skipped: no display (DISPLAY is unset)"
  exit 77
fi
exec "$@"
