#!/usr/bin/env bash
# The Windows package under Wine, on a display of its own (Xvfb with openbox):
# 1. the window tests built for Windows (QtTest, offscreen platform);
# 2. the unzipped programs themselves: tesslar-demo.exe writes a game folder at a Windows path with
#    a drive letter and Cyrillic names, byte for byte as the Linux build writes it; tesslar.exe
#    takes that folder from its settings, loads Canyon, changes a slot, saves and exits with 0;
#    the file it saved is the one the Linux editor saves after the same keys, and the file it
#    replaced is kept among the versions.
# Screenshots of the main window, the directory dialog and the About box, in English and Russian,
# go to build-windows-editor/screenshots/.
# Usage: scripts/windows-editor-test.sh   (after scripts/windows-package.sh)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
build=$root/build-windows-editor

if [ -z "${TESSLAR_WINE_DISPLAY:-}" ]; then
  scripts/install-deps.sh windows windows-package
  exec env TESSLAR_WINE_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0"
fi

zip=$(ls "$build"/Tesslar-*-windows-x64.zip)
qt=$(scripts/windows-qt.sh --prefix)
export WINEPREFIX=$build/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=C.UTF-8 LANG=C.UTF-8
[ -f "$WINEPREFIX/system.reg" ] || { echo "Making the Wine prefix $WINEPREFIX"; wineboot -i; }
wineserver -p 2>/dev/null || true # one may already serve this prefix
openbox >/dev/null 2>&1 &
trap 'wineserver -k; kill %1 2>/dev/null || true' EXIT

status=0
fail() {
  echo "FAILED: $*"
  status=1
}

# The window tests that hold under Wine. Not run there, each for what it takes from Linux:
# ui_settings_store_test checks the XDG rules for the settings and versions folders;
# ui_dir_dialog_test the home folder that HOME moves and Linux's places for games (Wine's, Steam's,
# Proton's); ui_disk_window_test (16 of its 19 pass) the Documents folder below HOME and write
# protection by the file's mode, where Windows has an attribute; ui_strip_test (25 of 26) a
# selection tint that differs clearly from white also out of focus, where Windows' own unfocused
# highlight is a light grey.
wine_ui_tests='^ui_(main_window|editing|command_panel|position_field|pieces|language|given_translation|strip_geometry)_test|_at_scale_2$'
echo "== The window tests under Wine"
started=$(date +%s)
rm -f "$build"/tests/ui/*.log
# Qt's DLLs where it was built, so that it finds its offscreen platform there; the C++ runtime's
# from the package, and Qt's own Russian texts from there too.
package=$(echo "$build"/package/Tesslar-*)
# qt.conf is read as QSettings reads an INI file, where a backslash escapes.
forward() {
  local path
  path=$(winepath -w "$1")
  echo "${path//\\//}"
}
printf '[Paths]\nPrefix=%s\nTranslations=%s\n' "$(forward "$qt")" "$(forward "$package/translations")" \
  >"$build/tests/ui/qt.conf"
WINEPATH="$(winepath -w "$qt/bin");$(winepath -w "$package")" \
  ctest --test-dir "$build" -L ui -R "$wine_ui_tests" --output-on-failure -j1 || status=1
for log in "$build"/tests/ui/*.log; do
  echo "$(basename "$log" .log): $(grep -a '^Totals:' "$log" || echo 'no totals: it ended early')"
  grep -a '^FAIL!' "$log" || true
done
echo "== The window tests: $(($(date +%s) - started)) s"

echo "== The unzipped programs under Wine"
drive_c=$WINEPREFIX/drive_c
user_folder=$(winepath -u 'C:\users' | sed 's|/$||')/$(whoami)
app=$drive_c/Tesslar
rm -rf "$app" "$drive_c/Игры" "$user_folder/AppData/Local/tesslar.ini" "$user_folder/AppData/Roaming/Tesslar"
mkdir -p "$app"
(cd "$app" && cmake -E tar xf "$zip")
app=$(echo "$app"/Tesslar-*)
game='C:\Игры\Гонки'
wine "$app/tesslar-demo.exe" "$game" >/dev/null

# The same demo folder and the same keys on Linux give the bytes to compare with.
cmake --preset default >/dev/null
cmake --build --preset default --target tesslar tesslar-demo >/dev/null
linux=$(mktemp -d)
trap 'wineserver -k; kill %1 2>/dev/null || true; rm -rf "$linux"' EXIT
build/tools/tesslar-demo "$linux/game" >/dev/null
diff -r "$linux/game" "$drive_c/Игры/Гонки" >/dev/null && echo "tesslar-demo.exe wrote the Linux build's bytes" ||
  fail "tesslar-demo.exe wrote other bytes than the Linux build"
cop=gamedata/track/cops/canyon.cop
cp "$drive_c/Игры/Гонки/$cop" "$linux/canyon-as-written.cop"

# Settings where Qt looks for them on Windows (GenericConfigLocation: %LOCALAPPDATA%).
scripts/write-settings.sh "$user_folder/AppData/Local" "$game"
scripts/write-settings.sh "$linux/config" "$linux/game"

# xdotool's search walks the window tree and dies when a window goes meanwhile, as Wine's and
# Qt's short-lived ones do: it is asked again until it names one, for up to a minute.
find_window() {
  local found deadline=$((SECONDS + 60))
  while [ $SECONDS -lt $deadline ]; do
    found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
    if [ -n "$found" ]; then
      echo "$found"
      return 0
    fi
    sleep 0.5
  done
  return 1
}
window() { find_window '^Tesslar'; }
# Keys do not reach Wine's modal dialogs here, though they have the focus; a dialog is closed
# with its button, by a click at that place from the dialog's lower right corner.
click_in() {
  local dialog X Y WIDTH HEIGHT SCREEN
  dialog=$(find_window "^$1\$")
  eval "$(xdotool getwindowgeometry --shell "$dialog")"
  xdotool mousemove --window "$dialog" $((WIDTH - $2)) $((HEIGHT - $3)) click 1 mousemove 0 0
  sleep 1
}
# The track list is four Tabs from the tree; Canyon is the fifth track. Back in the tree, Home
# selects the first slot and 3 puts a green cop there; Ctrl+S saves. The directory dialog closes
# the shown track, so it comes after the save.
choose_canyon() {
  xdotool windowactivate --sync "$1" key --delay 150 Tab Tab Tab Tab
  xdotool key --delay 400 Down Down Down Down Down
  sleep 2
}
edit_and_save() {
  xdotool key --delay 150 shift+Tab shift+Tab shift+Tab shift+Tab Home 3
  sleep 1
  xdotool key ctrl+s
  sleep 2
}
shots=$build/screenshots
mkdir -p "$shots"
shot() { sleep 2; import -window root -strip "png:$shots/$1.png"; }
ended() {
  local code=0
  wait "$1" || code=$?
  [ $code = 0 ] && echo "$2 exited with 0" || fail "$2 exited with $code"
}

# Linux first, as the reference.
XDG_CONFIG_HOME=$linux/config XDG_DATA_HOME=$linux/data build/ui/tesslar --lang en &
pid=$!
choose_canyon "$(window)"
edit_and_save
xdotool key ctrl+x
ended $pid "the Linux editor"

for language in en ru; do
  wine "$app/tesslar.exe" --lang $language &
  pid=$!
  shown=$(window) || true
  if [ -z "$shown" ]; then
    fail "tesslar.exe showed no window ($language)"
    kill $pid 2>/dev/null || true
    continue
  fi
  choose_canyon "$shown"
  shot "canyon-$language"
  if [ $language = en ]; then
    edit_and_save
    cmp "$drive_c/Игры/Гонки/$cop" "$linux/game/$cop" && echo "tesslar.exe saved the Linux editor's bytes" ||
      fail "tesslar.exe saved other bytes than the Linux editor"
    kept=$(find "$user_folder/AppData/Roaming/Tesslar/versions" -name 'original-*.cop' 2>/dev/null | head -n 1)
    if [ -n "$kept" ] && cmp -s "$kept" "$linux/canyon-as-written.cop"; then
      echo "the replaced file is kept in %APPDATA%\\Tesslar\\versions"
    else
      fail "no kept version of the replaced file in %APPDATA%\\Tesslar\\versions"
    fi
  fi
  xdotool key ctrl+d
  shot "setdir-$language"
  click_in 'Set Dir' 70 78 # Cancel
  xdotool windowactivate --sync "$shown" key --delay 700 alt+h a
  shot "about-$language"
  click_in About 146 32 # OK
  xdotool windowactivate --sync "$shown" key ctrl+x
  ended $pid "tesslar.exe ($language)"
done
echo "Screenshots in $shots"
exit $status
