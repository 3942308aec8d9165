#!/usr/bin/env python3
"""Writes the resource table (Table/ResourcesData.json) from the asset tree.

usage: make-resources.py ASSETS_DIR OUT_FILE

A resource name is what code and tables call a resource; its path is what the asset loader reads:

  art/<sheet>.svg, each cell <svg id="Name">   name Name,   path <sheet>/Name
  art/<dir>/<sheet>.svg, each cell             named by its path only, <dir>/<sheet>/Name
  templates/<dir>/<Name>.xml                   name Name,   path templates/<dir>/Name
  rigs/<dir>/<Name>.xml                        name Name,   path rigs/<dir>/Name
  sound/<dir>/<Name>.abc or .sox (the clips)   name and path sound/<dir>/Name

Sounds go by their path: the sound-name table gives them their names, and a short name would clash with the
icons (ui/Coin and sound/ui/Coin). A short name that two resources share names neither: it is left out with a
note. Every resource is also named by its path, so a table can always name one plainly: shop1/Drink_1,
although shop2 has a Drink_1 too, or rigs/Guest1. The rows are sorted by name, one row a line, and the file is
rewritten only when it changes.
"""
import json
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

SOUND_SUFFIXES = {".abc", ".sox"}


def cell_ids(sheet):
    try:
        root = ET.parse(sheet).getroot()
    except ET.ParseError as error:
        sys.exit(f"{sheet}: {error}")
    for cell in root:
        if cell.tag.rsplit("}", 1)[-1] == "svg" and cell.get("id"):
            yield cell.get("id")


def sheet_cells(assets):
    for sheet in sorted((assets / "art").glob("*.svg")):
        for name in cell_ids(sheet):
            yield name, f"{sheet.stem}/{name}", sheet


def files(assets, folder, suffixes):
    base = assets / folder
    for path in sorted(base.rglob("*")) if base.is_dir() else []:
        if path.is_file() and path.suffix in suffixes:
            yield path, f"{folder}/{path.relative_to(base).with_suffix('').as_posix()}"


def folder_cells(assets):
    """The cells of the sheets in folders under art/, which are asked for by their paths."""
    for sheet in sorted((assets / "art").glob("*/**/*.svg")):
        stem = sheet.relative_to(assets / "art").with_suffix("").as_posix()
        for name in cell_ids(sheet):
            yield f"{stem}/{name}"


def collect(assets):
    named = {}  # short name -> [(path, source)]
    for name, path, source in sheet_cells(assets):
        named.setdefault(name, []).append((path, source))
    for folder in ("templates", "rigs"):
        for source, path in files(assets, folder, {".xml"}):
            named.setdefault(source.stem, []).append((path, source))

    rows, notes = {}, []
    for name, places in named.items():
        if len(places) == 1:
            rows[name] = places[0][0]
        else:
            notes.append(f"make-resources: the name {name} is shared by {', '.join(p for p, _ in places)}; "
                         f"left out, use the paths")
    for places in named.values():
        for path, _ in places:
            rows[path] = path
    for path in folder_cells(assets):
        rows[path] = path
    for _, path in files(assets, "sound", SOUND_SUFFIXES):
        rows[path] = path
    return rows, notes


def render(rows):
    lines = [json.dumps({"resName": name, "resPath": rows[name]}, ensure_ascii=False, separators=(", ", ": "))
             for name in sorted(rows)]
    return "[\n" + ",\n".join(lines) + "\n]\n" if lines else "[]\n"


def main(args):
    if len(args) != 2:
        sys.exit(__doc__)
    assets, out = Path(args[0]), Path(args[1])
    if not assets.is_dir():
        sys.exit(f"make-resources: no asset folder {assets}")
    rows, notes = collect(assets)
    for note in notes:
        print(note)
    text = render(rows)
    if not out.exists() or out.read_text(encoding="utf-8") != text:
        out.parent.mkdir(parents=True, exist_ok=True)
        out.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main(sys.argv[1:])
