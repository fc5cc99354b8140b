#!/usr/bin/env bash
# Checks the Debian package that cpack made in a build folder: the files it installs, exactly
# those of installed-files.txt with their modes, the control fields an install relies on, the
# version its changelog and AppStream data name, and what appstreamcli and lintian say of it.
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

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "$deb" "$tree"
logged=$(zcat "$tree/usr/share/doc/tesslar/changelog.gz" | dpkg-parsechangelog -l - -S Version)
[ "$logged" = "$version" ] || fail "packaging/changelog's latest entry is $logged, the project is $version"
released=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$tree"/usr/share/metainfo/*.xml | head -n 1)
[ "$released" = "$version" ] || fail "the AppStream data's latest release is '$released', the project is $version"

# Strict: information-level findings fail as well.
appstreamcli validate-tree --no-net --strict "$tree" || fail "appstreamcli validate-tree"

# Errors and warnings fail. Two information tags are expected and stay:
# binary-has-unneeded-section .comment: CPack's strip keeps the compiler's version note.
# hardening-no-fortify-functions on tesslar-cop: it is built with _FORTIFY_SOURCE, but none of
# its calls has a size known when compiling, so none becomes a checked one.
lintian --fail-on error,warning --display-info "$deb" || fail "lintian"

[ "$failures" -eq 0 ] && echo "$deb checked" || exit 1
