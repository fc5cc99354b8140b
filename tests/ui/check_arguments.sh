#!/usr/bin/env bash
# The editor answers arguments it does not take with its usage and status 2, before it needs a
# display; Qt's own options pass. Usage: check_arguments.sh EDITOR
set -uo pipefail
editor=$1
failures=0
expect_usage() {
  err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$editor" "$@" 2>&1 >/dev/null)
  status=$?
  if [ "$status" -ne 2 ] || [[ $err != Usage:* ]]; then
    echo "FAIL: tesslar $*: status $status, said: $err" >&2
    failures=$((failures + 1))
  fi
}
expect_usage --bogus
expect_usage foo
expect_usage -x
expect_usage -platform offscreen --bogus
expect_usage -style=Fusion extra
expect_usage --lang
expect_usage --lang de
expect_usage --lang ru --lang en
[ "$failures" -eq 0 ] && echo "unknown arguments answered with the usage"
