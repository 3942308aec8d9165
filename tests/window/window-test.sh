#!/usr/bin/env bash
# A real window under Xvfb: it opens, shows the title, takes a click, resizes and closes cleanly.
# Usage: window-test.sh GAME_BINARY OUT_DIR
set -euo pipefail
game=$1
out=$2
mkdir -p "$out"
data=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  [[ -n "$game_pid" ]] && kill "$game_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$data"
}
trap cleanup EXIT

# Let Xvfb pick a free display and tell us which.
exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 2560x1440x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
read -r -t 10 display <&"$fd"
export DISPLAY=":$display"

# There is no session bus beside this display: SDL's video start would look for one and, with several games
# starting at once, could wait on it for ever. An address that does not exist fails at once.
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent

# The display's GL driver keeps allocations for the life of the process; leaks are checked by the other tests.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

shot() { import -window root "$out/$1.png"; }

"$game" --data-dir "$data" --size 1280x720 >"$out/game.log" 2>&1 &
game_pid=$!
window=$(xdotool search --sync --onlyvisible --name "Ladle Lane" | head -1)
[[ -n "$window" ]] || { echo "no window"; exit 1; }
sleep 1.5
shot title-1280x720

# A click in the window; the game must still be running afterwards.
xdotool mousemove --window "$window" 640 600 click 1
sleep 0.5
kill -0 "$game_pid"

# Bigger: the picture is drawn again at the new size.
xdotool windowmove "$window" 0 0
xdotool windowsize "$window" 2560 1440
sleep 1.5
shot title-2560x1440

# Closing: the game runs its quit hooks and ends with 0.
kill -TERM "$game_pid"
status=0
wait "$game_pid" || status=$?
game_pid=""
if [[ $status -ne 0 ]]; then
  echo "the game ended with $status"
  cat "$out/game.log"
  exit 1
fi
if grep -q '^\[error\]' "$out/game.log"; then
  echo "the game logged errors:"
  grep '^\[error\]' "$out/game.log"
  exit 1
fi
# A window asked larger than the screen opens fitted to it, in the shape asked for.
"$game" --data-dir "$data" --size 16384x16384 >"$out/game-large.log" 2>&1 &
game_pid=$!
window=$(xdotool search --sync --onlyvisible --name "Ladle Lane" | head -1)
geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
kill -TERM "$game_pid"
wait "$game_pid" || true
game_pid=""
width=${geometry%x*}
height=${geometry#*x}
if (( width > 2560 || height > 1440 || width != height )); then
  echo "a window of 16384x16384 opened at $geometry on a 2560x1440 screen"
  exit 1
fi
grep -q "does not fit the screen" "$out/game-large.log" || { echo "the fitting was not logged"; exit 1; }

echo "window: 2 passed, 0 failed"
