#!/usr/bin/env bash
# What a browser downloads for the page: each file of the bundle as it is
# and under gzip -9, the whole with and without the fonts, beside the
# native Windows program (build/mingw/app/window/ledcalc.exe stripped,
# when built) the same two ways. Nothing is judged.
# Usage: bench/web/download_size.sh [SITE-FOLDER]
set -euo pipefail
cd "$(dirname "$0")/../.."
site=${1:-build/web/site}
exe=build/mingw/app/window/ledcalc.exe
[ -f "$site/ledcalc.html" ] || { echo "no ledcalc.html in $site" >&2; exit 1; }

gzipped() { gzip -9nc "$1" | wc -c; }
# The folder may hold test programs beside the page, each a page of its
# own (NAME.html with its NAME.js and NAME.wasm): they are not downloaded.
is_bundle() {
  local base=${1%%.*}
  [ "${base##*/}" = ledcalc ] || [ ! -f "$base.html" ]
}
is_font() { [[ $1 == *.woff2 || $1 == *.woff || $1 == *.ttf || $1 == *.otf ]]; }

printf '%-32s %10s %10s\n' "file" bytes gzip-9
all=0 all_gz=0 fonts=0 fonts_gz=0
while IFS= read -r file; do
  bytes=$(stat -c %s "$file")
  gz=$(gzipped "$file")
  printf '%-32s %10d %10d\n' "${file#"$site"/}" "$bytes" "$gz"
  all=$((all + bytes)) all_gz=$((all_gz + gz))
  if is_font "$file"; then fonts=$((fonts + bytes)) fonts_gz=$((fonts_gz + gz)); fi
done < <(find "$site" -type f | sort | while IFS= read -r file; do is_bundle "$file" && echo "$file"; done)
printf '%-32s %10d %10d\n' "the whole bundle" "$all" "$all_gz"
printf '%-32s %10d %10d   (%d KiB gzipped; target: under 300 KB)\n' "without the fonts" \
  $((all - fonts)) $((all_gz - fonts_gz)) $(((all_gz - fonts_gz) / 1024))

if [ -f "$exe" ]; then
  # Stripped, as the Windows zip holds it.
  stripped=$(mktemp)
  trap 'rm -f "$stripped"' EXIT
  i686-w64-mingw32-strip -o "$stripped" "$exe"
  exe_bytes=$(stat -c %s "$stripped")
  exe_gz=$(gzipped "$stripped")
  printf '%-32s %10d %10d\n' "ledcalc.exe (stripped)" "$exe_bytes" "$exe_gz"
  awk -v a=$((all_gz - fonts_gz)) -v b="$all_gz" -v e="$exe_gz" \
    'BEGIN { printf "gzipped, against ledcalc.exe gzipped: without the fonts %.2f, whole %.2f\n", a / e, b / e }'
else
  echo "ledcalc.exe: not built ($exe), left out"
fi
