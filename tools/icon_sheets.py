#!/usr/bin/env python3
"""Rasterises the game's pictures at build time: reads the asset manifest
(data/asset_manifest.json), takes each row's icon from the game-icons collection
(the npm package in tools/art/), draws it as a light glyph on a dark tile, packs
the frames of each sheet into one PNG and writes, into the built data folder:
  gfx/<sheet>.png    the sheets (only the frames some row fills; the rest stay
                     placeholders in the game)
  gfx/sheets.json    the sheet definitions: frame size, columns and the frame
                     number held by each cell
  <path>             each path row with an icon, as a picture of its own
  CREDITS.md         the collection, its authors and licence, every icon used
                     and what was changed
Everything is written to a temporary folder first and moved into place at the
end, sheets.json last, so a failed run leaves the old pictures or none.

Usage: icon_sheets.py --manifest M --package DIR --out DIR [--overview DIR]
  --overview DIR also writes one picture per sheet with each frame's number and
  caption under it, for looking the art over (not part of the build).
Needs rsvg-convert (Debian's librsvg2-bin); Python's standard library only.
"""
import argparse
import json
import math
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
from xml.sax.saxutils import escape, quoteattr

# The look of every tile: a dark rounded tile with a faint rim, the glyph in a
# light colour inside a margin. A sheet may set its own colours in the manifest.
DEFAULT_STYLE = {"底色": "#23262d", "边色": "#3a3f4a", "图色": "#ece4d0"}
MARGIN = 0.13  # share of the tile left free around the glyph on each side


class ManifestError(Exception):
    pass


def load_json(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def icon_body(icons, name):
    """The SVG body of an icon (following an alias), or None."""
    table = icons["icons"]
    seen = 0
    while name not in table and name in icons.get("aliases", {}) and seen < 8:
        name = icons["aliases"][name]["parent"]
        seen += 1
    row = table.get(name)
    return row["body"] if row else None


def row_label(row):
    where = f'{row["图集"]} 帧 {row["帧"]}' if "图集" in row else row.get("路径", "?")
    return f'{where} ({row.get("说明", "")})'


def check_rows(manifest, icons):
    """Every fault of the manifest the rasteriser would trip on, naming the row."""
    faults = []
    sheets = dict(manifest.get("图集", {}))
    sheets.update(manifest.get("待画图集", {}))  # sheets with no art yet: caption-only rows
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
        if "图标" in row and icon_body(icons, row["图标"]) is None:
            faults.append(f"{label}: no icon named {row['图标']} in the collection")
    return faults


def style_for(sheet_def, row):
    style = dict(DEFAULT_STYLE)
    style.update({k: v for k, v in sheet_def.items() if k in DEFAULT_STYLE})
    by_kind = sheet_def.get("按类型", {})
    if "类型" in row and str(row["类型"]) in by_kind:
        style.update(by_kind[str(row["类型"])])
    if "图色" in row:
        style["图色"] = row["图色"]
    return style


def tile_svg(x, y, w, h, body, style):
    """One tile at (x, y): the backdrop, its rim and the glyph."""
    r = round(min(w, h) * 0.14, 2)
    rim = max(1.0, min(w, h) / 48)
    gx, gy = x + w * MARGIN, y + h * MARGIN
    gw, gh = w * (1 - 2 * MARGIN), h * (1 - 2 * MARGIN)
    return (
        f'<rect x="{x + rim / 2}" y="{y + rim / 2}" width="{w - rim}" height="{h - rim}" rx="{r}" '
        f'fill="{style["底色"]}" stroke="{style["边色"]}" stroke-width="{rim}"/>'
        f'<svg x="{gx}" y="{gy}" width="{gw}" height="{gh}" viewBox="0 0 512 512" '
        f'style="color:{style["图色"]}">{body}</svg>'
    )


def render(svg_text, png_path, work):
    svg_path = os.path.join(work, "sheet.svg")
    with open(svg_path, "w", encoding="utf-8") as f:
        f.write(svg_text)
    try:
        subprocess.run(["rsvg-convert", "-f", "png", "-o", png_path, svg_path], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    except FileNotFoundError:
        raise ManifestError("rsvg-convert is missing: tools/setup.sh installs librsvg2-bin")
    except subprocess.CalledProcessError as e:
        raise ManifestError(f"rsvg-convert failed: {e.stderr.decode(errors='replace').strip()}")


def sheet_layout(count):
    columns = max(1, math.ceil(math.sqrt(count)))
    return columns, max(1, math.ceil(count / columns))


def build_sheet(name, sheet_def, rows, icons, work):
    fw, fh = sheet_def["帧宽"], sheet_def["帧高"]
    rows = sorted(rows, key=lambda r: r["帧"])
    columns, lines = sheet_layout(len(rows))
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{columns * fw}" height="{lines * fh}">']
    for i, row in enumerate(rows):
        x, y = (i % columns) * fw, (i // columns) * fh
        parts.append(tile_svg(x, y, fw, fh, icon_body(icons, row["图标"]), style_for(sheet_def, row)))
    parts.append("</svg>")
    file = sheet_def.get("文件", f"gfx/{name}.png")
    out = os.path.join(work, file)
    os.makedirs(os.path.dirname(out), exist_ok=True)
    render("".join(parts), out, work)
    return file, {"path": file, "frame_w": fw, "frame_h": fh, "columns": columns,
                  "frames": [r["帧"] for r in rows]}


def build_picture(row, icons, work):
    w, h = row.get("宽", 128), row.get("高", 128)
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}">'
           + tile_svg(0, 0, w, h, icon_body(icons, row["图标"]), style_for({}, row)) + "</svg>")
    out = os.path.join(work, row["路径"])
    os.makedirs(os.path.dirname(out), exist_ok=True)
    render(svg, out, work)
    return row["路径"]


def credits_text(manifest, info, package_version):
    lic = info.get("license", {})
    author = info.get("author", {})
    lines = [
        "# Picture credits",
        "",
        "Generated from the asset manifest (data/asset_manifest.json) with the pictures it credits.",
        "",
        f'The icons are from the collection "{info.get("name", "")}" ({info.get("prefix", "")}, '
        f"{info.get('total', '?')} icons; npm package @iconify-json/game-icons {package_version}).",
        f'Authors: {author.get("name", "")}{" — " + author["url"] if author.get("url") else ""}.',
        f'Licence: {lic.get("title", "")} ({lic.get("spdx", "")}){" — " + lic["url"] if lic.get("url") else ""}.',
        "",
        "What was changed: each glyph was coloured light (one colour per sheet; status icons in the colours "
        "of their kind, positive, ordinary or negative; a few rows in a colour of their own), scaled from its "
        f"512 × 512 box to the frame size below with a margin of {round(MARGIN * 100)} % on each side, set on a "
        "dark tile with rounded corners and a rim, and rasterised to PNG; the frames of a sheet are packed "
        "into one picture. No icon's shape was altered.",
        "",
    ]
    sheets = manifest.get("图集", {})
    for name, sheet_def in sheets.items():
        rows = sorted((r for r in manifest["图片"] if r.get("图集") == name and "图标" in r), key=lambda r: r["帧"])
        if not rows:
            continue
        lines += [f'## {sheet_def.get("说明", name)} (sheet {name}, {sheet_def["帧宽"]} × {sheet_def["帧高"]})', ""]
        lines += [f'- frame {r["帧"]}: {r["图标"]} — {r.get("说明", "")}' for r in rows]
        lines.append("")
    singles = [r for r in manifest["图片"] if "路径" in r and "图标" in r]
    if singles:
        lines += ["## Single pictures", ""]
        lines += [f'- {r["路径"]}: {r["图标"]} — {r.get("说明", "")}' for r in singles]
        lines.append("")
    return "\n".join(lines)


def overview(manifest, icons, out_dir, work):
    """One picture per sheet: every frame with its number and caption under it."""
    os.makedirs(out_dir, exist_ok=True)
    written = []
    for name, sheet_def in manifest.get("图集", {}).items():
        rows = sorted((r for r in manifest["图片"] if r.get("图集") == name and "图标" in r), key=lambda r: r["帧"])
        if not rows:
            continue
        fw, fh = sheet_def["帧宽"], sheet_def["帧高"]
        cw, ch = max(fw, 96) + 8, fh + 34
        columns = 16 if len(rows) > 40 else 8
        lines = math.ceil(len(rows) / columns)
        parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{columns * cw}" height="{lines * ch}">',
                 f'<rect width="100%" height="100%" fill="#101114"/>']
        for i, row in enumerate(rows):
            x, y = (i % columns) * cw, (i // columns) * ch
            parts.append(tile_svg(x + (cw - fw) / 2, y + 2, fw, fh, icon_body(icons, row["图标"]),
                                  style_for(sheet_def, row)))
            caption = escape(f'{row["帧"]} {row.get("说明", "")}')
            parts.append(f'<text x="{x + cw / 2}" y="{y + fh + 18}" font-size="13" fill="#d8d8d8" '
                         f'text-anchor="middle" font-family="WenQuanYi Micro Hei, sans-serif">{caption}</text>')
        parts.append("</svg>")
        path = os.path.join(out_dir, f"overview_{name}.png")
        render("".join(parts), path, work)
        written.append(path)
    return written


def main(argv=None):
    ap = argparse.ArgumentParser()
    ap.add_argument("--manifest", required=True)
    ap.add_argument("--package", required=True, help="the folder of @iconify-json/game-icons")
    ap.add_argument("--out", required=True, help="the built data folder")
    ap.add_argument("--overview", help="also write one overview picture per sheet here")
    args = ap.parse_args(argv)
    try:
        manifest = load_json(args.manifest)
        icons = load_json(os.path.join(args.package, "icons.json"))
        info = load_json(os.path.join(args.package, "info.json"))
        version = load_json(os.path.join(args.package, "package.json")).get("version", "?")
        faults = check_rows(manifest, icons)
        if faults:
            raise ManifestError("\n".join(faults))
        out = pathlib.Path(args.out)
        out.mkdir(parents=True, exist_ok=True)
        with tempfile.TemporaryDirectory(dir=out, prefix=".icons-") as work:
            written, defs = [], {}
            for name, sheet_def in manifest.get("图集", {}).items():
                rows = [r for r in manifest["图片"] if r.get("图集") == name and "图标" in r]
                if rows:
                    file, defs[name] = build_sheet(name, sheet_def, rows, icons, work)
                    written.append(file)
                    for alias in sheet_def.get("别名", []):
                        defs[alias] = defs[name]
            for row in manifest["图片"]:
                if "路径" in row and "图标" in row:
                    written.append(build_picture(row, icons, work))
            with open(os.path.join(work, "CREDITS.md"), "w", encoding="utf-8") as f:
                f.write(credits_text(manifest, info, version))
            written.append("CREDITS.md")
            os.makedirs(os.path.join(work, "gfx"), exist_ok=True)
            with open(os.path.join(work, "gfx", "sheets.json"), "w", encoding="utf-8") as f:
                json.dump(defs, f, ensure_ascii=False, sort_keys=True)
            written.append("gfx/sheets.json")  # last: the game reads the sheets through it
            for rel in written:
                (out / rel).parent.mkdir(parents=True, exist_ok=True)
                os.replace(os.path.join(work, rel), out / rel)
            if args.overview:
                for p in overview(manifest, icons, args.overview, work):
                    print(p)
    except (ManifestError, OSError, KeyError, ValueError) as e:
        print(f"icon_sheets: {args.manifest}: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
