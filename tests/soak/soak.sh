#!/usr/bin/env bash
# The soak: every script here on both platforms, each with its own seed.
#   tests/soak/soak.sh PLAYTEST            the short share (ctest "soak"): the taps each script asks for
#   PLAYTEST_SOAK_TAPS=125000 SOAK_JOBS=3 tests/soak/soak.sh build/playtest
#                                          the long form: that many taps in each of the 8 runs (a million in all)
#   SOAK_SCRIPTS="month-end year-end holiday-end" tests/soak/soak.sh build/playtest
#                                          other scripts of this folder (by name) in place of the four: here the
#                                          clocks that cross a month's end, a year's end and the holiday's last day
# SOAK_SEED (default 1) is the first run's seed; the others follow it. The game's clock starts at SOAK_NOW (default
# 2026-12-30 05:00:00) unless the script sets its own, so that a run can be replayed from its seed. A run that fails prints its command, seed and
# the driver's message; the script fails when any run does.
set -uo pipefail
playtest=${1:?usage: soak.sh PLAYTEST}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
seed=${SOAK_SEED:-1}
jobs=${SOAK_JOBS:-1}
runs=()
for name in ${SOAK_SCRIPTS:-new mid-game finished holiday}; do
  script="$here/$name.play"
  [[ -f $script ]] || { echo "soak.sh: no script $script" >&2; exit 2; }
  for platform in none android; do
    runs+=("$seed $platform $script")
    seed=$((seed + 1))
  done
done
one() {
  local seed=$1 platform=$2 script=$3 start log code
  start=$(date +%s)
  log=$(mktemp)
  local clock=()
  grep -q -- '--now' "$script" || clock=(--now "$now")
  "$playtest" --seed "$seed" --platform "$platform" "${clock[@]}" "$script" >"$log" 2>&1
  code=$?
  echo "== $(basename "$script") --platform $platform --seed $seed ${clock[*]}: exit $code in $(($(date +%s) - start)) s"
  grep -E '^soak:|passed|:[0-9]+: |Sanitizer' "$log"
  rm -f "$log"
  return $code
}
export -f one
now=${SOAK_NOW:-2026-12-30 05:00:00}
export playtest now
printf '%s\n' "${runs[@]}" | xargs -P "$jobs" -L 1 bash -c 'one $0 $1 $2'
