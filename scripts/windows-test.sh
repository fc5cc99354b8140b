#!/usr/bin/env bash
# Runs the Windows build's tests (build-windows) under Wine twice: with TEMP where a new prefix
# has it, then with TEMP in a folder named in Cyrillic letters and spaces, so that every path the
# tests make is one that the narrow Windows calls would mangle.
set -euo pipefail
cd "$(dirname "$0")/.."

# The same prefix as the windows test preset's, inside the build folder: the user's ~/.wine stays
# untouched.
export WINEPREFIX="$PWD/build-windows/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Wine reads the host's file names, and its own arguments, in the locale's character set.
export LC_ALL=C.UTF-8

# Made once, before any test: a test started while Wine makes it would wait that long.
[ -f "$WINEPREFIX/system.reg" ] || { echo "Making the Wine prefix $WINEPREFIX"; wineboot -i; }
# One Wine server for the whole run, instead of one started and stopped per program.
wineserver -p 2>/dev/null || true  # one may already serve this prefix
trap 'wineserver -k' EXIT

# Wine takes TEMP and TMP from the user's registry, not from the host's environment.
set_temp() {
  for name in TEMP TMP; do
    wine reg add 'HKCU\Environment' /v "$name" /t REG_EXPAND_SZ /d "$1" /f >/dev/null
  done
}

# Each test program is one test under Wine (tests/CMakeLists.txt); their own closing lines count
# the cases.
cases() {
  grep -ao "^\[  $1  \] [0-9]* test" build-windows/Testing/Temporary/LastTest.log | awk '{n += $4} END {print n + 0}'
}

run() {
  local title=$1 temp=$2 start status=0
  set_temp "$temp"
  echo "== Under Wine, TEMP=$temp ($title)"
  start=$(date +%s)
  ctest --preset windows || status=$?
  echo "== $title: $(($(date +%s) - start)) s"
  echo "Wine: $(cases PASSED) passed, $(cases FAILED) failed"
  return $status
}

mkdir -p "$WINEPREFIX/drive_c/Временные файлы/tesslar tests"
status=0
run "as a new prefix has it" '%USERPROFILE%\Temp' || status=1
run "in a Cyrillic folder with spaces" 'C:\Временные файлы\tesslar tests' || status=1
set_temp '%USERPROFILE%\Temp'
exit $status
