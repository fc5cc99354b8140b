#!/usr/bin/env bash
# Until its window has drawn its pictures, the editor loads no image plugin but the SVG reader:
# not every image-format plugin (a picture read by file name without its format), not the SVG
# icon engine. Usage: check_startup_plugins.sh EDITOR WRITE_SETTINGS
set -uo pipefail
editor=$1
write_settings=$2
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
mkdir "$work/game"
"$write_settings" "$work/config" "$work/game"

# The desktop's own input method, theme and style would load plugins of theirs: not asked for.
env -u QT_IM_MODULE -u QT_QPA_PLATFORMTHEME -u QT_STYLE_OVERRIDE -u QT_PLUGIN_PATH \
  QT_LOGGING_RULES="qt.core.library.debug=true" QT_QPA_PLATFORM=offscreen \
  XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" "$editor" 2>"$work/log" &
pid=$!
others() { grep 'loaded library' "$work/log" | grep -e '/imageformats/' -e '/iconengines/' | grep -v '/libqsvg.so"'; }
drawn() { grep -q 'imageformats/libqsvg.so" loaded library' "$work/log"; }
# The SVG reader is loaded when the first picture is drawn: the window is up by then.
for _ in $(seq 300); do
  drawn || [ -n "$(others)" ] && break
  sleep 0.1
done
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
pid=
if [ -n "$(others)" ]; then
  echo "FAIL: loaded before the window drew its pictures:" >&2
  others >&2
  exit 1
fi
if ! drawn; then
  echo "FAIL: the window drew no picture within 30 s" >&2
  exit 1
fi
echo "the window draws its pictures with no image plugin but the SVG reader"
