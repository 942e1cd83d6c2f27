#!/usr/bin/env bash
# Redraws BITMAP0.bmp and ICON0.ico from circuit.svg and bulb.svg.
# Usage: res/regenerate.sh [PREVIEW_DIR]
# With PREVIEW_DIR, also leaves PNG previews there: the renders, the circuit
# averaged down to the 240 x 138 it is shown at, and the icon at the sizes the
# system shrinks it to.
set -euo pipefail
cd "$(dirname "$0")"
../scripts/deps.sh core res

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

g++ -std=c++20 -O2 -Wall -Wextra -Werror -o "$work/resource_writer" tools/resource_writer.cpp

rsvg-convert --background-color=white -o "$work/circuit.png" circuit.svg
rsvg-convert -o "$work/bulb.png" bulb.svg

convert "$work/circuit.png" -depth 8 "rgba:$work/circuit.rgba"
convert "$work/bulb.png" -depth 8 "rgba:$work/bulb.rgba"

"$work/resource_writer" bitmap "$work/circuit.rgba" 1011 583 BITMAP0.bmp
"$work/resource_writer" icon "$work/bulb.rgba" 128 ICON0.ico

if [ $# -ge 1 ]; then
  previews=$1
  mkdir -p "$previews"
  convert BITMAP0.bmp "$previews/circuit-1011x583.png"
  convert BITMAP0.bmp -filter Box -resize '240x138!' "$previews/circuit-240x138.png"
  for size in 128 48 32 16; do
    convert "ICO:ICON0.ico" -filter Box -resize "${size}x${size}" "$previews/icon-$size.png"
  done
  echo "previews in $previews"
fi
