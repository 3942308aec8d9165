#!/usr/bin/env bash
# Puts the screenshots of a layout report run (tools/layout-report.sh) into contact sheets, one set per language
# and size, each shot labelled with its file name, to look at side by side (at twice their size for the edges).
# Usage: tools/shot-sheets.sh [REPORT_DIR] [OUT_DIR]
#   REPORT_DIR defaults to build/layout, OUT_DIR to REPORT_DIR/sheets. Sixteen shots a sheet.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
report=${1:-$root/build/layout}
out=${2:-$report/sheets}
command -v montage >/dev/null || { echo "shot-sheets: montage is missing (see packages.txt)" >&2; exit 1; }
mkdir -p "$out"
for dir in "$report"/*-*x*/; do
  run=$(basename "$dir")
  mapfile -t shots < <(find "$dir" -maxdepth 1 -name '*.png' | sort)
  ((${#shots[@]})) || continue
  for ((i = 0; i < ${#shots[@]}; i += 16)); do
    montage -label '%t' -pointsize 14 -tile 4x -geometry 640x360+6+6 -background '#e8e0d0' \
      "${shots[@]:i:16}" "$out/$run-$((i / 16 + 1)).png"
  done
  echo "$run: ${#shots[@]} shots in $(((${#shots[@]} + 15) / 16)) sheets"
done
