#!/usr/bin/env bash
# Writes CONFIG_DIR/tesslar.ini naming GAME_DIR as the game folder, for runs that must not
# touch the user's own settings. QSettings reads the value as a double-quoted string with \\
# and \" escaped, so commas, semicolons, backslashes and quotes in the path all stay in it.
# Usage: scripts/write-settings.sh CONFIG_DIR GAME_DIR
set -euo pipefail
mkdir -p "$1"
printf '[DirGame]\nDirName="%s"\n' "$(printf '%s' "$2" | sed 's/[\\"]/\\&/g')" >"$1/tesslar.ini"
