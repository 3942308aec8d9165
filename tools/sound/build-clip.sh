#!/usr/bin/env bash
# Turns one score (NAME.abc) or sox recipe (NAME.sox) into an OGG Vorbis clip, peaking at -1 dBFS.
# Usage: build-clip.sh IN OUT
#
# A score is rendered through a General MIDI soundfont. A score with a "%%loop" line becomes a loop of exactly
# one pass: what rings on past the last bar line is mixed back onto the start, as it sounds when the clip
# repeats. Other clips lose their leading and trailing silence.
# A recipe holds the sox arguments that come after the output file, on any number of lines, "#" starting a
# comment. Its noise is the same on every run, so a clip is built alike each time.
# Clips under a music/ folder are stereo, all others mono.
# On any fault the script prints one line naming IN and exits non-zero, leaving OUT untouched.
set -uo pipefail

readonly RATE=44100
readonly PEAK_DB=-1
# Encoded, a clip may peak this high; above it, it is encoded again, quieter.
readonly MAX_PEAK_DB=-0.5
readonly VORBIS_QUALITY=4
# The soundfont synth plays at this gain, far enough below full scale that a dense chord cannot clip.
readonly SYNTH_GAIN=0.2
# Below this level (-60 dBFS) a clip's edges count as silence.
readonly SILENCE=0.1%

in=${1:-}
out=${2:-}

fail() {
  echo "build-clip: ${in:-?}: $*" >&2
  exit 1
}

# The first line that says what went wrong, from a tool's chatter.
first_complaint() {
  grep -m1 -E "$1" <<<"$2" | tr -s ' \t' ' '
}

find_soundfont() {
  local preferred=/usr/share/sounds/sf3/FluidR3Mono_GM.sf3
  if [[ -r $preferred ]]; then
    echo "$preferred"
    return
  fi
  find -L /usr/share/sounds \( -name '*.sf3' -o -name '*.sf2' \) -type f 2>/dev/null | sort | head -n1
}

# Prints the length of one pass of a MIDI score in samples. The score writer pads its tracks by a few ticks,
# so the end is taken at the nearest bar line, and a score that ends far from one is refused.
loop_period() {
  mftext "$1" | awk -v rate="$RATE" '
    function tick() { return substr($1, 6) + 0 }
    /^Header/ { sub(/.*division=/, ""); division = $0 + 0 }
    /Tempo, microseconds-per-MIDI-quarter-note=/ {
      at = tick(); sub(/.*=/, ""); tempo_at[++tempos] = at; tempo[tempos] = $0 + 0
    }
    /Time signature=/ {
      at = tick(); sub(/.*Time signature=/, ""); split($1, metre, "/")
      metre_at[++metres] = at; bar_len[metres] = division * 4 * metre[1] / metre[2]
    }
    /end of track/ { if (tick() > last) last = tick() }
    function bar(at,   i, len) {
      len = division * 4
      for (i = 1; i <= metres; i++) if (metre_at[i] <= at) len = bar_len[i]
      return len
    }
    END {
      if (!division) { print "the score has no timing"; exit 1 }
      line = 0
      while (line + bar(line) <= last + bar(line) / 2) line += bar(line)
      off = (last - line) / bar(line)
      if (line == 0 || off > 0.125 || off < -0.125) {
        printf "the score ends %+.2f bars from a bar line; a loop fills whole bars\n", off; exit 1
      }
      seconds = 0; at = 0; us = 500000
      for (i = 1; i <= tempos && tempo_at[i] < line; i++) {
        seconds += (tempo_at[i] - at) * us / 1e6 / division; at = tempo_at[i]; us = tempo[i]
      }
      seconds += (line - at) * us / 1e6 / division
      printf "%d\n", seconds * rate + 0.5
    }'
}

# Renders the score to $work/synth.wav; for a loop, sets is_loop and the period in samples.
render_score() {
  local log
  grep -qiE '^%%loop([[:space:]]|$)' "$in" && is_loop=1
  log=$(abc2midi "$in" -o "$work/score.mid" 2>&1)
  local complaint
  # A warning is a mistake in the score as well, but an error says more.
  complaint=$(first_complaint '^Error' "$log")
  [[ -n $complaint ]] || complaint=$(first_complaint '^Warning' "$log")
  [[ -z $complaint ]] || fail "$complaint"
  [[ -s $work/score.mid ]] || fail "no tune in the score"

  local font
  font=$(find_soundfont)
  [[ -n $font ]] || fail "no soundfont (*.sf3, *.sf2) found"
  # The dummy driver stops the synth's audio library probing for a sound server, which it never needs here.
  log=$(SDL_AUDIODRIVER=dummy fluidsynth -ni -q -o synth.dynamic-sample-loading=1 -g "$SYNTH_GAIN" -r "$RATE" \
    -F "$work/synth.wav" -T wav -O float "$font" "$work/score.mid" 2>&1)
  [[ -s $work/synth.wav ]] || fail "fluidsynth: $(head -n1 <<<"$log")"

  if [[ -n $is_loop ]]; then
    period=$(loop_period "$work/score.mid") || fail "$period"
  fi
}

# sox works in fixed point, so a stage that overflows clips for good, whatever the gain after it.
fail_if_clipped() {
  local complaint
  complaint=$(first_complaint 'clipped' "$1")
  [[ -z $complaint ]] || fail "$complaint; lower the gain before it"
}

# Runs the recipe into $work/synth.wav.
render_recipe() {
  local args=() line log
  while IFS= read -r line || [[ -n $line ]]; do
    line=${line%%#*}
    set -f
    # shellcheck disable=SC2206 # the recipe is words, split on blanks, never globbed
    args+=($line)
    set +f
  done <"$in"
  ((${#args[@]})) || fail "empty recipe"
  log=$(sox -R -r "$RATE" -n -e floating-point -b 32 "$work/synth.wav" "${args[@]}" 2>&1) ||
    fail "$(first_complaint 'FAIL|error' "$log")"
  fail_if_clipped "$log"
  [[ -s $work/synth.wav ]] || fail "the recipe made no sound"
}

# The peak of a clip, in dBFS, as decoded.
peak_of() {
  sox "$1" -n stats 2>&1 | awk '/^Pk lev dB/ { print $4; exit }'
}

# Encodes $work/shaped.wav to $work/clip.ogg. The encoder can overshoot the peak of sharp noise by a decibel or
# more, so the clip is decoded and, if need be, encoded again a little quieter.
encode_below_peak() {
  local cut=0 peak="" log _
  for _ in 1 2 3 4; do
    log=$(sox -R "$work/shaped.wav" --comment "" -C "$VORBIS_QUALITY" "$work/clip.ogg" gain "$cut" 2>&1) ||
      fail "$(first_complaint 'FAIL' "$log")"
    peak=$(peak_of "$work/clip.ogg")
    awk -v p="$peak" -v max="$MAX_PEAK_DB" 'BEGIN { exit !(p != "" && p <= max) }' && return
    cut=$(awk -v c="$cut" -v p="$peak" -v want="$PEAK_DB" 'BEGIN { print c - (p - want) - 0.3 }')
  done
  fail "the encoded clip still peaks at $peak dBFS"
}

# Shapes $work/synth.wav into a loop of one pass or a trimmed clip, then encodes it to $work/clip.ogg.
encode() {
  local channels=1 shape=()
  [[ /$in == */music/* ]] && channels=2
  local take=("$work/synth.wav")
  if [[ -n $is_loop ]]; then
    # One pass, plus the ring past its end laid over its start.
    take=(--combine mix
      -v 1 "|sox $work/synth.wav -p trim 0 ${period}s"
      -v 1 "|sox $work/synth.wav -p trim ${period}s")
    shape=(trim 0 "${period}s")
  else
    shape=(silence 1 0.002 "$SILENCE" reverse silence 1 0.002 "$SILENCE" fade h 0.005 reverse fade h 0.002)
  fi
  local log
  log=$(sox -R "${take[@]}" -e floating-point -b 32 "$work/shaped.wav" \
    "${shape[@]}" channels "$channels" rate "$RATE" gain -n "$PEAK_DB" 2>&1) || fail "$(first_complaint 'FAIL' "$log")"
  fail_if_clipped "$log"
  [[ $(soxi -s "$work/shaped.wav" 2>/dev/null) -gt 0 ]] || fail "nothing left after trimming silence"
  encode_below_peak
}

main() {
  [[ -n $in && -n $out ]] || {
    echo "usage: build-clip.sh IN.abc|IN.sox OUT.ogg" >&2
    exit 2
  }
  [[ -r $in ]] || fail "cannot read it"
  work=$(mktemp -d -t build-clip.XXXXXX) || fail "no temporary folder"
  trap 'rm -rf "$work"' EXIT
  is_loop=""
  case $in in
  *.abc) render_score ;;
  *.sox) render_recipe ;;
  *) fail "not a .abc score or a .sox recipe" ;;
  esac
  encode
  { mkdir -p "$(dirname "$out")" && mv -f "$work/clip.ogg" "$out"; } || fail "cannot write $out"
}

main
