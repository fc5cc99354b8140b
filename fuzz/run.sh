#!/usr/bin/env bash
# Builds and runs the cop fuzzers for a while, then says how many inputs each tried and
# whether any broke a property. Usage: fuzz/run.sh [SECONDS]
set -uo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ is not installed, so there is no libFuzzer here; skipped."
  exit 0
fi
mkdir -p build-fuzz; cmake --preset fuzz >build-fuzz/configure.log 2>&1 || { cat build-fuzz/configure.log; exit 1; }
grep "^-- Fuzzing:" build-fuzz/configure.log
fuzzers=(cop_records_fuzz cop_file_fuzz)
cmake --build --preset fuzz --target "${fuzzers[@]}" || exit 1
if [ ! -x build-fuzz/fuzz/cop_records_fuzz ]; then
  echo "fuzz: the fuzz targets were not built (see the message above); skipped."
  exit 0
fi

# The time is shared: the records in memory first, then the same bytes as a file on disk.
status=0
for name in "${fuzzers[@]}"; do
  fuzzer=build-fuzz/fuzz/$name
  # New inputs the fuzzer finds are kept in its corpus and build on the seeds next time.
  corpus=build-fuzz/fuzz/corpus-$name
  findings=build-fuzz/fuzz/findings
  mkdir -p "$corpus" "$findings"
  log=build-fuzz/fuzz/$name.log
  echo "fuzz: running $fuzzer for $((seconds / 2)) s"
  "$fuzzer" -max_total_time="$((seconds / 2))" -max_len=4096 -print_final_stats=1 \
    -artifact_prefix="$findings/$name-" "$corpus" build-fuzz/fuzz/seeds >"$log" 2>&1
  result=$?

  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  echo "fuzz: $name: ${executions:-0} executions (${rate:-0}/s), corpus of $(ls "$corpus" | wc -l) inputs"
  if [ $result -eq 0 ]; then
    echo "fuzz: $name: no findings"
  else
    grep -E 'property broken|ERROR: (AddressSanitizer|libFuzzer)|runtime error|SUMMARY' "$log" | head -20
    echo "fuzz: $name: FINDING (exit status $result); reproducer and log: $findings/, $log"
    status=$result
  fi
done
exit $status
