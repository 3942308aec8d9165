#!/usr/bin/env bash
# Renders every sprite sheet of assets/art to PNG for review, and checks that each keeps to the sheet convention
# of docs/art.md.
# Usage: tools/contact-sheet.sh [OUT_DIR] [SHEET.svg...]
#   OUT_DIR defaults to build/contact-sheets. For each sheet it writes <sheet>.png (the sheet as drawn) and
#   <sheet>-cells.png (every cell on a checkerboard, nine-slice borders in magenta, its name and size below).
# Exits non-zero when a sheet breaks the convention.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=${1:-$root/build/contact-sheets}
shift || true
sheets=("$@")
((${#sheets[@]})) || sheets=("$root"/assets/art/*.svg)

font=$(fc-match -f '%{file}' 'Dosis:style=Bold' 2>/dev/null || true)
[[ -f "$font" ]] || font=DejaVu-Sans
for tool in rsvg-convert convert montage python3; do
  command -v "$tool" >/dev/null || { echo "contact-sheet: $tool is missing (see packages.txt)" >&2; exit 1; }
done
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Prints one line per cell, "name x y w h L,T,R,B" (the border is "-" when the cell does not stretch), after
# checking the sheet. Problems go to stderr; the exit status counts them.
list_cells() {
  python3 - "$1" <<'EOF'
import re, sys, os
import xml.etree.ElementTree as ET

path = sys.argv[1]
SVG = "{http://www.w3.org/2000/svg}"
problems = []
def bad(msg): problems.append(msg)

root = ET.parse(path).getroot()
def straight(d):
    # True when the outline of M, L, H and V commands lies on one horizontal or one vertical line.
    xs, ys, x, y, cmd = set(), set(), 0.0, 0.0, "M"
    toks = re.findall(r"[MmHhVvLl]|-?[\d.]+", d)
    i = 0
    while i < len(toks):
        t = toks[i]
        if t.isalpha():
            cmd, i = t, i + 1
            continue
        if cmd in "MmLl":
            dx, dy = float(toks[i]), float(toks[i + 1])
            x, y = (dx, dy) if cmd in "ML" else (x + dx, y + dy)
            i += 2
        elif cmd in "Hh":
            x, i = (float(t) if cmd == "H" else x + float(t)), i + 1
        else:
            y, i = (float(t) if cmd == "V" else y + float(t)), i + 1
        xs.add(round(x, 3))
        ys.add(round(y, 3))
    return len(xs) == 1 or len(ys) == 1
def num(el, attr):
    v = el.get(attr)
    if v is None or not re.fullmatch(r"-?\d+(\.\d+)?", v):
        return None
    return float(v)

W, H = num(root, "width"), num(root, "height")
if W is None or H is None:
    bad("the root svg needs plain pixel width and height")
    W = H = 0
elif root.get("viewBox", "").split() != ["0", "0", f"{W:g}", f"{H:g}"]:
    bad(f'the root viewBox must be "0 0 {W:g} {H:g}"')

# Drawn at twice the canvas (a 2560x1440 screen) a side must stay within the largest texture, 8192 px; past it
# the whole sheet is drawn smaller, blurred, and its cells' edges fall between texels.
if max(W, H) > 4096:
    bad(f"the sheet is {W:g}x{H:g}, over 4096 px on a side")

if os.path.getsize(path) > 300 * 1024:
    bad(f"the file is {os.path.getsize(path) // 1024} KB, over 300 KB")

for el in root.iter():
    tag = el.tag.replace(SVG, "")
    if tag in ("image", "text", "tspan", "foreignObject", "script"):
        bad(f"<{tag}> is not allowed in a sheet")
    if tag.startswith("fe") and tag not in ("feGaussianBlur",):
        bad(f"<{tag}>: only feGaussianBlur may be used as a filter")
    for attr, value in el.attrib.items():
        if attr.endswith("href") and not value.startswith("#"):
            bad(f"{el.get('id') or tag}: {value} is not a reference inside the sheet")
        if "url(" in value and not re.search(r"url\(#[^)]+\)", value):
            bad(f"{el.get('id') or tag}: {value} refers outside the sheet")
    # A straight stroke has an empty box, so a gradient (whose units are that box) paints nothing on it: the
    # band or rail it was meant to be is lost. Such a bar is drawn as a filled rect.
    if tag in ("path", "line", "polyline") and (el.get("stroke") or "").startswith("url("):
        d = el.get("d") or ""
        if tag == "line" or (not re.search(r"[^MmHhVvLl\d.\s,-]", d) and straight(d)):
            bad(f"{el.get('id') or tag} {d[:40]}: a straight stroke painted with a gradient draws nothing")

cells, names = [], set()
for el in root:
    if el.tag != SVG + "svg":
        continue
    name = el.get("id")
    x, y, w, h = (num(el, a) for a in ("x", "y", "width", "height"))
    if not name or None in (x, y, w, h):
        bad(f"a cell needs an id and plain x, y, width and height ({name or 'no id'})")
        continue
    if name in names:
        bad(f"{name}: the name is used twice")
    names.add(name)
    if not el.get("viewBox"):
        bad(f"{name}: the cell needs a viewBox")
    if x < 0 or y < 0 or x + w > W or y + h > H:
        bad(f"{name}: the cell reaches outside the sheet")
    border = el.get("data-border")
    if border is not None:
        parts = border.split(",")
        if len(parts) != 4 or not all(re.fullmatch(r"\d+(\.\d+)?", p.strip()) for p in parts):
            bad(f"{name}: data-border must be L,T,R,B")
            border = None
        else:
            l, t, r, b = (float(p) for p in parts)
            if l + r >= w or t + b >= h:
                bad(f"{name}: the border {border} leaves nothing to stretch in {w:g}x{h:g}")
    pivot = el.get("data-pivot")
    if pivot is not None:
        parts = pivot.split(",")
        try:
            px, py = (float(p) for p in parts)
            if not (0 <= px <= 1 and 0 <= py <= 1):
                raise ValueError
        except ValueError:
            bad(f"{name}: data-pivot must be two numbers from 0 to 1")
    cells.append((name, x, y, w, h, border.replace(" ", "") if border else "-"))

GAP = 4
for i, a in enumerate(cells):
    for b in cells[i + 1:]:
        apart_x = a[1] + a[3] + GAP <= b[1] or b[1] + b[3] + GAP <= a[1]
        apart_y = a[2] + a[4] + GAP <= b[2] or b[2] + b[4] + GAP <= a[2]
        if not (apart_x or apart_y):
            bad(f"{a[0]} and {b[0]} are closer than {GAP} px")

if not cells:
    bad("the sheet has no cells")
for c in cells:
    print(f"{c[0]} {c[1]:g} {c[2]:g} {c[3]:g} {c[4]:g} {c[5]}")
for p in problems:
    print(f"{path}: {p}", file=sys.stderr)
sys.exit(min(len(problems), 100))
EOF
}

# nine_slice IN W H L T R B NEW_W NEW_H OUT: stretches a cell the way the engine does, corners kept, edges and
# middle scaled, so that a wrong border shows as a smeared corner.
nine_slice() {
  local in=$1 w=$2 h=$3 l=$4 t=$5 r=$6 b=$7 nw=$8 nh=$9 out=${10}
  local mw=$((w - l - r)) mh=$((h - t - b)) nmw=$((nw - l - r)) nmh=$((nh - t - b))
  local row=() y rh nrh
  for y in top middle bottom; do
    case $y in
      top) oy=0 rh=$t nrh=$t ;;
      middle) oy=$t rh=$mh nrh=$nmh ;;
      bottom) oy=$((h - b)) rh=$b nrh=$b ;;
    esac
    row+=(\( \( mpr:src -crop "${l}x${rh}+0+${oy}" +repage -resize "${l}x${nrh}!" \)
      \( mpr:src -crop "${mw}x${rh}+${l}+${oy}" +repage -resize "${nmw}x${nrh}!" \)
      \( mpr:src -crop "${r}x${rh}+$((w - r))+${oy}" +repage -resize "${r}x${nrh}!" \) +append \))
  done
  convert "$in" -write mpr:src +delete "${row[@]}" -background none -append "$out"
}

failed=0
for svg in "${sheets[@]}"; do
  sheet=$(basename "$svg" .svg)
  if ! list_cells "$svg" >"$work/$sheet.cells"; then
    failed=1
  fi
  rsvg-convert "$svg" -o "$out/$sheet.png"

  # Cells are shown in bands by size, so that icons are not lost in tiles as wide as a background; each
  # nine-slice cell is shown once more, stretched as the engine stretches it.
  small=() medium=() large=() stretched=()
  n=0
  while read -r name x y w h border; do
    w=${w%.*} h=${h%.*}
    cell="$work/$sheet-$n.png"
    convert "$out/$sheet.png" -crop "${w}x${h}+${x%.*}+${y%.*}" +repage "$work/raw.png"
    guides=()
    if [[ "$border" != "-" ]]; then
      IFS=, read -r bl bt br bb <<<"$border"
      bl=${bl%.*} bt=${bt%.*} br=${br%.*} bb=${bb%.*}
      guides=(-fill none -stroke '#ff00ffa0' -strokewidth 1 -draw "line $bl,0 $bl,$h" -draw "line $((w - br)),0 $((w - br)),$h"
        -draw "line 0,$bt $w,$bt" -draw "line 0,$((h - bb)) $w,$((h - bb))")
      sw=$((w * 9 / 5)) sh=$((h * 7 / 5))
      nine_slice "$work/raw.png" "$w" "$h" "$bl" "$bt" "$br" "$bb" "$sw" "$sh" "$work/stretched.png"
      convert -size "${sw}x${sh}" pattern:checkerboard -auto-level +level 62%,74% "$work/stretched.png" \
        -compose over -composite "$work/$sheet-$n-stretched.png"
      stretched+=(-label "$name"$'\n'"stretched to ${sw}x${sh}" "$work/$sheet-$n-stretched.png")
    fi
    convert -size "${w}x${h}" pattern:checkerboard -auto-level +level 62%,74% "$work/raw.png" \
      -compose over -composite "${guides[@]}" "$cell"
    label="$name"$'\n'"${w}x${h}"
    [[ "$border" != "-" ]] && label+=" [$border]"
    side=$((w > h ? w : h))
    if ((side <= 150)); then small+=(-label "$label" "$cell")
    elif ((side <= 330)); then medium+=(-label "$label" "$cell")
    else large+=(-label "$label" "$cell"); fi
    n=$((n + 1))
  done <"$work/$sheet.cells"

  bands=()
  band() { # band NAME TILE COLUMNS cells...
    local file="$work/$sheet-band-$1.png" tile=$2 columns=$3
    shift 3
    (($#)) || return 0
    montage -font "$font" -pointsize 15 -fill '#7a4426' -background '#fff8e7' -tile "${columns}x" \
      -geometry "${tile}>+10+10" "$@" "$file"
    bands+=("$file")
  }
  band small 150x150 10 "${small[@]}"
  band medium 330x270 5 "${medium[@]}"
  band large 560x260 3 "${large[@]}"
  band stretched 560x330 3 "${stretched[@]}"
  if ((${#bands[@]})); then
    convert -background '#fff8e7' "${bands[@]}" -append "$out/$sheet-cells.png"
  fi
  echo "$sheet: $n cells -> $out/$sheet.png, $out/$sheet-cells.png"
done
exit $failed
