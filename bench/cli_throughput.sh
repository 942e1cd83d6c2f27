#!/usr/bin/env bash
# ledcalc-cli batch throughput against awk computing the same product, on
# one generated file of LINES rows (default one million), with whole-process
# figures from /usr/bin/time -v. Usage: bench/cli_throughput.sh [LINES]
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
read -r awk_s awk_kb < <(run awk awk '{print $1*6.28*$2*$3*0.001}')

[ "$(wc -l <"$work/cli.out")" = "$lines" ] || { echo "ledcalc-cli printed a wrong number of lines" >&2; exit 1; }
awk -v n="$lines" -v cs="$cli_s" -v ck="$cli_kb" -v as="$awk_s" -v ak="$awk_kb" 'BEGIN {
  printf "%-12s %10s %14s %12s\n", "", "seconds", "lines/s", "peak RSS kB"
  printf "%-12s %10.2f %14.0f %12d\n", "ledcalc-cli", cs, n / cs, ck
  printf "%-12s %10.2f %14.0f %12d\n", "awk", as, n / as, ak
  printf "throughput ledcalc-cli / awk: %.2f; peak RSS ledcalc-cli / awk: %.2f\n", as / cs, ck / ak
}'
