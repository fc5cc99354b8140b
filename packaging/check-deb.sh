#!/usr/bin/env bash
# Checks the Debian package that cpack made in a build folder: the files it installs, exactly
# those of installed-files.txt with their modes, and the control fields an install relies on.
# Usage: packaging/check-deb.sh BUILD_DIR
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

shopt -s nullglob
debs=("$build"/tesslar_*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "FAIL: expected one tesslar_*.deb in $build, found ${#debs[@]}" >&2; exit 1; }
deb=${debs[0]}
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
maintainer=$(sed -n 's/^set(CPACK_PACKAGE_CONTACT "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")

# "mode path" of every file, against the list: programs executable, the rest plain readable files.
listed=$(sed 's|^|./usr/|' "$here/installed-files.txt" | while read -r f; do
  case $f in ./usr/bin/*) echo "-rwxr-xr-x root/root $f" ;; *) echo "-rw-r--r-- root/root $f" ;; esac
done | sort)
packed=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $1, $2, $6 }' | sort)
if [ "$packed" != "$listed" ]; then
  fail "files in $deb (<) differ from packaging/installed-files.txt (>)"
  diff <(echo "$packed") <(echo "$listed") >&2
fi

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tesslar ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: '$(field Version)', the project says '$version'"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture: $(field Architecture)"
[ -n "$maintainer" ] && [ "$(field Maintainer)" = "$maintainer" ] || fail "Maintainer: '$(field Maintainer)'"
[ -n "$(field Description | head -n 1)" ] || fail "Description has no summary line"
# The libraries come from shlibdeps; the SVG plugins are named by hand.
depends=$(field Depends)
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6; do
  [[ ", $depends," == *", $package "* || ", $depends," == *", $package,"* ]] || fail "Depends lacks $package: $depends"
done

[ "$failures" -eq 0 ] && echo "$deb checked" || exit 1
