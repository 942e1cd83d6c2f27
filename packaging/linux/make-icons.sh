#!/usr/bin/env bash
# Regenerates the hicolor PNGs of the bulb from res/ICON0.ico (ImageMagick,
# area averaging). Run after the icon changes; the PNGs are kept in git so
# that building needs no image tools.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 24 32 48 64 128; do
  mkdir -p "icons/${size}x${size}"
  convert ../../res/ICON0.ico -filter Box -resize "${size}x${size}" -strip "icons/${size}x${size}/ledcalc.png"
done
