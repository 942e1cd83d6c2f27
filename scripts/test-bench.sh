#!/usr/bin/env bash
# Every benchmark built and run once, briefly, so that none of them rots.
# Nothing here judges a figure: the real runs are the scripts in bench/
# with their default sizes.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh core bench fltk gui
scripts/build.sh bench
brief=--benchmark_min_time=0.001

build/bench/bench/press_bench "$brief"
build/bench/bench/numerics_bench "$brief"

. scripts/virtual-display.sh
trap stop_virtual_display EXIT
start_virtual_display
build/bench/bench/window/start_to_paint_bench build/bench/app/window/ledcalc \
  build/bench/bench/window/xlib_reference build/bench/bench/window/fltk_reference \
  --benchmark_min_time=0.001 --benchmark_repetitions=1
# The smallest paste only: the large ones are the real run's.
build/bench/bench/window/paste_bench build/bench/app/window/ledcalc build/bench/bench/window/fltk_reference \
  --benchmark_filter='/3/'
stop_virtual_display

bench/linux_peak_memory.sh 1
bench/cli_throughput.sh 2000
bench/windows_startup.sh 1

# The page: one timed run of each page, and its download size.
scripts/deps.sh web
scripts/web-npm.sh
scripts/build.sh web
node bench/web/first_paint.mjs build/web/site 1
bench/web/download_size.sh build/web/site
