#!/usr/bin/env bash
# The layers' one-way rule, read from the includes of every source below a
# folder: calc/ knows no other layer, ui/ and app/ reach the platform only
# through its interface, never a backend's own folder, and platform/ knows
# neither ui/ nor app/. Each include that breaks it is named.
# Usage: layering_test.sh SOURCE-ROOT
set -uo pipefail
root=$1
backends='platform/(win32|fltk|posix|web|shared)/'
# folder, then what its includes must not name (an extended regular expression)
rules=(
  "calc (ui|platform|app)/"
  "ui (app/|$backends)"
  "app $backends"
  "platform (ui|app)/"
)
broken=0
sources=0
for rule in "${rules[@]}"; do
  read -r folder forbidden <<<"$rule"
  [ -d "$root/$folder" ] || continue
  sources=$((sources + $(find "$root/$folder" -name '*.h' -o -name '*.cpp' | wc -l)))
  while IFS= read -r hit; do
    echo "${hit#"$root/"}: an include that crosses the layers the wrong way"
    broken=$((broken + 1))
  done < <(grep -rnE --include='*.h' --include='*.cpp' "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]$forbidden" "$root/$folder")
done
[ "$sources" -gt 0 ] || { echo "no sources of any layer below $root"; exit 1; }
[ "$broken" -eq 0 ] || { echo "$broken includes break the layering"; exit 1; }
echo "the includes of $sources sources follow the layers"
