#!/usr/bin/env bash
# Installs the Debian 12 packages that a target needs, when any is missing; without root it names
# them in one apt-get line and stops.
# Usage: scripts/install-deps.sh GROUP...   (run, test, fuzz, bench, screenshot, package, windows, windows-qt, windows-package, icon)
set -euo pipefail

packages=()
add() { packages+=("$@"); }
# Qt's translation tools build the program's translations; Qt's own give its buttons in Russian.
run() { add g++ cmake ninja-build make qt6-base-dev qt6-svg-dev libgl-dev fonts-dejavu-core qt6-l10n-tools qt6-translations-l10n; }
for group in "$@"; do
  case $group in
    run) run ;;
    # The install check reads the menu entry and the man pages; the C library's Russian messages
    # and localedef let a test see an error's reason in Russian.
    test) run; add libgtest-dev libgmock-dev git clang-format desktop-file-utils groff-base locales libc-l10n ;;
    fuzz) run; add clang libclang-rt-14-dev ;;
    bench) run; add libbenchmark-dev ;;
    screenshot) run; add xvfb xauth imagemagick xdotool ;;
    package) run; add dpkg-dev file desktop-file-utils lintian appstream ;;
    # No Qt: the Windows build leaves the editor out. GoogleTest is built from Debian's source of it.
    windows) add cmake ninja-build make g++-mingw-w64-x86-64-posix wine wine64 googletest ;;
    # Qt for Windows from Debian's source of the installed Qt (scripts/windows-qt.sh): the host's
    # Qt runs the code generators; the MinGW toolchain file looks for Wine.
    windows-qt) add cmake ninja-build g++-mingw-w64-x86-64-posix wine64 dpkg-dev qt6-base-dev ;;
    # The editor for Windows (scripts/windows-package.sh): the pictures drawn ahead as PNG files, Qt's
    # own Russian texts, and a display with a window manager for the Wine tests and screenshots.
    windows-package) add librsvg2-bin qt6-base-dev qt6-l10n-tools qt6-translations-l10n xvfb xauth openbox xdotool imagemagick ;;
    icon) add librsvg2-bin imagemagick ;;
    *) echo "Usage: $0 GROUP... (run, test, fuzz, bench, screenshot, package, windows, windows-qt, windows-package, icon)" >&2; exit 2 ;;
  esac
done
[ ${#packages[@]} -gt 0 ] || { echo "Usage: $0 GROUP..." >&2; exit 2; }

missing=()
for p in $(printf '%s\n' "${packages[@]}" | sort -u); do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

line="apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages. Run as root:" >&2
  echo "  apt-get update && $line" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
apt-get update -qq
DEBIAN_FRONTEND=noninteractive $line
