#!/usr/bin/env bash
# ledcalc-cli batch throughput on one generated file of LINES rows (default
# one million), beside named references computing the same product in plain
# doubles: a naive C++ program (strtod x3, printf "%.15g"), mawk and gawk
# (each where installed). Whole-process figures from /usr/bin/time -v.
# Usage: bench/cli_throughput.sh [LINES]
set -euo pipefail
cd "$(dirname "$0")/.."
lines=${1:-1000000}
scripts/deps.sh core bench
scripts/build.sh bench >/dev/null

work=build/bench/throughput
mkdir -p "$work"
input=$work/rows.tsv
awk -v n="$lines" 'BEGIN {
  srand(1)
  for (i = 0; i < n; i++)
    printf "%d\t%d\t%.2f\n", 100 + int(rand() * 160), (rand() < 0.5 ? 50 : 60), 0.1 + rand() * 4.6
}' >"$input"

# run NAME COMMAND...: prints elapsed seconds and peak resident kilobytes.
run() {
  local name=$1; shift
  /usr/bin/time -v "$@" <"$input" >"$work/$name.out" 2>"$work/$name.time"
  local elapsed rss
  elapsed=$(awk -F': ' '/Elapsed \(wall clock\)/ { n = split($2, t, ":"); s = 0
    for (i = 1; i <= n; i++) s = s * 60 + t[i]; print s }' "$work/$name.time")
  rss=$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$work/$name.time")
  echo "$elapsed $rss"
}

read -r cli_s cli_kb < <(run cli build/bench/app/cli/ledcalc-cli)
[ "$(wc -l <"$work/cli.out")" = "$lines" ] || { echo "ledcalc-cli printed a wrong number of lines" >&2; exit 1; }

printf '%-14s %10s %14s %12s %16s %14s\n' "" seconds lines/s "peak RSS kB" "cli throughput" "cli peak RSS"
row() { awk -v name="$1" -v n="$lines" -v s="$2" -v k="$3" -v cs="$cli_s" -v ck="$cli_kb" 'BEGIN {
  if (s <= 0 || cs <= 0) printf "%-14s %10s %14s %12d %16s %13.2fx\n", name, "<0.01", "-", k, "-", ck / k
  else printf "%-14s %10.2f %14.0f %12d %15.2fx %13.2fx\n", name, s, n / s, k, s / cs, ck / k }'; }
row ledcalc-cli "$cli_s" "$cli_kb"

read -r naive_s naive_kb < <(run naive build/bench/bench/naive_current)
row "naive C++" "$naive_s" "$naive_kb"
product='{ print $1 * 6.28 * $2 * $3 * 0.001 }'
for awk_name in mawk gawk; do
  if command -v "$awk_name" >/dev/null; then
    read -r awk_s awk_kb < <(run "$awk_name" "$awk_name" "$product")
    row "$awk_name" "$awk_s" "$awk_kb"
  else
    echo "$awk_name: not installed, left out"
  fi
done
echo "(the last two columns: ledcalc-cli's throughput and peak RSS against each reference)"
