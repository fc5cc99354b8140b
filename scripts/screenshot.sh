#!/usr/bin/env bash
# Takes the README's picture of the main window: the demo game folder with Canyon loaded, under
# Xvfb, with a settings file of its own so the user's tesslar.ini is never touched.
# Usage: scripts/screenshot.sh [OUT.png] [EDITOR] [DEMO_WRITER]
#   defaults: docs/main-window.png, build/ui/tesslar, build/tools/tesslar-demo (`make build` first)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$root/docs/main-window.png}")
editor=$(realpath -m "${2:-$root/build/ui/tesslar}")
demo=$(realpath -m "${3:-$root/build/tools/tesslar-demo}")

if [ -z "${TESSLAR_SCREENSHOT_DISPLAY:-}" ]; then
  exec env TESSLAR_SCREENSHOT_DISPLAY=1 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$out" "$editor" "$demo"
fi

# A fixed folder, since the status bar shows it: the same picture every time.
work=/tmp/tesslar-screenshot
rm -rf "$work"
editor_pid=
cleanup() {
  [ -n "$editor_pid" ] && kill "$editor_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

"$demo" "$work/RacingGame" >/dev/null
"$root/scripts/write-settings.sh" "$work/config" "$work/RacingGame"

XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data QT_QPA_PLATFORMTHEME= "$editor" &
editor_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tesslar$' | head -n 1)
sleep 1

# The tree has the focus; four Tabs reach the track list, and each Down chooses the next track:
# Alps, Industrial, Autobahn, SkidPad, Canyon.
xdotool key --delay 100 Tab Tab Tab Tab
xdotool key --delay 300 Down Down Down Down Down
# Select the yellow cop at 520, then take the pointer off the window so nothing shows it hovered.
xdotool mousemove --window "$window" 100 259 click 1 mousemove 0 0
sleep 1

mkdir -p "$(dirname "$out")"
import -window "$window" -strip "png:$out"
echo "$out"
