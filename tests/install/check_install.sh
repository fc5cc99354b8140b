#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a user gets: the listed files and no
# others, a valid menu entry whose icon is the window's own picture, the programs' answers to
# their arguments, and man pages that say what the programs' --help says.
# Usage: check_install.sh BUILD_DIR SOURCE_DIR SCRATCH_DIR VERSION
set -uo pipefail
build=$1 source=$2 scratch=$3 version=$4
prefix=$scratch/prefix
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

rm -rf "$scratch" && mkdir -p "$scratch/config"
cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: cmake --install" >&2; exit 1; }

if ! diff <(cd "$prefix" && find . ! -type d | sed 's|^\./||' | sort) \
          <(sort "$source/packaging/installed-files.txt"); then
  fail "installed files (<) differ from packaging/installed-files.txt (>)"
fi

desktop=$prefix/share/applications/tesslar.desktop
if [ -f "$desktop" ]; then
  # Hints count too: a clean entry prints nothing.
  report=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$report" ] || fail "desktop-file-validate: $report"
  icon=$(sed -n 's/^Icon=//p' "$desktop")
  cmp -s "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" "$source/ui/pictures/app.svg" \
    || fail "the entry's icon '$icon' is not the window icon ui/pictures/app.svg"
  exec=$(sed -n 's/^Exec=//p' "$desktop")
  [ -x "$prefix/bin/$exec" ] || fail "the entry starts '$exec', which is not an installed program"
fi

usage="Usage: tesslar [--lang en|ru] [--help | --version]"
# program ; arguments ; status ; first line of stdout ; a line that stderr holds (Qt may warn too)
cases=(
  "tesslar;--version;0;tesslar $version;"
  "tesslar-cop;--version;0;tesslar-cop $version;"
  "tesslar;--help;0;$usage;"
  "tesslar;--version extra;2;;$usage"
  "tesslar;-platform offscreen stray;2;;$usage"
  "tesslar;-platform offscreen;124;;"
)
for c in "${cases[@]}"; do
  IFS=';' read -r program args status out err <<<"$c"
  # Status 124: still running when the time was up, so the editor took Qt's own options and opened.
  limit=30 && [ "$status" = 124 ] && limit=3
  XDG_CONFIG_HOME=$scratch/config QT_QPA_PLATFORM=offscreen \
    timeout "$limit" "$prefix/bin/$program" $args >"$scratch/out" 2>"$scratch/err"
  got=$?
  [ "$got" = "$status" ] || fail "$program $args: status $got, expected $status"
  [ "$(head -n 1 "$scratch/out")" = "$out" ] || fail "$program $args: stdout '$(head -n 1 "$scratch/out")', expected '$out'"
  if [ -n "$err" ]; then
    grep -qxF -- "$err" "$scratch/err" || fail "$program $args: stderr '$(cat "$scratch/err")', expected a line '$err'"
  fi
done

# A man page's SYNOPSIS is its program's usage word for word, and the page names the same
# long options as --help, each described in OPTIONS. Spacing is not compared.
section() { awk -v name="$1" '$0 == name { on = 1; next } /^[^ ]/ { on = 0 } on'; }
words() { tr -s ' \n' '  ' | sed 's/^ //; s/ $//'; }
long_options() { grep -oE -- '--[a-z][a-z-]*' | sort -u; }
for program in tesslar tesslar-cop; do
  page=$prefix/share/man/man1/$program.1.gz
  help=$("$prefix/bin/$program" --help)
  # Plain text, one line per paragraph, so that nothing is broken or hyphenated.
  text=$(zcat "$page" | groff -man -Tascii -P-cbou -rLL=1000n) || { fail "$page cannot be read"; continue; }
  usage=$(awk '/^Usage: / { on = 1; sub(/^Usage: /, ""); print; next } on && /^ / { print; next } { on = 0 }' <<<"$help")
  [ "$(section SYNOPSIS <<<"$text" | words)" = "$(words <<<"$usage")" ] \
    || fail "$program.1's SYNOPSIS is not the usage of --help: $(section SYNOPSIS <<<"$text" | words)"
  [ "$(long_options <<<"$text")" = "$(long_options <<<"$help")" ] \
    || fail "$program.1 names the options $(long_options <<<"$text" | words); --help names $(long_options <<<"$help" | words)"
  for option in $(long_options <<<"$help"); do
    section OPTIONS <<<"$text" | grep -qE -- "^ +$option( |\$)" || fail "$program.1's OPTIONS does not describe $option"
  done
done

[ "$failures" -eq 0 ] && echo "installed tree checked" || exit 1
