#!/usr/bin/env python3
"""Rasterises the game's glyph pictures at build time: reads the asset manifest
(data/asset_manifest.json) and draws every row whose 制法 is 图标 (a glyph of the
game-icons collection, set on a tile of its sheet's shape and colours) or 表情 (an emoji
of the Fluent Emoji Flat set, drawn as it is), both npm packages in tools/art/. It packs
the frames of each sheet into one PNG and writes, into the built data folder:
  gfx/<sheet>.png      the sheets (only the frames some row fills; the rest stay
                       placeholders in the game)
  gfx/sheets.json      the sheet definitions: frame size, columns and the frame
                       number held by each cell
  <path>               each path row with a glyph, as a picture of its own
  credits/icons.md     the part of the credits for these pictures: both collections,
                       their licences, every glyph used with its author, the authors of
                       every icon the game shows with how many and each one's licence,
                       and what was changed
The author of each icon of the game-icons collection comes from tools/art/icon_authors.tsv
(the npm set names none); a glyph the manifest uses with no row there stops the run, naming
its row, as a glyph the collection lacks does.
Everything is written to a temporary folder first and moved into place at the end,
sheets.json last, so a failed run leaves the old pictures or none.

Usage: icon_sheets.py --manifest M --package DIR --emoji DIR --out DIR [--authors TSV] [--scenes F]
       icon_sheets.py --manifest M --out DIR --overview DIR
  --package is the folder of @iconify-json/game-icons, --emoji that of
  @iconify-json/fluent-emoji-flat; --authors the table of icon authors (tools/art/icon_authors.tsv
  by default); --scenes the event pictures' choices (tools/art/event_scenes.txt), whose glyphs the
  list of authors counts too when the build draws those pictures. --overview DIR draws nothing: it writes one picture per
  sheet with each frame's number and caption under it, composed from the pictures built in
  --out, for looking the art over (not part of the build).
Needs rsvg-convert (Debian's librsvg2-bin); Python's standard library only.
"""
import argparse
import collections
import json
import math
import os
import pathlib
import subprocess
import sys
import tempfile
import urllib.parse
from xml.sax.saxutils import escape, quoteattr

# The look of every tile: a dark rounded tile with a faint rim, the glyph in a
# light colour inside a margin. A sheet may set its own colours in the manifest.
DEFAULT_STYLE = {"底色": "#23262d", "边色": "#3a3f4a", "图色": "#ece4d0"}
MARGIN = 0.13  # share of the tile left free around the glyph on each side
SHAPES = ("圆角", "图钉", "满格", "无底")
AUTHORS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "art", "icon_authors.tsv")


class ManifestError(Exception):
    pass


def load_json(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


class Collection:
    """An icon set in Iconify's JSON form: bodies by name, following aliases."""

    def __init__(self, folder):
        self.icons = load_json(os.path.join(folder, "icons.json"))
        self.info = load_json(os.path.join(folder, "info.json"))
        self.version = load_json(os.path.join(folder, "package.json")).get("version", "?")

    def resolve(self, name):
        """The icon an alias stands for; any other name as it is."""
        table, aliases = self.icons["icons"], self.icons.get("aliases", {})
        seen = 0
        while name not in table and name in aliases and seen < 8:
            name = aliases[name]["parent"]
            seen += 1
        return name

    def glyph(self, name):
        """(body, width, height) of an icon, or None."""
        table = self.icons["icons"]
        name = self.resolve(name)
        row = table.get(name)
        if not row:
            return None
        return row["body"], row.get("width", self.icons.get("width", 16)), row.get("height", self.icons.get("height", 16))


class Authors:
    """The author and licence of every icon of the game-icons collection, from the table
    tools/art/icon_authors.tsv: one row an icon, "name<TAB>author<TAB>licence"."""

    def __init__(self, path=AUTHORS):
        self.path, self.rows = path, {}
        with open(path, encoding="utf-8") as f:
            for n, line in enumerate(f, 1):
                line = line.rstrip("\n")
                if not line or line.startswith("#"):
                    continue
                parts = line.split("\t")
                if len(parts) != 3 or not all(parts):
                    raise ManifestError(f"{path}:{n}: a row is an icon, its author and its licence, parted by tabs")
                self.rows[parts[0]] = (parts[1], parts[2])

    def of(self, name, collection):
        """(author, licence) of an icon, an alias taking its parent's, or None."""
        return self.rows.get(collection.resolve(name))

    def missing(self, name, collection):
        return None if self.of(name, collection) else f"no author for the glyph {name} in {os.path.basename(self.path)}"


def row_label(row):
    where = f'{row["图集"]} 帧 {row["帧"]}' if "图集" in row else row.get("路径", "?")
    return f'{where} ({row.get("说明", "")})'


def drawn_here(row):
    return row.get("制法") in ("图标", "表情")


def check_rows(manifest, sets, authors):
    """Every fault of the manifest the rasteriser would trip on, naming the row."""
    faults = []
    sheets = manifest.get("图集", {})
    for name, sheet_def in sheets.items():
        if sheet_def.get("外形", "圆角") not in SHAPES:
            faults.append(f"sheet {name}: no shape named {sheet_def['外形']}")
    seen = set()
    for row in manifest.get("图片", []):
        label = row_label(row)
        if "图集" in row:
            if row["图集"] not in sheets:
                faults.append(f"{label}: no sheet named {row['图集']}")
            if not isinstance(row.get("帧"), int) or row["帧"] < 0:
                faults.append(f"{label}: frame must be a whole number from 0")
            key = (row["图集"], row.get("帧"))
        elif "路径" in row:
            key = ("", row["路径"])
        else:
            faults.append(f"{label}: a row names a sheet and frame, or a path")
            continue
        if key in seen:
            faults.append(f"{label}: listed twice")
        seen.add(key)
        if not drawn_here(row):
            continue
        made = row["制法"]
        if "图标" not in row:
            faults.append(f"{label}: a picture made by {made} names its glyph")
        elif sets[made].glyph(row["图标"]) is None:
            faults.append(f"{label}: no glyph named {row['图标']} in {sets[made].info.get('name', made)}")
        elif made == "图标" and authors.missing(row["图标"], sets[made]):
            faults.append(f"{label}: {authors.missing(row['图标'], sets[made])}")
        if "图集" in row and sheets.get(row["图集"], {}).get("制法", "图标") != "图标":
            faults.append(f"{label}: its sheet {row['图集']} is not drawn from glyphs")
        if made == "图标" and "外观" in row and row["外观"] not in sheets:
            faults.append(f"{label}: takes the look of {row['外观']}, no such sheet")
    return faults


def style_for(sheet_def, row):
    style = dict(DEFAULT_STYLE)
    style.update({k: v for k, v in sheet_def.items() if k in DEFAULT_STYLE})
    by_kind = sheet_def.get("按类型", {})
    if "类型" in row and str(row["类型"]) in by_kind:
        style.update(by_kind[str(row["类型"])])
    if "图色" in row:
        style["图色"] = row["图色"]
    if "比例" in row:
        style["比例"] = row["比例"]
    return style


def fmt(v):
    return f"{v:.2f}".rstrip("0").rstrip(".")


def glyph_svg(x, y, w, h, glyph, colour=None):
    body, gw, gh = glyph
    style = f' style="color:{colour}"' if colour else ""
    return (f'<svg x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}" viewBox="0 0 {gw} {gh}"{style}>'
            f"{body}</svg>")


def outlined_glyph(x, y, w, h, glyph, colour, outline):
    """A glyph with a dark outline under it, so it reads over any ground: the glyph drawn
    in the outline's colour a little to each side, then itself on top."""
    d = max(1.0, min(w, h) / 40)
    under = "".join(glyph_svg(x + dx, y + dy, w, h, glyph, outline)
                    for dx, dy in ((-d, 0), (d, 0), (0, -d), (0, d), (d, d)))
    return f'<g opacity="0.75">{under}</g>' + glyph_svg(x, y, w, h, glyph, colour)


def pin_path(x, y, w, h, rim):
    """A map pin in the box: a round head and a point at the bottom middle."""
    r = min(w, h * 0.78) / 2 - rim
    cx, cy = x + w / 2, y + rim + r
    tip = y + h - rim
    # Where the two sides leave the circle towards the point.
    dy = tip - cy
    a = math.asin(min(1.0, r / dy)) if dy > r else math.pi / 2
    sx, sy = r * math.cos(a), r * math.sin(a)
    return (f"M{fmt(cx)} {fmt(tip)} L{fmt(cx - sx)} {fmt(cy + sy)} "
            f"A{fmt(r)} {fmt(r)} 0 1 1 {fmt(cx + sx)} {fmt(cy + sy)} Z"), cx, cy, r


def tile_svg(x, y, w, h, glyph, style, shape="圆角"):
    """One tile at (x, y) in the sheet's shape: its backdrop and rim, and the glyph."""
    if shape == "无底":
        # The glyph alone at its share of the frame (small things strewn on the ground are
        # drawn smaller than what stands in the way), centred.
        k = style.get("比例", 0.88)
        gw, gh = w * k, h * k
        return outlined_glyph(x + (w - gw) / 2, y + (h - gh) / 2, gw, gh, glyph, style["图色"], "#15120e")
    if shape == "满格":
        # Ground: the glyph's colour is the ground's; the glyph lies faint on it, four times
        # at a quarter of the tile, so neighbouring tiles join into one ground.
        base = style["图色"]
        faint = "".join(glyph_svg(x + w * (0.03 + 0.5 * i), y + h * (0.03 + 0.5 * j), w * 0.44, h * 0.44, glyph,
                                  "#10140c") for i in (0, 1) for j in (0, 1))
        return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{base}"/><g opacity="0.1">{faint}</g>'
    rim = max(1.0, min(w, h) / 48)
    if shape == "图钉":
        rim = max(2.0, min(w, h) / 18)
        d, cx, cy, r = pin_path(x, y, w, h, rim)
        g = r * 1.45
        shadow = f'<path d="{d}" fill="#000" opacity="0.35" transform="translate({fmt(rim * 0.6)} {fmt(rim * 0.6)})"/>'
        return (shadow + f'<path d="{d}" fill="{style["底色"]}" stroke="{style["边色"]}" stroke-width="{fmt(rim)}" '
                f'stroke-linejoin="round"/>' + glyph_svg(cx - g / 2, cy - g / 2, g, g, glyph, style["图色"]))
    r = round(min(w, h) * 0.14, 2)
    gx, gy = x + w * MARGIN, y + h * MARGIN
    gw, gh = w * (1 - 2 * MARGIN), h * (1 - 2 * MARGIN)
    return (
        f'<rect x="{x + rim / 2}" y="{y + rim / 2}" width="{w - rim}" height="{h - rim}" rx="{r}" '
        f'fill="{style["底色"]}" stroke="{style["边色"]}" stroke-width="{rim}"/>'
        + glyph_svg(gx, gy, gw, gh, glyph, style["图色"])
    )


def look_of(row, sheets):
    """The sheet whose size and look a row's picture takes: its own, or the one it names."""
    return sheets[row["图集"]] if "图集" in row else sheets.get(row.get("外观"), {})


def picture_size(row, sheets):
    if row["制法"] == "表情":
        return row.get("宽", 40), row.get("高", 40)
    sheet_def = look_of(row, sheets)
    return row.get("宽", sheet_def.get("帧宽", 128)), row.get("高", sheet_def.get("帧高", 128))


def picture_svg(x, y, row, sets, sheets):
    """The picture of one row at (x, y), and its size."""
    w, h = picture_size(row, sheets)
    if row["制法"] == "表情":
        return glyph_svg(x, y, w, h, sets["表情"].glyph(row["图标"])), w, h
    sheet_def = look_of(row, sheets)
    return tile_svg(x, y, w, h, sets["图标"].glyph(row["图标"]), style_for(sheet_def, row),
                    sheet_def.get("外形", "圆角")), w, h


def render(svg_text, png_path, work):
    svg_path = os.path.join(work, "sheet.svg")
    with open(svg_path, "w", encoding="utf-8") as f:
        f.write(svg_text)
    rasterise(svg_path, png_path)


def rasterise(svg_path, png_path):
    """An SVG file to PNG, with rsvg-convert's own words when it fails."""
    try:
        subprocess.run(["rsvg-convert", "-f", "png", "-o", png_path, svg_path], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    except FileNotFoundError:
        raise ManifestError("rsvg-convert is missing: tools/setup.sh installs librsvg2-bin")
    except subprocess.CalledProcessError as e:
        raise ManifestError(f"rsvg-convert failed: {e.stderr.decode(errors='replace').strip()}")


def svg_doc(w, h, parts, xlink=False):
    ns = ' xmlns:xlink="http://www.w3.org/1999/xlink"' if xlink else ""
    return f'<svg xmlns="http://www.w3.org/2000/svg"{ns} width="{w}" height="{h}">' + "".join(parts) + "</svg>"


def sheet_layout(count):
    columns = max(1, math.ceil(math.sqrt(count)))
    return columns, max(1, math.ceil(count / columns))


def sheet_rows(manifest, name):
    return sorted((r for r in manifest["图片"] if r.get("图集") == name and drawn_here(r)), key=lambda r: r["帧"])


def build_sheet(name, sheet_def, rows, sets, sheets, work):
    fw, fh = sheet_def["帧宽"], sheet_def["帧高"]
    columns, lines = sheet_layout(len(rows))
    parts = []
    for i, row in enumerate(rows):
        parts.append(picture_svg((i % columns) * fw, (i // columns) * fh, row, sets, sheets)[0])
    file = sheet_def.get("文件", f"gfx/{name}.png")
    out = os.path.join(work, file)
    os.makedirs(os.path.dirname(out), exist_ok=True)
    render(svg_doc(columns * fw, lines * fh, parts), out, work)
    return file, {"path": file, "frame_w": fw, "frame_h": fh, "columns": columns,
                  "frames": [r["帧"] for r in rows]}


def build_picture(row, sets, sheets, work):
    svg, w, h = picture_svg(0, 0, row, sets, sheets)
    out = os.path.join(work, row["路径"])
    os.makedirs(os.path.dirname(out), exist_ok=True)
    render(svg_doc(w, h, [svg]), out, work)
    return row["路径"]


# The licence of the emoji set, whose package carries only its name: the MIT licence as
# its authors publish it, with their name from the package's info.
MIT_TEXT = """MIT License

Copyright (c) {holder}

Permission is hereby granted, free of charge, to any person obtaining a copy
of this software and associated documentation files (the "Software"), to deal
in the Software without restriction, including without limitation the rights
to use, copy, modify, merge, publish, distribute, sublicense, and/or sell
copies of the Software, and to permit persons to whom the Software is
furnished to do so, subject to the following conditions:

The above copyright notice and this permission notice shall be included in all
copies or substantial portions of the Software.

THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM,
OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE
SOFTWARE."""


def source_lines(c, package):
    info = c.info
    lic, author = info.get("license", {}), info.get("author", {})
    return [
        f'From the collection "{info.get("name", "")}" ({info.get("prefix", "")}, {info.get("total", "?")} icons; '
        f"npm package {package} {c.version}).",
        f'Authors: {author.get("name", "")}{" — " + author["url"] if author.get("url") else ""}.',
        f'Licence: {lic.get("title", "")} ({lic.get("spdx", "")}){" — " + lic["url"] if lic.get("url") else ""}.',
    ]


def icon_source_lines(c, authors):
    """The game-icons collection's source, its authors and its licence, each author as the
    collection's licence asks ("Icons made by {author}")."""
    info = c.info
    lic, author = info.get("license", {}), info.get("author", {})
    cc0 = sorted({a for a, l in authors.rows.values() if l == "CC0"})
    return [
        f'From the collection "{info.get("name", "")}" ({info.get("prefix", "")}, {info.get("total", "?")} icons; '
        f"npm package @iconify-json/game-icons {c.version}"
        f'{", " + author["url"] if author.get("url") else ""}).',
        "Authors: each icon's author is named beside it, as the collection's license.txt names its contributors "
        f'(the npm package credits them together as "{author.get("name", "")}"); the table of authors is '
        "tools/art/icon_authors.tsv, made from the collection's repository by the contributor folder that "
        "holds each icon.",
        f'Licence: {lic.get("title", "")} ({lic.get("spdx", "")}){" — " + lic["url"] if lic.get("url") else ""}, '
        f'which asks for "Icons made by {{author}}"'
        + (f"; {' and '.join(cc0)} gave their icons as CC0 (public domain)." if cc0 else "."),
    ]


def by_author(names, icons, authors):
    """(author, licence) -> how many of the named icons each drew."""
    return collections.Counter(authors.of(n, icons) for n in {icons.resolve(n) for n in names})


def author_lines(counts):
    """One line per author: the icons made by them, how many and under which licence."""
    rows = sorted(counts.items(), key=lambda kv: (-kv[1], kv[0][0]))
    return [f"- Icons made by {a}: {n} icon{'s' if n != 1 else ''}, {l}" for (a, l), n in rows]


def with_author(name, icons, authors):
    return f"{name}, by {authors.of(name, icons)[0]}"


def credits_text(manifest, sets, authors, scene_glyphs=()):
    """The credits part of these pictures. scene_glyphs are the event pictures' glyphs, which the
    list of every author whose icons the game shows counts too."""
    sheets = manifest.get("图集", {})
    icons = sets["图标"]
    drawn = [r for r in manifest["图片"] if r.get("制法") == "图标" and drawn_here(r) and
             ("路径" in r or r.get("图集") in sheets)]
    shown = [r["图标"] for r in drawn] + list(scene_glyphs)
    where = " (the event pictures' glyphs included)" if scene_glyphs else ""
    lines = [
        "## Pictures drawn from icons and emoji",
        "",
        "Generated from the asset manifest (data/asset_manifest.json) with the pictures it credits.",
        "",
        "### The game-icons collection",
        "",
        *icon_source_lines(icons, authors),
        "",
        f"Every author whose icons the game shows{where}, with how many and the licence of each:",
        "",
        *author_lines(by_author(shown, icons, authors)),
        "",
        "What was changed: each glyph was coloured (one colour per sheet; status icons and battle cards in the "
        "colours of their kind; a few rows in a colour of their own), scaled from its 512 × 512 box to the frame "
        f"size below, and set on a tile: a dark tile with rounded corners and a rim and a margin of "
        f"{round(MARGIN * 100)} % on each side, a map pin with a light rim, a ground colour under a faint "
        "glyph, or no tile and a dark outline; then rasterised to PNG, the frames of a sheet packed into one "
        "picture. No icon's shape was altered.",
        "",
    ]
    for name, sheet_def in sheets.items():
        rows = [r for r in sheet_rows(manifest, name) if r["制法"] == "图标"]
        if not rows:
            continue
        lines += [f'#### {sheet_def.get("说明", name)} (sheet {name}, {sheet_def["帧宽"]} × {sheet_def["帧高"]})', ""]
        lines += [f'- frame {r["帧"]}: {r["图标"]} — {r.get("说明", "")}, by {authors.of(r["图标"], icons)[0]}'
                  for r in rows]
        lines.append("")
    singles = [r for r in manifest["图片"] if "路径" in r and r.get("制法") == "图标"]
    if singles:
        lines += ["#### Single pictures", ""]
        lines += [f'- {r["路径"]}: {r["图标"]} — {r.get("说明", "")}, by {authors.of(r["图标"], icons)[0]}'
                  for r in singles]
        lines.append("")
    emoji = [r for r in manifest["图片"] if r.get("制法") == "表情"]
    if emoji:
        holder = sets["表情"].info.get("author", {}).get("name", "")
        lines += ["### The Fluent Emoji Flat set", "", *source_lines(sets["表情"], "@iconify-json/fluent-emoji-flat"), "",
                  "What was changed: each emoji was scaled from its 32 × 32 box and rasterised to PNG as it is.", ""]
        lines += [f'- {r["路径"]}: {r["图标"]} — {r.get("说明", "")}' for r in emoji]
        lines += ["", "The licence of the set:", "", "```", MIT_TEXT.format(holder=holder), "```", ""]
    return "\n".join(lines)


class Built:
    """The pictures a build wrote, as the overview shows them: each frame of a sheet or single
    picture is a window onto its file, which the overview's SVG reads once."""

    def __init__(self, sheets, defs):
        self.sheets, self.defs = sheets, defs  # the manifest's sheets, and gfx/sheets.json
        self.cells = {name: {f: i for i, f in enumerate(d["frames"])} for name, d in defs.items()}
        self.files = {}  # path -> (id, width, height)

    def _file(self, path, w, h):
        if path not in self.files:
            self.files[path] = (f"p{len(self.files)}", w, h)
        return self.files[path][0]

    def frame(self, row):
        """(where in its file, its file's id) of a built row's picture, or None."""
        if "图集" not in row:
            w, h = picture_size(row, self.sheets)
            return (0, 0, w, h), self._file(row["路径"], w, h)
        d, i = self.defs.get(row["图集"]), self.cells.get(row["图集"], {}).get(row["帧"])
        if i is None:
            return None
        fw, fh, columns = d["frame_w"], d["frame_h"], d["columns"]
        lines = math.ceil(len(d["frames"]) / columns)
        return ((i % columns) * fw, (i // columns) * fh, fw, fh), self._file(d["path"], columns * fw, lines * fh)

    def svg(self, x, y, w, h, where):
        (sx, sy, sw, sh), ref = where
        return (f'<g transform="translate({fmt(x)} {fmt(y)}) scale({fmt(w / sw)} {fmt(h / sh)})">'
                f'<svg width="{sw}" height="{sh}" viewBox="{sx} {sy} {sw} {sh}"><use xlink:href="#{ref}"/></svg></g>')

    def defs_svg(self):
        return "<defs>" + "".join(
            f'<image id="{ref}" width="{w}" height="{h}" xlink:href={quoteattr(urllib.parse.quote(path))}/>'
            for path, (ref, w, h) in self.files.items()) + "</defs>"


def overview(manifest, built_dir, out_dir):
    """One picture per sheet (and one for the single pictures), from the built pictures:
    every frame with its number and caption under it, and a row at the size the screens
    show them."""
    os.makedirs(out_dir, exist_ok=True)
    sheets = manifest.get("图集", {})
    groups = [(name, sheet_rows(manifest, name)) for name in sheets]
    singles = sorted((r for r in manifest["图片"] if "路径" in r and drawn_here(r)), key=lambda r: r["路径"])
    groups.append(("单张", singles))
    defs = load_json(os.path.join(built_dir, "gfx", "sheets.json"))
    written = []
    for name, rows in groups:
        built = Built(sheets, defs)
        shown = [(r, built.frame(r)) for r in rows]
        shown = [(r, where) for r, where in shown if where]
        if not shown:
            continue
        sizes = [where[0][2:] for _, where in shown]
        fw, fh = max(w for w, _ in sizes), max(h for _, h in sizes)
        cw, ch = max(fw, 96) + 8, fh + 34
        columns = 16 if len(shown) > 40 else 8
        lines = math.ceil(len(shown) / columns)
        # Under the grid, every frame again at half its drawn size: the size the screens show
        # the twice-drawn frames at.
        small = [(max(1, w // 2), max(1, h // 2)) for w, h in sizes]
        sw = max(w for w, _ in small) + 6
        srow = max(h for _, h in small) + 6
        per_line = max(1, (columns * cw) // sw)
        slines = math.ceil(len(shown) / per_line)
        height = lines * ch + 10 + slines * srow
        parts = ['<rect width="100%" height="100%" fill="#101114"/>']
        for i, ((row, where), (w, h)) in enumerate(zip(shown, sizes)):
            x, y = (i % columns) * cw, (i // columns) * ch
            parts.append(built.svg(x + (cw - w) / 2, y + 2 + (fh - h) / 2, w, h, where))
            label = f'{row["帧"]} {row.get("说明", "")}' if "帧" in row else row.get("说明", "")
            parts.append(f'<text x="{x + cw / 2}" y="{y + fh + 18}" font-size="13" fill="#d8d8d8" '
                         f'text-anchor="middle" font-family="WenQuanYi Micro Hei, sans-serif">{escape(label)}</text>')
        top = lines * ch + 10
        for i, ((_, where), (w, h)) in enumerate(zip(shown, small)):
            parts.append(built.svg((i % per_line) * sw + 3, top + (i // per_line) * srow + 3, w, h, where))
        path = os.path.join(out_dir, f"overview_{name.replace('/', '_')}.png")
        # Beside the built pictures: rsvg-convert reads only files in its SVG's folder or under it.
        fd, svg_path = tempfile.mkstemp(dir=built_dir, prefix=".overview-", suffix=".svg")
        try:
            with os.fdopen(fd, "w", encoding="utf-8") as f:
                f.write(svg_doc(columns * cw, height, [built.defs_svg()] + parts, xlink=True))
            rasterise(svg_path, path)
        finally:
            os.remove(svg_path)
        written.append(path)
    return written


def main(argv=None):
    ap = argparse.ArgumentParser()
    ap.add_argument("--manifest", required=True)
    ap.add_argument("--package", help="the folder of @iconify-json/game-icons")
    ap.add_argument("--emoji", help="the folder of @iconify-json/fluent-emoji-flat")
    ap.add_argument("--out", required=True, help="the built data folder")
    ap.add_argument("--authors", default=AUTHORS, help="the table of icon authors")
    ap.add_argument("--scenes", help="the event pictures' choices, whose glyphs the list of authors counts")
    ap.add_argument("--overview", help="draw nothing; write one overview picture per sheet here from the built ones")
    args = ap.parse_args(argv)
    if not args.overview and not (args.package and args.emoji):
        ap.error("drawing needs --package and --emoji")
    try:
        manifest = load_json(args.manifest)
        if args.overview:
            for p in overview(manifest, args.out, args.overview):
                print(p)
            return 0
        sets = {"图标": Collection(args.package), "表情": Collection(args.emoji)}
        authors = Authors(args.authors)
        faults = check_rows(manifest, sets, authors)
        scene_glyphs = []
        if args.scenes:
            import event_scenes  # noqa: PLC0415 (it imports this module)
            scenes, _ = event_scenes.read_choices(args.scenes)
            scene_glyphs = [g["name"] for s in scenes.values() for g in s["glyphs"]]
            faults += [f"{args.scenes}: {authors.missing(n, sets['图标'])}" for n in sorted(set(scene_glyphs))
                       if sets["图标"].glyph(n) is not None and authors.missing(n, sets["图标"])]
        if faults:
            raise ManifestError("\n".join(faults))
        sheets = manifest.get("图集", {})
        out = pathlib.Path(args.out)
        out.mkdir(parents=True, exist_ok=True)
        with tempfile.TemporaryDirectory(dir=out, prefix=".icons-") as work:
            written, defs = [], {}
            for name, sheet_def in sheets.items():
                rows = sheet_rows(manifest, name)
                if rows:
                    file, defs[name] = build_sheet(name, sheet_def, rows, sets, sheets, work)
                    written.append(file)
                    for alias in sheet_def.get("别名", []):
                        defs[alias] = defs[name]
            for row in manifest["图片"]:
                if "路径" in row and drawn_here(row):
                    written.append(build_picture(row, sets, sheets, work))
            os.makedirs(os.path.join(work, "credits"), exist_ok=True)
            with open(os.path.join(work, "credits", "icons.md"), "w", encoding="utf-8") as f:
                f.write(credits_text(manifest, sets, authors, scene_glyphs))
            written.append("credits/icons.md")
            os.makedirs(os.path.join(work, "gfx"), exist_ok=True)
            with open(os.path.join(work, "gfx", "sheets.json"), "w", encoding="utf-8") as f:
                json.dump(defs, f, ensure_ascii=False, sort_keys=True)
            written.append("gfx/sheets.json")  # last: the game reads the sheets through it
            for rel in written:
                (out / rel).parent.mkdir(parents=True, exist_ok=True)
                os.replace(os.path.join(work, rel), out / rel)
    except (ManifestError, OSError, KeyError, ValueError) as e:
        print(f"icon_sheets: {args.manifest}: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
