#!/usr/bin/env bash
# With no display to open, the editor says so in one line on standard error and exits with 1,
# where Qt alone would abort with advice to reinstall. Usage: check_no_display.sh EDITOR
set -uo pipefail
editor=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
err=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work" XDG_DATA_HOME="$work" \
  "$editor" 2>&1 >/dev/null)
status=$?
if [ "$status" -ne 1 ] || [ "$(wc -l <<<"$err")" -ne 1 ] || [[ $err != "tesslar: "*'"xcb"'* ]]; then
  echo "FAIL: status $status, said: $err" >&2
  exit 1
fi
echo "without a display: $err"
