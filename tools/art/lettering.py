#!/usr/bin/env python3
"""Writes the lettering of a sheet as outlines: each word is set by Pango in the game's fonts and its glyphs
become one <path> in the sheet's <defs>, so that the sheet holds no <text> and looks the same everywhere.

usage: lettering.py SHEET.svg

The words live between the comments <!-- lettering:begin --> and <!-- lettering:end --> of the sheet's
<defs>, one <path id="..." data-font="..." data-text="..."/> each; this script keeps those attributes and
rewrites the outlines. A word is centred on (0, 0) and scaled to data-height pixels from its baseline to the top
of its tallest glyph (default 60), and no wider than
data-width when that is given. Needs pango-view and the fonts in packages.txt.
"""
import re
import subprocess
import sys
import tempfile
from pathlib import Path

NUMBER = re.compile(r"-?\d+(?:\.\d+)?(?:e-?\d+)?")
PATH = re.compile(r'<path id="(?P<id>[^"]+)"(?P<attrs>[^>]*?)\s*/>')


def attr(attrs, name, default=None):
    match = re.search(rf'{name}="([^"]*)"', attrs)
    return match.group(1) if match else default


def outline(font, text):
    """The word's glyphs as one list of (command, [x, y, ...]) in Pango's points, baseline at y 0."""
    with tempfile.TemporaryDirectory() as folder:
        out = Path(folder) / "word.svg"
        subprocess.run(["pango-view", "--no-display", "--background=transparent", "--margin=0", f"--font={font}",
                        f"--output={out}", f"--text={text}"], check=True, capture_output=True)
        svg = out.read_text()
    glyphs = {m.group(1): m.group(2) for m in
              re.finditer(r'<symbol[^>]*id="([^"]+)"[^>]*>\s*<path[^>]*d="([^"]*)"', svg)}
    parts = []
    for m in re.finditer(r'<use xlink:href="#([^"]+)" x="([^"]+)" y="([^"]+)"', svg):
        d, dx, dy = glyphs.get(m.group(1), ""), float(m.group(2)), float(m.group(3))
        for command, numbers in re.findall(r"([MLCZ])([^MLCZ]*)", d):
            values = [float(v) for v in NUMBER.findall(numbers)]
            parts.append((command, [v + (dx if i % 2 == 0 else dy) for i, v in enumerate(values)]))
    if not parts:
        sys.exit(f"lettering: nothing drawn for {text!r} in {font}")
    baseline = float(re.search(r'<use[^>]* y="([^"]+)"', svg).group(1))
    return parts, baseline


def path_data(parts, baseline, height, width):
    xs = [v for _, vs in parts for v in vs[0::2]]
    ys = [v for _, vs in parts for v in vs[1::2]]
    scale = min(height / (baseline - min(ys)), width / (max(xs) - min(xs)) if width else float("inf"))
    cx, cy = (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2
    out = []
    for command, values in parts:
        coords = [f"{(v - (cx if i % 2 == 0 else cy)) * scale:.1f}" for i, v in enumerate(values)]
        out.append(command + " ".join(coords))
    return "".join(out)


def main(args):
    if len(args) != 1:
        sys.exit(__doc__)
    sheet = Path(args[0])
    text = sheet.read_text()
    begin, end = text.index("<!-- lettering:begin -->"), text.index("<!-- lettering:end -->")

    def redo(match):
        attrs = re.sub(r'\s*d="[^"]*"', "", match.group("attrs"))
        font, word = attr(attrs, "data-font"), attr(attrs, "data-text")
        height = float(attr(attrs, "data-height", "60"))
        width = float(attr(attrs, "data-width", "0"))
        parts, baseline = outline(font, word)
        return f'<path id="{match.group("id")}"{attrs} d="{path_data(parts, baseline, height, width)}"/>'

    block = PATH.sub(redo, text[begin:end])
    sheet.write_text(text[:begin] + block + text[end:])


if __name__ == "__main__":
    main(sys.argv[1:])
