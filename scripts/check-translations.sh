#!/usr/bin/env bash
# Fails when the translation files do not match the texts in the code: a text without a finished
# translation or with an empty one, or a translation of a text the code no longer has. With
# --update, brings them up to date instead (new texts come in unfinished, for a translator to finish).
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=$(command -v lupdate-qt6 || echo /usr/lib/qt6/bin/lupdate)
# update FILE [AS]: the English file holds the plural forms alone, every other English text being
# the source's own; AS names the file a scratch copy stands for.
update() {
  local only=()
  [[ ${2:-$1} == *_en.ts ]] && only=(-pluralonly)
  "$lupdate" -silent -no-obsolete -locations none "${only[@]}" -extensions cpp,h ui -ts "$1"
}

if [ "${1:-}" = --update ]; then
  for ts in ui/translations/*.ts; do update "$ts"; done
  exit 0
fi

failures=0
for ts in ui/translations/*.ts; do
  scratch=$(mktemp --suffix=.ts)
  cp "$ts" "$scratch"
  update "$scratch" "$ts"
  if ! diff -q "$ts" "$scratch" >/dev/null; then
    echo "FAIL: $ts does not match the texts in the code (scripts/check-translations.sh --update):" >&2
    diff "$ts" "$scratch" | head -20 >&2
    failures=$((failures + 1))
  fi
  if grep -q 'type="unfinished"' "$ts"; then
    echo "FAIL: $ts has texts without a finished translation:" >&2
    grep -B3 'type="unfinished"' "$ts" | grep '<source>' | head -20 >&2
    failures=$((failures + 1))
  fi
  # Finished but empty: the program would show the English source in its place.
  if grep -nE '<(translation|numerusform)>[[:space:]]*</(translation|numerusform)>|<(translation|numerusform)/>' "$ts" >&2; then
    echo "FAIL: $ts has empty translations (the lines above)" >&2
    failures=$((failures + 1))
  fi
  rm -f "$scratch"
done
[ "$failures" -eq 0 ] && echo "translations complete"
