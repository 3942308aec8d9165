#!/usr/bin/env python3
"""Checks every built clip (*.ogg) under DIR: not silent, not clipped; music long enough and looping cleanly.

Usage: check-clips.py DIR [--scores SOURCE_DIR]

SOURCE_DIR (by default the project's assets/sound) holds the scores and recipes. A clip under music/ must last
at least 16 bars at the tempo and metre of its score's header, and a looping score (one with a "%%loop" line)
must last a whole number of bars. The first and last 20 ms of a music clip, which meet when it repeats, must not
be silent. Every score and recipe must have its clip.
Prints one line a clip, then "N passed, M failed", and exits non-zero if anything failed.
"""
import argparse
import concurrent.futures
import os
import re
import subprocess
import sys
from fractions import Fraction
from pathlib import Path

SILENT_RMS_DB = -45.0
SILENT_PEAK_DB = -20.0
CLIPPED_PEAK_DB = -0.1
MIN_MUSIC_BARS = 16
SEAM_SECONDS = 0.02
# A loop's length may be off a whole number of bars by this much, the encoder's rounding.
LOOP_TOLERANCE_SECONDS = 0.005
DEFAULT_TEMPO = (Fraction(1, 4), 120)


class ClipError(Exception):
    pass


def stats(path, *effects):
    """Returns the overall column of `sox FILE -n [effects] stats` as a dict."""
    run = subprocess.run(["sox", str(path), "-n", *effects, "stats"], capture_output=True, text=True)
    if run.returncode != 0:
        raise ClipError(f"sox cannot read it: {run.stderr.strip().splitlines()[-1] if run.stderr.strip() else '?'}")
    values = {}
    for line in run.stderr.splitlines():
        match = re.match(r"(\D+?)\s+(-?[\d.]+|-?inf)\b", line)
        if match:
            values[match.group(1).strip()] = float(match.group(2))
    return values


def duration(path):
    run = subprocess.run(["sox", "--i", "-D", str(path)], capture_output=True, text=True)
    if run.returncode != 0:
        raise ClipError("sox cannot read its header")
    return float(run.stdout)


def parse_fraction(text):
    num, _, den = text.strip().partition("/")
    return Fraction(int(num), int(den or 1))


def read_score_header(score):
    """Returns (seconds a bar, whether it loops) from the M:, L: and Q: fields of a score."""
    fields, loops = {}, False
    for line in score.read_text(encoding="utf-8").splitlines():
        if re.match(r"%%loop(\s|$)", line, re.IGNORECASE):
            loops = True
        match = re.match(r"([MLQ]):(.*)", line)
        if match and match.group(1) not in fields:
            fields[match.group(1)] = re.sub(r'"[^"]*"', "", match.group(2)).split("%")[0].strip()
    metre_text = fields.get("M", "4/4")
    metre = {"C": Fraction(1), "C|": Fraction(1)}.get(metre_text)
    try:
        metre = metre or parse_fraction(metre_text)
        unit = parse_fraction(fields["L"]) if "L" in fields else Fraction(1, 16 if metre < Fraction(3, 4) else 8)
        tempo = fields.get("Q")
        if tempo is None:
            beat, per_minute = DEFAULT_TEMPO
        elif "=" in tempo:
            beats, _, per_minute = tempo.partition("=")
            beat, per_minute = sum(parse_fraction(b) for b in beats.split()), int(per_minute)
        else:
            beat, per_minute = unit, int(tempo)
    except (ValueError, ZeroDivisionError):
        raise ClipError(f"cannot read the metre or tempo of {score.name}")
    return float(metre / beat * 60 / per_minute), loops


def check_music(path, length, score):
    if score is None:
        raise ClipError("music needs a score to read its tempo from")
    bar, loops = read_score_header(score)
    bars = length / bar
    if bars < MIN_MUSIC_BARS - LOOP_TOLERANCE_SECONDS / bar:
        raise ClipError(f"only {bars:.2f} bars long, music needs {MIN_MUSIC_BARS}")
    if loops and abs(bars - round(bars)) * bar > LOOP_TOLERANCE_SECONDS:
        raise ClipError(f"loops after {bars:.3f} bars, not a whole number")
    for edge, trim in (("start", ["trim", "0", str(SEAM_SECONDS)]), ("end", ["trim", f"-{SEAM_SECONDS}"])):
        rms = stats(path, *trim).get("RMS lev dB", float("-inf"))
        if rms < SILENT_RMS_DB:
            raise ClipError(f"a gap at the loop seam: the {edge} is silent (RMS {rms:.1f} dB)")
    return f"{bars:.1f} bars"


def check_clip(path, relative, score):
    """Returns a summary of a good clip; raises ClipError for a bad one."""
    length = duration(path)
    values = stats(path)
    peak, rms, flat = values.get("Pk lev dB"), values.get("RMS lev dB"), values.get("Flat factor", 0.0)
    if peak is None or rms is None or length <= 0:
        raise ClipError("empty")
    if rms < SILENT_RMS_DB or peak < SILENT_PEAK_DB:
        raise ClipError(f"silent: peak {peak:.1f} dB, RMS {rms:.1f} dB")
    if peak >= CLIPPED_PEAK_DB or flat > 0:
        raise ClipError(f"clipped: peak {peak:.2f} dB, flat factor {flat:.2f}")
    summary = f"{length:.2f} s, peak {peak:.1f} dB, RMS {rms:.1f} dB"
    if relative.parts[0] == "music":
        summary += ", " + check_music(path, length, score)
    return summary


def find_score(scores, relative):
    score = (scores / relative).with_suffix(".abc")
    return score if score.is_file() else None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("dir", type=Path)
    default_scores = Path(__file__).resolve().parent.parent.parent / "assets" / "sound"
    parser.add_argument("--scores", type=Path, default=default_scores)
    args = parser.parse_args()

    clips = sorted(args.dir.rglob("*.ogg"))
    built = {clip.relative_to(args.dir).with_suffix("") for clip in clips}
    sources = sorted(p for p in args.scores.rglob("*") if p.suffix in (".abc", ".sox"))
    missing = [p.relative_to(args.scores) for p in sources if p.relative_to(args.scores).with_suffix("") not in built]

    def check(clip):
        relative = clip.relative_to(args.dir)
        try:
            return True, f"ok    {relative}  {check_clip(clip, relative, find_score(args.scores, relative))}"
        except ClipError as error:
            return False, f"FAIL  {relative}  {error}"

    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 4) as pool:
        results = list(pool.map(check, clips))
    results += [(False, f"FAIL  {source.with_suffix('.ogg')}  missing; {source} was not built") for source in missing]
    if not results:
        results.append((False, f"FAIL  {args.dir}  no clips"))

    for _, line in results:
        print(line)
    passed = sum(ok for ok, _ in results)
    print(f"{passed} passed, {len(results) - passed} failed")
    return 0 if passed == len(results) else 1


if __name__ == "__main__":
    sys.exit(main())
