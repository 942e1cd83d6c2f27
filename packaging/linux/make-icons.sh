#!/usr/bin/env bash
# Regenerates the hicolor PNGs of the bulb from res/ICON0.ico (ImageMagick,
# area averaging) and the 256 px one from res/bulb.svg (librsvg). Run after
# the icon changes; the PNGs are kept in git so that building needs no image
# tools.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 24 32 48 64 128; do
  mkdir -p "icons/${size}x${size}"
  convert ../../res/ICON0.ico -filter Box -resize "${size}x${size}" -strip "icons/${size}x${size}/ledcalc.png"
done
# The icon file stops at 128 px; the large size is drawn afresh from its source.
mkdir -p icons/256x256
rsvg-convert -w 256 -h 256 ../../res/bulb.svg | convert png:- -strip icons/256x256/ledcalc.png
