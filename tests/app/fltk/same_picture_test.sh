#!/usr/bin/env bash
# The information box and the main window of a second build (another
# processor's, under LEDCALC_RUNNER) look pixel for pixel like the native
# build's on the same display: the box's text, the labels, the picture.
# Usage: same_picture_test.sh NATIVE-LEDCALC OTHER-LEDCALC
set -uo pipefail
read -ra runner <<<"${LEDCALC_RUNNER:-}"
native=("$1")
other=("${runner[@]}" "$2")
pictures=$(mktemp -d)
trap 'rm -rf "$pictures"' EXIT
failures=0

# A picture of the program's first visible window, then the program ended.
picture_of() {
  local name=$1
  shift
  "$@" &
  local pid=$! id=""
  for _ in $(seq 200); do
    id=$(xdotool search --onlyvisible --class ledcalc 2>/dev/null | head -1)
    [ -n "$id" ] && break
    sleep 0.05
  done
  sleep 0.5  # drawn in full
  [ -n "$id" ] && import -window "$id" "$pictures/$name.png"
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
}

for args in /ih ""; do
  picture_of native "${native[@]}" $args
  picture_of other "${other[@]}" $args
  differing=$(compare -metric AE "$pictures/native.png" "$pictures/other.png" null: 2>&1)
  if [ "$differing" = 0 ]; then
    echo "same picture: ledcalc $args"
  else
    echo "FAIL: ledcalc $args: $differing pixels differ from the native build's"
    failures=$((failures + 1))
  fi
done
exit $((failures > 0))
