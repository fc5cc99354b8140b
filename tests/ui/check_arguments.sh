#!/usr/bin/env bash
# The editor answers arguments it does not take with what is wrong, then its usage, and status 2,
# before it needs a display; Qt's own options pass. Usage: check_arguments.sh EDITOR
set -uo pipefail
editor=$1
failures=0
# expect_wrong SAID ARG...: the first line says SAID, the usage follows.
expect_wrong() {
  local said=$1
  shift
  err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$editor" "$@" 2>&1 >/dev/null)
  status=$?
  if [ "$status" -ne 2 ] || [ "$(head -n 1 <<<"$err")" != "tesslar: $said" ] ||
    [[ $(sed -n 2p <<<"$err") != Usage:* ]]; then
    echo "FAIL: tesslar $*: status $status, said: $err" >&2
    failures=$((failures + 1))
  fi
}
expect_wrong "unknown option --bogus" --bogus
expect_wrong "unexpected argument foo" foo
expect_wrong "unknown option -x" -x
expect_wrong "unknown option --bogus" -platform offscreen --bogus
expect_wrong "unexpected argument extra" -style=Fusion extra
expect_wrong "--lang needs a language: en or ru" --lang
expect_wrong "unknown language de for --lang: en or ru" --lang de
expect_wrong "--lang given twice" --lang ru --lang en
[ "$failures" -eq 0 ] && echo "wrong arguments answered with what is wrong and the usage"
