#!/usr/bin/env bash
# Each fuzz target for a bounded time (LEDCALC_FUZZ_SECONDS, 30 by default),
# built with clang's libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh core fuzz
scripts/build.sh fuzz
seconds=${LEDCALC_FUZZ_SECONDS:-30}
for target in text_to_real text_to_int real_to_text chain; do
  corpus="build/fuzz/corpus/$target"
  mkdir -p "$corpus"
  seeds="fuzz/seeds/$target"  # inputs that once found a fault, kept as a start
  [ -d "$seeds" ] || seeds=""
  echo "fuzzing $target for ${seconds}s"
  log="build/fuzz/$target.log"
  if ! "build/fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" \
      -print_final_stats=1 "$corpus" $seeds >"$log" 2>&1; then
    tail -40 "$log"
    echo "fuzz target $target failed (log: $log)"
    exit 1
  fi
  grep -E '^stat::number_of_executed_units' "$log"
done
