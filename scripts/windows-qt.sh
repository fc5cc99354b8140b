#!/usr/bin/env bash
# Builds Qt for Windows x86-64 (MinGW-w64) once per machine, from Debian's source of the Qt that is
# installed here, into a cache outside the tree: Core, Gui, Widgets, Test, the windows and
# offscreen platforms and the Windows styles. No Svg: the reachable archive gives qt6-svg's .dsc
# but not its tarballs, so the Windows build draws its pictures ahead as PNG files instead.
# Debian ships no Qt for MinGW; its source packages hold the bundled libraries such a build needs.
# A killed run resumes where it stopped; a run that finds the finished cache does nothing.
# Usage: scripts/windows-qt.sh [--prefix]   (TESSLAR_QT_WINDOWS names the install folder;
#        --prefix prints it and builds nothing)
set -euo pipefail
cd "$(dirname "$0")/.."

# The Qt installed here names the version; --prefix is asked by scripts that install it first.
if [ "${1:-}" != --prefix ]; then
  # An hour of compiling on a shared machine: everything else goes first.
  renice -n 19 -p $$ >/dev/null
  if command -v ionice >/dev/null; then ionice -c3 -p $$; fi
  scripts/install-deps.sh windows-qt
fi
# qt6-base=6.4.2+dfsg-10: the source package and version the installed Qt was built from.
base_source=$(dpkg-query -W -f='${source:Package}=${source:Version}' qt6-base-dev)
version=${base_source#*=}
version=${version%%[+-]*}
prefix=${TESSLAR_QT_WINDOWS:-$HOME/.cache/tesslar/qt-$version-windows-x64}
if [ "${1:-}" = --prefix ]; then
  echo "$prefix"
  exit 0
fi

started=$(date +%s)
phase_started=$started
phase() {
  local now
  now=$(date +%s)
  echo "== $* (the step before took $((now - phase_started)) s; $((now - started)) s so far)"
  phase_started=$now
}

# Qt's own translations need no source: the .qm files of qt6-translations-l10n serve every
# platform as they are.
work=$(dirname "$prefix")/work/$(basename "$prefix")
stamp=$prefix/tesslar-qt.stamp
if [ -f "$stamp" ]; then
  echo "Qt $version for Windows is already built in $prefix; nothing to do."
  exit 0
fi
echo "Building Qt $version for Windows into $prefix (sources and build trees in $work)"
mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/src"
# Two runs in one build folder would spoil each other's work.
exec 9>"$work/lock"
flock -n 9 || { echo "Another run is building Qt in $work; this one stops." >&2; exit 1; }

# apt with a list, state and cache of its own: the machine's sources and lists stay as they are.
# The source entries are those of the Debian archives this machine already installs from.
phase "Reading the Debian archives' source lists"
# Its folders are this user's, so apt has no other to download as.
apt_options=(-o "Dir::Etc::sourcelist=$work/apt/sources.list" -o Dir::Etc::sourceparts=-
  -o "Dir::State::lists=$work/apt/lists" -o "Dir::Cache=$work/apt/cache" -o "APT::Sandbox::User=$(id -un)")
# shellcheck disable=SC2016 # apt, not the shell, fills in the $(FIELD)s.
apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' 'Identifier: Packages' 'Origin: Debian' |
  sort -u | sed 's/^/deb-src /' >"$work/apt/sources.list"
if [ ! -s "$work/apt/sources.list" ]; then
  echo "apt knows no Debian archive here; run apt-get update first." >&2
  exit 1
fi
apt-get "${apt_options[@]}" -qq update

# Unpacked once; a folder left half unpacked by a killed run is unpacked again.
fetch() {
  local package=$1 folder=$work/src/${1%%=*}
  [ -f "$folder.fetched" ] && return
  phase "Fetching the Debian source $package"
  rm -rf "$folder" "$folder"-*/
  if ! (cd "$work/src" && apt-get "${apt_options[@]}" -q source --only-source "$package"); then
    echo "apt could not fetch the source $package. What is built and installed so far stays" \
      "in $work and $prefix; the next run goes on from there." >&2
    exit 1
  fi
  # dpkg-source names the folder after the upstream version; one name is easier to find.
  mv "$folder"-*/ "$folder"
  touch "$folder.fetched"
}

# A build folder is never wiped: ninja goes on where a killed run stopped, and cmake runs again
# only when the options differ from those the folder was configured with.
build() {
  local module=$1 source=$2 folder=$work/build-$1
  shift 2
  if [ ! -f "$folder/build.ninja" ] || [ "$(cat "$folder/tesslar-options" 2>/dev/null)" != "$*" ]; then
    phase "Configuring $module"
    cmake -S "$work/src/$source" -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_INSTALL_PREFIX="$prefix" -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF "$@"
    echo "$*" >"$folder/tesslar-options"
  fi
  phase "Building $module"
  ninja -C "$folder" -j2
  phase "Installing $module into $prefix"
  ninja -C "$folder" install >"$work/install-$module.log" ||
    { echo "The install of $module failed; $work/install-$module.log tells why." >&2; exit 1; }
}

# A copy beside the build trees: they and the installed Qt's toolchain name it, and they outlive
# the work tree this script ran from.
toolchain=$work/MinGW64.cmake
cmp -s cmake/MinGW64.cmake "$toolchain" || cp cmake/MinGW64.cmake "$toolchain"

# The bundled zlib, pcre2, libpng, freetype and harfbuzz, never the host's. No OpenGL of any kind:
# dynamic OpenGL would still build the windows platform's OpenGL loader. Debian's source has no
# wintab, so no tablet events. The SVG reader needs Core's stream reader, not the Xml module.
fetch "$base_source"
# Qt 6.4 builds its DirectWrite font database into Gui only with Direct2D, which the windows
# platform plugin does not ask before it uses that database: without Direct2D it would not link.
sed -i 's/^#if QT_CONFIG(directwrite3)$/#if QT_CONFIG(directwrite3) \&\& QT_CONFIG(direct2d)/' \
  "$work/src/qt6-base/src/plugins/platforms/windows/qwindowsintegration.cpp"
build qtbase qt6-base \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DFEATURE_pkg_config=OFF \
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF \
  -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_jpeg=OFF \
  -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_libb2=OFF \
  -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_vulkan=OFF \
  -DFEATURE_tabletevent=OFF -DFEATURE_dbus=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF \
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
  -DFEATURE_xmlstreamreader=ON -DFEATURE_direct2d=OFF -DFEATURE_jpeg=OFF

# What the DLLs' licences ask to travel with them: Qt's terms, and those of the libraries Qt bundles.
mkdir -p "$prefix/licences"
cp "$work/src/qt6-base/debian/copyright" "$prefix/licences/qt6-base-copyright.txt"
cp "$work/src/qt6-base/LICENSES/"{LGPL-3.0-only,GPL-2.0-only,GPL-3.0-only}.txt "$prefix/licences/"

phase "Checking the install"
for file in bin/Qt6Core.dll bin/Qt6Gui.dll bin/Qt6Widgets.dll bin/Qt6Test.dll \
  plugins/platforms/qwindows.dll plugins/platforms/qoffscreen.dll plugins/styles/qwindowsvistastyle.dll; do
  [ -f "$prefix/$file" ] || { echo "Missing after the install: $prefix/$file" >&2; exit 1; }
done
date -u +%FT%TZ >"$stamp"
elapsed=$(($(date +%s) - started))
echo "Qt $version for Windows is in $prefix; this run took $((elapsed / 60)) min $((elapsed % 60)) s."
