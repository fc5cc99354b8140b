#!/usr/bin/env bash
# Builds the benchmarks in build-bench and prints one table of median ratios, ours against
# a plain baseline. The goals are printed beside the ratios; nothing here fails on a miss.
# STARTUP_RUNS sets how many whole runs of each program are timed or weighed (default 30).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${STARTUP_RUNS:-30}

mkdir -p build-bench
cmake --preset bench >build-bench/configure.log 2>&1 || { cat build-bench/configure.log; exit 1; }
targets=(cop_file_bench peak_memory tesslar-cop)
grep -q '^editor_startup:' <(cmake --build --preset bench --target help 2>/dev/null | sed 's/ .*//') &&
  targets+=(editor_startup bare_window_startup same_controls_startup startup_timer)
cmake --build --preset bench --target "${targets[@]}"

cd build-bench/bench
echo "bench: reading and saving a 50-record cop file (Google Benchmark, 15 interleaved repetitions)"
./cop_file_bench --benchmark_min_time=0.2 >cop_file_bench.log 2>&1 || { cat cop_file_bench.log; exit 1; }
rows=$(sed -n '/^median real time/,$p' cop_file_bench.log | tail -n +2)
echo "bench: peak memory of tesslar-cop show, $runs whole runs on each file"
rows+=$'\n'$(./peak_memory "$runs" ../tools/tesslar-cop "$PWD")

if [ -x editor_startup ]; then
  echo "bench: start-up to the first shown window, $runs whole runs of each on the offscreen platform"
  # A settings file of its own, naming a folder that exists: the user's own is never read.
  ../../scripts/write-settings.sh config "$PWD"
  rows+=$'\n'$(./startup_timer "$runs" "$PWD/config" ./editor_startup ./bare_window_startup "bare Qt" 1.1 2>startup.log)
  # The floor for this window: its controls built from plain Qt, with none of the editor's code.
  rows+=$'\n'$(./startup_timer "$runs" "$PWD/config" ./editor_startup ./same_controls_startup "same controls" 2>>startup.log)
else
  rows+=$'\n'"start-up to first window: pending, the editor (ui/) is not built yet"
fi

echo
printf '%-50s %12s %12s %7s %6s\n' "median, ours against the baseline" "ours" "baseline" "ratio" "goal"
echo "$rows"
echo "(times in microseconds for the file rows, milliseconds for start-up; memory in MB)"
