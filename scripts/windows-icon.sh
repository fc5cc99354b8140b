#!/usr/bin/env bash
# Draws packaging/windows/tesslar.ico, the icon Explorer shows for the Windows programs, from the
# picture the editor's windows carry, at the sizes Windows asks for. Run it after changing that
# picture: Windows builds have neither tool, so the icon is kept in the repository.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh icon
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pngs=()
for size in 16 24 32 48 64 256; do
  rsvg-convert -w "$size" -h "$size" ui/pictures/app.svg -o "$work/$size.png"
  pngs+=("$work/$size.png")
done
# ImageMagick's own program: another convert may come first on PATH.
/usr/bin/convert "${pngs[@]}" packaging/windows/tesslar.ico
