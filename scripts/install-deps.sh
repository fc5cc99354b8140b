#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the editor need, when any is missing.
# Usage: scripts/install-deps.sh [package]
# "package" adds the checkers that only `make package` runs on its result.
set -euo pipefail

packages=(
  g++ cmake ninja-build make git clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-svg-dev libgl-dev fonts-dejavu-core
  clang libclang-rt-14-dev
  xvfb xauth imagemagick xdotool desktop-file-utils dpkg-dev file groff-base
)
case ${1:-} in
  "") ;;
  package) packages+=(lintian appstream) ;;
  *) echo "Usage: $0 [package]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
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
