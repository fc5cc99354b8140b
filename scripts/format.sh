#!/usr/bin/env bash
# Formats every C++ source of the repository by .clang-format; with --check, changes nothing and
# fails, naming the places, where a file is not so formatted.
set -euo pipefail
cd "$(dirname "$0")/.."
# New files too, before they are added.
mapfile -t files < <(git ls-files --cached --others --exclude-standard '*.cpp' '*.h')
if [ "${1:-}" = --check ]; then
  clang-format --dry-run --Werror "${files[@]}"
else
  clang-format -i "${files[@]}"
fi
