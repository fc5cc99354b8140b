#!/usr/bin/env bash
# Builds and runs the cop record fuzzer for a while, then says how many inputs it tried
# and whether any broke a property. Usage: fuzz/run.sh [SECONDS]
set -uo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ is not installed, so there is no libFuzzer here; skipped."
  exit 0
fi
mkdir -p build-fuzz; cmake --preset fuzz >build-fuzz/configure.log 2>&1 || { cat build-fuzz/configure.log; exit 1; }
grep "^-- Fuzzing:" build-fuzz/configure.log
cmake --build --preset fuzz || exit 1
fuzzer=build-fuzz/fuzz/cop_records_fuzz
if [ ! -x "$fuzzer" ]; then
  echo "fuzz: the fuzz target was not built (see the message above); skipped."
  exit 0
fi

# New inputs the fuzzer finds are kept in corpus/ and build on the seeds next time.
corpus=build-fuzz/fuzz/corpus
findings=build-fuzz/fuzz/findings
mkdir -p "$corpus" "$findings"
log=build-fuzz/fuzz/last-run.log
echo "fuzz: running $fuzzer for ${seconds} s"
"$fuzzer" -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 \
  -artifact_prefix="$findings/" "$corpus" build-fuzz/fuzz/seeds >"$log" 2>&1
status=$?

executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
echo "fuzz: ${executions:-0} executions (${rate:-0}/s), corpus of $(ls "$corpus" | wc -l) inputs"
if [ $status -eq 0 ]; then
  echo "fuzz: no findings"
else
  grep -E 'property broken|ERROR: (AddressSanitizer|libFuzzer)|runtime error|SUMMARY' "$log" | head -20
  echo "fuzz: FINDING (exit status $status); reproducer and log: $findings/, $log"
fi
exit $status
