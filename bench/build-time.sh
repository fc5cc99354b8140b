#!/usr/bin/env bash
# Fresh builds timed against a one-file Qt Widgets program configured and built alike (Ninja,
# the default preset's build type), alternating, so a busy machine slows both. Prints each run's
# seconds and ratio, then the median ratio and the spread.
#   bench/build-time.sh [RUNS] [run|test]
# run (the default) builds what `make run` builds, the editor and the demo writer; test builds
# everything `make test` builds. The builds go to a temporary folder, never to build/.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-3}
what=${2:-run}
case $what in
  run) targets=(--target tesslar tesslar-demo) ;;
  test) targets=() ;;
  *) echo "usage: $0 [RUNS] [run|test]" >&2; exit 2 ;;
esac

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/one-file"
cat >"$work/one-file/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.25)
project(OneFile LANGUAGES CXX)
set(CMAKE_CXX_STANDARD 20)
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_executable(one_file main.cpp)
target_link_libraries(one_file PRIVATE Qt6::Widgets)
EOF
cat >"$work/one-file/main.cpp" <<'EOF'
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel("Hello"));
    window.show();
    return QApplication::exec();
}
EOF

seconds() {
  local start end
  start=$(date +%s.%N)
  "$@" >"$work/log" 2>&1 || { cat "$work/log" >&2; exit 1; }
  end=$(date +%s.%N)
  echo "$end - $start" | bc
}
one_file() {
  rm -rf "$work/one-file-build"
  cmake -S "$work/one-file" -B "$work/one-file-build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build "$work/one-file-build"
}
ours() {
  rm -rf "$work/build"
  cmake --preset default -S "$source_dir" -B "$work/build"
  cmake --build "$work/build" "${targets[@]}"
}

# One warm-up of the one-file program brings the compiler and Qt's headers into the page cache.
seconds one_file >/dev/null
ratios=()
printf '%-4s %10s %10s %7s\n' run one-file ours ratio
for ((i = 1; i <= runs; i++)); do
  # The order swaps each run, so a load that drifts weighs on both sides alike.
  if ((i % 2)); then
    base=$(seconds one_file)
    mine=$(seconds ours)
  else
    mine=$(seconds ours)
    base=$(seconds one_file)
  fi
  ratio=$(echo "scale=2; $mine / $base" | bc)
  ratios+=("$ratio")
  printf '%-4s %10.1f %10.1f %6.2fx\n' "$i" "$base" "$mine" "$ratio"
done
sorted=$(printf '%s\n' "${ratios[@]}" | sort -n)
median=$(echo "$sorted" | awk '{a[NR] = $1} END {print (NR % 2 ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2)}')
echo "$what build / one-file Qt program: median ${median}x, from $(echo "$sorted" | head -1)x to $(echo "$sorted" | tail -1)x ($runs runs)"
