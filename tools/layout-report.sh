#!/usr/bin/env bash
# Runs play scripts with the layout check reporting rather than failing, in English and Chinese at 1280x720,
# 1600x720 and 2400x1080, and prints the findings' counts per kind (then per kind and panel).
# Usage: tools/layout-report.sh [-j JOBS] [-o OUT_DIR] [-s "SIZE..."] [-l "LANG..."] [SCRIPT.play...]
#   The scripts default to every tests/play/*.play that takes a shot. OUT_DIR (default build/layout) gets
#   findings.txt (every finding and every "checked" line) and each run's screenshots under LANG-SIZE/.
#   PLAYTEST defaults to build/playtest. No script's text expectations are checked (a script is run in both
#   languages, whichever it was written for), so that each goes on to all of its shots.
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=5
out=$root/build/layout
sizes="1280x720 2400x1080 1600x720"
langs="en zh"
while getopts "j:o:s:l:" opt; do
  case $opt in
    j) jobs=$OPTARG ;;
    o) out=$OPTARG ;;
    s) sizes=$OPTARG ;;
    l) langs=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
out=$(realpath -m "$out")  # each run writes from its own folder
playtest=${PLAYTEST:-$root/build/playtest}
scripts=("$@")
((${#scripts[@]})) || mapfile -t scripts < <(grep -l '^ *shot ' "$root"/tests/play/*.play)
# Each run goes into its own folder, so a script named from here is named by its whole path.
for i in "${!scripts[@]}"; do scripts[i]=$(realpath "${scripts[i]}"); done
mkdir -p "$out"
: >"$out/findings.txt"
: >"$out/failed.txt"

run_one() {  # LANG SIZE SCRIPT
  local lang=$1 size=$2 script=$3 dir="$out/$1-$2"
  mkdir -p "$dir"
  (cd "$dir" && env PLAYTEST_SKIP_TEXTS=1 PLAYTEST_LAYOUT_REPORT="$dir/$(basename "$script").txt" \
    "$playtest" --lang "$lang" --size "$size" "$script" >/dev/null 2>"$dir/$(basename "$script").err") ||
    echo "$lang $size $(basename "$script")" >>"$out/failed.txt"
}
export -f run_one
export out playtest

for size in $sizes; do
  for lang in $langs; do
    rm -f "$out/$lang-$size"/*.play.txt
    for s in "${scripts[@]}"; do echo "$lang $size $s"; done
  done
done | xargs -P "$jobs" -L 1 bash -c 'run_one "$@"' _

cat "$out"/*/*.play.txt >"$out/findings.txt" 2>/dev/null
echo "shots checked: $(grep -c '^checked ' "$out/findings.txt")"
echo "scripts that failed otherwise: $(wc -l <"$out/failed.txt") (see $out/failed.txt)"
echo "findings per kind:"
grep -v '^checked ' "$out/findings.txt" | awk '{print $1}' | sort | uniq -c | sort -rn
echo "findings per kind and panel:"
grep -v '^checked ' "$out/findings.txt" | sed -E 's/^([a-z]+) scene=[^ ]* panel=([^ ]*).*/\1 \2/' | sort | uniq -c |
  sort -rn | head -60
