#!/usr/bin/env python3
"""Draws the event pictures (gfx/event_pic/N.jpg) at build time: one small scene per
picture, composed from the choices in tools/art/event_scenes.txt and the glyphs of the
game-icons collection (the npm package in tools/art/):
  a background by kind of place: outdoors a sky by time of day, ridges and ground by
  land (mountains tall, sharp and faceted by the light, snow on the high peaks), with
  extras such as smoke rising and embers over charred ground; indoors a room seen from its door, walls, floor and light by kind of room;
  one to four glyphs standing on the ground, lit from the scene's light, with shadows;
  then grain and a vignette.
Each picture is drawn at twice the box the game shows it in (640 x 300) and stored as
JPEG in the built data folder, with credits/event_pictures.md beside it. Every random
draw is seeded from the picture's number and the encoder settings are fixed, so two
builds give the same bytes.

A choices row is
  N out TIME LAND[+EXTRA...] GLYPH...     a scene outdoors
  N in ROOM[+EXTRA...] GLYPH...           a scene indoors
and a GLYPH is a name of the collection with optional placement:
  name@X   its centre across the picture (0 left, 1 right)
  name:S   its height against the usual one
  name^L   lifted off the ground by L of the picture's height (hung on a wall, in the sky)
  name^    standing on the glyph before it (a bottle on a table)
  name%D   turned by D degrees, anticlockwise (fallen, overturned)
  name~    mirrored
  name#rgb its colour (otherwise the scene's shade)
  name*    it glows (fire, screens, lamps): bright, a halo and no shadow
Usage:
  event_scenes.py --choices F --manifest M --package DIR --out DIR [--authors TSV] [--jobs N]
  event_scenes.py ... --overview DIR     one sheet of every built picture, numbered and
                                         captioned (after a build)
  event_scenes.py --propose OUT --manifest M   a draft of choices from the captions
  event_scenes.py --self-test --package DIR    the refusals on small choices files
Each glyph's author comes from tools/art/icon_authors.tsv (or --authors); a glyph with no row
there stops the build, naming its row, as a glyph the collection lacks does.
Needs rsvg-convert (Debian's librsvg2-bin), python3-pil and python3-numpy.
"""
import argparse
import multiprocessing
import os
import pathlib
import re
import shutil
import sys
import tempfile

import icon_sheets
from icon_sheets import load_json

W, H = 640, 300
JPEG = {"quality": 88, "subsampling": 2, "optimize": True, "progressive": False}
GLYPH_PX = 512          # the size each glyph is rasterised at before it is scaled down
BASE_HEIGHT = 0.62      # a glyph of size 1 is this share of the picture's height
MAX_WIDTH = 0.56        # and never wider than this share of its width

TIMES = ("dawn", "day", "afternoon", "dusk", "night", "overcast", "storm")
LANDS = ("desert", "plains", "forest", "jungle", "wasteland", "hills", "mountain", "snow", "swamp",
         "city", "town", "coast", "farm", "arena", "void")
ROOMS = ("workshop", "forge", "lab", "corridor", "house", "kitchen", "bar", "casino", "cave", "mine",
         "shop", "warehouse", "hospital", "office", "hall", "basement", "tent", "stage", "container")
EXTRAS = {"out": ("road", "rain", "fog", "dust", "gas", "fire", "fence", "ruins", "smoke", "embers"),
          "in": ("window", "dark", "fog", "fire", "ruins", "red")}
# (Outdoors, smoke is black plumes rising into the sky and embers are sparks in the air over
# burnt, charred ground.)
OPT_RE = re.compile(r"@[0-9.]+|:[0-9.]+|\^[0-9.]*|%-?[0-9.]+|~|#[0-9a-fA-F]{6}|\*")
GLYPH_RE = re.compile(rf"^(?P<name>[a-z0-9-]+)(?P<opts>(?:{OPT_RE.pattern})*)$")



class ChoiceError(Exception):
    pass


# ------------------------------------------------------------------ the choices

def parse_glyph(token):
    m = GLYPH_RE.match(token)
    if not m:
        return None
    g = {"name": m["name"], "x": None, "size": None, "lift": 0.0, "on": False, "turn": 0.0, "mirror": False,
         "colour": None, "glow": False}
    for o in OPT_RE.findall(m["opts"]):
        try:
            if o[0] == "@":
                g["x"] = float(o[1:])
            elif o[0] == ":":
                g["size"] = float(o[1:])
            elif o == "^":
                g["on"] = True
            elif o[0] == "^":
                g["lift"] = float(o[1:])
            elif o[0] == "%":
                g["turn"] = float(o[1:])
            elif o == "~":
                g["mirror"] = True
            elif o[0] == "#":
                g["colour"] = o
            elif o == "*":
                g["glow"] = True
        except ValueError:
            return None
    return g


def read_choices(path):
    """number -> scene, with the faults of each row named by file and line."""
    scenes, faults = {}, []
    for n, line in enumerate(pathlib.Path(path).read_text(encoding="utf-8").splitlines(), 1):
        line = re.sub(r"(^|\s)#(\s.*|$)", "", line).strip()  # comments; a glyph's #colour stays
        if not line:
            continue
        where = f"{path}:{n}"
        parts = line.split()
        if not parts[0].isdigit():
            faults.append(f"{where}: a row starts with the picture's number")
            continue
        number = int(parts[0])
        if number in scenes:
            faults.append(f"{where}: picture {number} chosen twice")
            continue
        place = parts[1] if len(parts) > 1 else ""
        if place == "out" and len(parts) >= 4:
            time, land_word, glyph_tokens = parts[2], parts[3], parts[4:]
            land, *extras = land_word.split("+")
            if time not in TIMES:
                faults.append(f"{where}: no time of day {time} (one of {', '.join(TIMES)})")
            if land not in LANDS:
                faults.append(f"{where}: no land {land} (one of {', '.join(LANDS)})")
            scene = {"place": "out", "time": time, "land": land}
        elif place == "in" and len(parts) >= 3:
            room_word, glyph_tokens = parts[2], parts[3:]
            room, *extras = room_word.split("+")
            if room not in ROOMS:
                faults.append(f"{where}: no room {room} (one of {', '.join(ROOMS)})")
            scene = {"place": "in", "room": room}
        else:
            faults.append(f"{where}: a row is N out TIME LAND GLYPH... or N in ROOM GLYPH...")
            continue
        for e in extras:
            if e not in EXTRAS[place]:
                faults.append(f"{where}: no extra {e} for a scene {place} (one of {', '.join(EXTRAS[place])})")
        glyphs = []
        for t in glyph_tokens:
            g = parse_glyph(t)
            if g is None:
                faults.append(f"{where}: {t} is not a glyph with placement")
            else:
                glyphs.append(g)
        if not 1 <= len(glyph_tokens) <= 4:
            faults.append(f"{where}: picture {number} has {len(glyph_tokens)} glyphs (one to four)")
        scene.update({"number": number, "extras": extras, "glyphs": glyphs, "where": where,
                      "tokens": glyph_tokens})
        scenes[number] = scene
    return scenes, faults


def manifest_pictures(manifest):
    """number -> caption for every event picture the manifest lists."""
    out = {}
    for row in manifest.get("图片", []):
        m = re.fullmatch(r"gfx/event_pic/(\d+)\.jpg", row.get("路径", ""))
        if m:
            out[int(m[1])] = row.get("说明", "")
    return out


def check(scenes, faults, pictures, icons, authors):
    faults = list(faults)
    for number, s in sorted(scenes.items()):
        for g in s["glyphs"]:
            if icons.glyph(g["name"]) is None:
                faults.append(f"{s['where']}: picture {number}: no glyph named {g['name']} in the collection")
            elif authors.missing(g["name"], icons):
                faults.append(f"{s['where']}: picture {number}: {authors.missing(g['name'], icons)}")
        if number not in pictures:
            faults.append(f"{s['where']}: picture {number} is not in the asset manifest")
    for number in sorted(set(pictures) - set(scenes)):
        faults.append(f"gfx/event_pic/{number}.jpg ({pictures[number]}): no row in the choices")
    return faults


# ------------------------------------------------------------------ small helpers

def np_():
    import numpy
    return numpy


def hexrgb(h):
    np = np_()
    h = h.lstrip("#")
    return np.array([int(h[i:i + 2], 16) / 255 for i in (0, 2, 4)], dtype=np.float32)


def mix(a, b, t):
    return a + (b - a) * t


def smooth(t):
    return t * t * (3 - 2 * t)


def noise1(rng, n, cells, octaves=3):
    """Smooth value noise of length n, from -1 to 1 roughly."""
    np = np_()
    out = np.zeros(n, dtype=np.float32)
    amp, total = 1.0, 0.0
    for o in range(octaves):
        c = cells * (2 ** o)
        pts = rng.uniform(-1, 1, c + 2).astype(np.float32)
        x = np.linspace(0, c, n, dtype=np.float32)
        i = np.floor(x).astype(int)
        t = smooth(x - i)
        out += amp * (pts[i] * (1 - t) + pts[i + 1] * t)
        total += amp
        amp *= 0.5
    return out / total


def noise2(rng, h, w, cells_y, cells_x, octaves=3):
    """Smooth 2-D value noise, from -1 to 1 roughly."""
    np = np_()
    out = np.zeros((h, w), dtype=np.float32)
    amp, total = 1.0, 0.0
    for o in range(octaves):
        cy, cx = cells_y * (2 ** o), cells_x * (2 ** o)
        g = rng.uniform(-1, 1, (cy + 2, cx + 2)).astype(np.float32)
        ys = np.linspace(0, cy, h, dtype=np.float32)
        xs = np.linspace(0, cx, w, dtype=np.float32)
        yi, xi = np.floor(ys).astype(int), np.floor(xs).astype(int)
        ty, tx = smooth(ys - yi)[:, None], smooth(xs - xi)[None, :]
        a = g[yi][:, xi] * (1 - tx) + g[yi][:, xi + 1] * tx
        b = g[yi + 1][:, xi] * (1 - tx) + g[yi + 1][:, xi + 1] * tx
        out += amp * (a * (1 - ty) + b * ty)
        total += amp
        amp *= 0.5
    return out / total


def blur(a, radius):
    """A float array (H, W) blurred with PIL's Gaussian blur."""
    from PIL import Image, ImageFilter
    np = np_()
    img = Image.fromarray(np.clip(a * 255, 0, 255).astype(np.uint8), "L")
    return np.asarray(img.filter(ImageFilter.GaussianBlur(radius)), dtype=np.float32) / 255


def over(img, colour, alpha):
    """Paints colour over img with per-pixel alpha (H, W)."""
    a = alpha[..., None]
    img *= 1 - a
    img += colour * a


def fill_below(img, profile, colour, soft=0.8, top_light=None):
    """Fills everything under a profile (one y per column) with colour, anti-aliased;
    top_light lightens the first rows under the edge (haze on the crest)."""
    np = np_()
    ys = np.arange(H, dtype=np.float32)[:, None]
    depth = ys - profile[None, :]
    a = np.clip(depth / soft + 0.5, 0, 1)
    col = np.broadcast_to(colour, (H, W, 3)).copy()
    if top_light is not None:
        t = np.clip(1 - depth / 14, 0, 1)[..., None] * 0.35
        col = col * (1 - t) + top_light * t
    a3 = a[..., None]
    img *= 1 - a3
    img += col * a3


# ------------------------------------------------------------------ outdoors

# Sky colours from the top down to the horizon, the light's colour, the shade the glyphs
# take, how bright the land is lit and where the sun or moon stands.
SKIES = {
    "dawn": {"sky": ["#3c5480", "#a2889c", "#f2c6a0"], "light": "#ffd8b0", "lit": 0.78, "ink": "#2a2230",
             "sun": (0.78, 0.60, 22, "#fff0d8"), "shadow": 0.45},
    "day": {"sky": ["#4f82bb", "#8fb4d4", "#dde6e4"], "light": "#fff6e4", "lit": 1.0, "ink": "#2e2a28",
            "sun": (0.8, 0.16, 16, "#fffcf0"), "shadow": 0.55},
    "afternoon": {"sky": ["#6d8fb0", "#c8b890", "#f4d69a"], "light": "#ffe2a8", "lit": 0.92, "ink": "#33261c",
                  "sun": (0.2, 0.34, 20, "#fff2c8"), "shadow": 0.55},
    "dusk": {"sky": ["#262a52", "#a04e5c", "#f4a25c"], "light": "#ffb070", "lit": 0.62, "ink": "#1f1620",
             "sun": (0.7, 0.62, 26, "#ffd890"), "shadow": 0.5},
    "night": {"sky": ["#05081a", "#14203e", "#34507a"], "light": "#a8c4f0", "lit": 0.34, "ink": "#0e121c",
              "sun": (0.22, 0.2, 12, "#e8eefc"), "shadow": 0.45, "stars": True},
    "overcast": {"sky": ["#5e646c", "#8c9294", "#b8bab4"], "light": "#e4e6e4", "lit": 0.74, "ink": "#26282a",
                 "sun": None, "shadow": 0.35},
    "storm": {"sky": ["#1c2026", "#3a4048", "#646a70"], "light": "#c8d0dc", "lit": 0.5, "ink": "#121418",
              "sun": None, "shadow": 0.3},
}

# Lands: the ground far and near, the ridges' colour and the shape of the horizon.
LANDS_LOOK = {
    "desert": {"far": "#d8ae74", "near": "#a4703e", "ridge": "#c48a58", "shape": "dunes"},
    "plains": {"far": "#c8b468", "near": "#7a7436", "ridge": "#8a9868", "shape": "flat"},
    "forest": {"far": "#5c7646", "near": "#2c3a22", "ridge": "#3e5a3a", "shape": "pines"},
    "jungle": {"far": "#4a6a38", "near": "#1e2e18", "ridge": "#3a5a34", "shape": "canopy"},
    "wasteland": {"far": "#b27a58", "near": "#6a4230", "ridge": "#8e5c48", "shape": "mesas"},
    "hills": {"far": "#98a866", "near": "#566636", "ridge": "#6e8456", "shape": "hills"},
    "mountain": {"far": "#8c867a", "near": "#4a463e", "ridge": "#6a6c76", "shape": "peaks"},
    "snow": {"far": "#e6ecf2", "near": "#aebccc", "ridge": "#9cb0c8", "shape": "snowpeaks"},
    "swamp": {"far": "#56603e", "near": "#262c1e", "ridge": "#46523c", "shape": "marsh"},
    "city": {"far": "#8a8680", "near": "#44423f", "ridge": "#6a6e76", "shape": "skyline"},
    "town": {"far": "#ae9a70", "near": "#64553c", "ridge": "#7e7468", "shape": "roofs"},
    "coast": {"far": "#c8b088", "near": "#8a7254", "ridge": "#6a8098", "shape": "sea"},
    "farm": {"far": "#b8a45c", "near": "#6a5a30", "ridge": "#7a8a5a", "shape": "fields"},
    "arena": {"far": "#c8a478", "near": "#8a6844", "ridge": "#7a5a48", "shape": "stands"},
    "void": {"far": "#262436", "near": "#0c0b12", "ridge": "#1a1826", "shape": "none"},
}
HORIZON = 0.66


def draw_sky(img, rng, time, extras, land):
    np = np_()
    sky = SKIES[time]
    stops = [hexrgb(c) for c in sky["sky"]]
    hy = HORIZON * H
    t = np.clip(np.arange(H, dtype=np.float32) / hy, 0, 1)[:, None, None]
    upper = mix(stops[0], stops[1], np.clip(t * 1.8, 0, 1))
    col = np.where(t < 0.55, upper, mix(stops[1], stops[2], np.clip((t - 0.55) / 0.45, 0, 1)))
    img[:] = np.broadcast_to(col, (H, W, 3))
    if land == "void":
        img[:] = np.broadcast_to(mix(hexrgb("#0a0814"), hexrgb("#3e3660"), t), (H, W, 3))
    ys, xs = np.mgrid[0:H, 0:W].astype(np.float32)
    if sky.get("stars"):
        for _ in range(110):
            x, y = rng.uniform(0, W), rng.uniform(0, hy * 0.85)
            r = rng.uniform(0.5, 1.3)
            a = np.clip(1.2 - np.hypot(xs - x, ys - y) / r, 0, 1) * rng.uniform(0.3, 0.9)
            over(img, hexrgb("#f4f4ff"), a)
    sun_x = None
    if sky["sun"] and land != "void":
        sx, sy, r, c = sky["sun"]
        sx = (sx + rng.uniform(-0.08, 0.08)) * W
        sy = sy * hy
        d = np.hypot(xs - sx, ys - sy)
        glow = np.exp(-(d / (r * 5)) ** 2) * 0.45
        over(img, hexrgb(c), glow)
        over(img, hexrgb(c), np.clip(r - d + 0.5, 0, 1))
        sun_x = sx
    # Clouds: soft bands of noise, thicker on grey days.
    amount = {"overcast": 0.5, "storm": 0.75, "night": 0.15, "day": 0.25}.get(time, 0.3)
    n = noise2(rng, H, W, 3, 6, 4)
    cloud = np.clip((n + 0.35 - (1 - amount)) * 2.2, 0, 1) * np.clip(1 - ys / hy, 0, 1) ** 0.6
    ccol = mix(hexrgb(sky["sky"][1]), hexrgb(sky["light"]), 0.35 if time != "storm" else 0.05)
    over(img, ccol, cloud * 0.55)
    if "fire" in extras:
        glow = np.clip(1 - np.abs(ys - hy) / (hy * 0.7), 0, 1) ** 1.6 * 0.6
        glow *= 0.6 + 0.4 * noise1(rng, W, 4)[None, :]
        over(img, hexrgb("#e2582a"), np.clip(glow, 0, 1))
    return sun_x  # where the sun or moon is drawn, None without one


def profile_for(shape, rng, layer, base):
    """One y per column of a ridge; layer 0 is the farthest."""
    np = np_()
    x = np.arange(W, dtype=np.float32)
    n = noise1(rng, W, 3 + layer * 2, 4)
    if shape in ("flat", "fields"):
        return base + n * (4 + layer * 2)
    if shape == "dunes":
        return base + n * (10 + layer * 6) + np.sin(x / (60 + 30 * layer) + rng.uniform(0, 6)) * 5
    if shape == "hills":
        return base + noise1(rng, W, 2 + layer, 2) * (18 + layer * 6)
    if shape == "mesas":
        p = base + n * 6
        if layer == 0:
            for _ in range(2):
                c, w, h = rng.uniform(0, W), rng.uniform(60, 140), rng.uniform(18, 36)
                p = np.minimum(p, base - h * np.clip((w - np.abs(x - c)) / 14, 0, 1))
        return p
    if shape in ("peaks", "snowpeaks"):
        ridge = np.abs(noise1(rng, W, 4 + layer * 3, 3))
        return base - (36 - layer * 10) * (1 - ridge) + n * 6
    if shape == "pines":
        p = base + n * 8
        step = 7 + layer * 4
        for cx in np.arange(-step, W + step, step):
            cx = cx + rng.uniform(-step / 3, step / 3)
            h = rng.uniform(14, 28) * (1 + layer * 0.5)
            w = h * 0.32
            p = np.minimum(p, base + n * 8 - h * np.clip(1 - np.abs(x - cx) / w, 0, 1))
        return p
    if shape == "canopy":
        p = base + n * 10
        for cx in np.arange(0, W, 22 + layer * 10):
            r = rng.uniform(12, 26) * (1 + layer * 0.4)
            c = cx + rng.uniform(-8, 8)
            dome = np.sqrt(np.clip(r * r - (x - c) ** 2, 0, None))
            p = np.minimum(p, base + 6 - dome)
        return p
    if shape == "skyline":
        p = np.full(W, base, dtype=np.float32)
        cx = -rng.uniform(0, 30)
        while cx < W:
            w = rng.uniform(18, 46) * (1 + layer * 0.5)
            h = rng.uniform(20, 70) * (1.1 - layer * 0.25)
            top = base - h + np.where(rng.uniform() < 0.4, noise1(rng, W, 30, 1) * 6, 0)
            mask = (x >= cx) & (x < cx + w)
            p = np.where(mask, np.minimum(p, top), p)
            cx += w + rng.uniform(0, 10)
        return p
    if shape == "roofs":
        p = base + n * 3
        cx = rng.uniform(-20, 0)
        while cx < W:
            w, h = rng.uniform(28, 52), rng.uniform(12, 26)
            roof = base - h - np.clip(w / 2 - np.abs(x - cx - w / 2), 0, None) * 0.5
            p = np.where((x >= cx) & (x < cx + w), np.minimum(p, roof), p)
            cx += w + rng.uniform(6, 30)
        return p
    if shape == "stands":
        return base - 40 + layer * 22 + n * 1.5
    if shape == "marsh":
        p = base + n * 3
        for _ in range(3 + layer * 2):
            c, h = rng.uniform(0, W), rng.uniform(20, 46)
            p = np.minimum(p, base - h * np.clip(1 - np.abs(x - c) / 2.2, 0, 1))
        return p
    if shape == "sea":
        return np.full(W, base, dtype=np.float32) + (n * 10 if layer == 0 else 0)
    return np.full(W, base + 40, dtype=np.float32)


def draw_outdoors(img, rng, scene):
    np = np_()
    sky = SKIES[scene["time"]]
    look = LANDS_LOOK[scene["land"]]
    extras = scene["extras"]
    land = scene["land"]
    sun_x = draw_sky(img, rng, scene["time"], extras, land)
    hy = HORIZON * H
    lit = sky["lit"]
    tint = mix(np.ones(3, np.float32), hexrgb(sky["light"]), 0.5)
    horizon_col = hexrgb(sky["sky"][2])
    ridge = hexrgb(look["ridge"]) * tint * lit
    if land == "void":
        ys = np.arange(H, dtype=np.float32)[:, None, None]
        floor = np.clip((ys - hy) / (H - hy), 0, 1)
        over(img, hexrgb("#0a0910"), np.broadcast_to(floor[..., 0] > 0, (H, W)).astype(np.float32) *
             np.clip(floor[..., 0] * 3, 0, 1))
        fog = noise2(rng, H, W, 2, 5, 3)
        over(img, hexrgb("#4a4068"), np.clip(fog * 0.5 + 0.2, 0, 1) * 0.35)
        return {"sun_x": W * 0.5, "ink": hexrgb("#0c0a12"), "light": hexrgb("#9a8cd0"), "shadow": 0.2}
    # Ridges from far to near, each hazier the farther it is.
    if look["shape"] in ("peaks", "snowpeaks"):
        draw_mountains(img, rng, hy, ridge, horizon_col, lit, sun_x, look["shape"] == "snowpeaks")
        layers = []
    elif look["shape"] == "stands":
        layers = [(hy, 0.3), (hy, 0.15)]
    elif look["shape"] in ("skyline", "roofs"):
        layers = [(hy - 6, 0.6), (hy + 2, 0.35)]
    else:
        layers = [(hy - 16, 0.5), (hy - 5, 0.3), (hy + 2, 0.14)]
    for i, (base, haze) in enumerate(layers):
        p = profile_for(look["shape"], rng, i, base)
        c = mix(ridge * (0.85 + 0.1 * i), horizon_col, haze)
        if look["shape"] == "stands":
            c = mix(hexrgb("#6a4e3e") * tint * lit, horizon_col, haze)
        fill_below(img, p, c, top_light=horizon_col * 0.9 + 0.1)
        if look["shape"] == "snowpeaks" and i == 0:
            ys = np.arange(H, dtype=np.float32)[:, None]
            cap = (ys < p[None, :] + 14) & (ys >= p[None, :] - 0.5)
            over(img, mix(hexrgb("#f4f8fc") * lit, horizon_col, 0.3), cap.astype(np.float32) * 0.85)
        if look["shape"] == "skyline":
            draw_windows(img, rng, p, base, c, lit, sky)
        if look["shape"] == "stands":
            draw_crowd(img, rng, p, base, i, lit)
    # The ground: far to near, textured.
    ys = np.arange(H, dtype=np.float32)[:, None]
    far, near = hexrgb(look["far"]) * tint * lit, hexrgb(look["near"]) * tint * lit
    far = mix(far, horizon_col, 0.25)
    t = np.clip((ys - hy) / (H - hy), 0, 1) ** 0.8
    ground = mix(far, near, t[..., None])
    tex = noise2(rng, H, W, 12, 24, 3)
    streak = noise2(rng, H, W, 40, 6, 2)
    ground = ground * (1 + (tex * 0.07 + streak * 0.05)[..., None])
    top = profile_for("flat", rng, 3, hy + 6) if look["shape"] not in ("sea",) else np.full(W, hy + 26, np.float32)
    if look["shape"] == "sea":
        sea = mix(hexrgb("#3c6a8c") * tint * lit, horizon_col, 0.35)
        over(img, sea, ((ys >= hy) & (ys < hy + 28)).astype(np.float32) * np.ones((1, W), np.float32))
        shine = np.clip(noise2(rng, H, W, 30, 4, 2) * 2 - 0.6, 0, 1) * ((ys >= hy) & (ys < hy + 28))
        over(img, horizon_col, shine * 0.4)
    a = np.clip(ys - top[None, :] + 0.5, 0, 1)
    img[:] = img * (1 - a[..., None]) + ground * a[..., None]
    if look["shape"] in ("fields",) or land == "farm":
        x = np.arange(W, dtype=np.float32)[None, :]
        vx = W * 0.5
        u = (x - vx) / np.maximum(ys - hy + 4, 1)
        rows = (np.sin(u * 40) > 0.3) & (ys > hy + 8)
        over(img, near * 0.7, rows.astype(np.float32) * 0.35)
    if land in ("plains", "hills", "farm", "jungle", "forest", "swamp"):
        draw_grass(img, rng, hy, near, far, lit)
    if land == "swamp":
        pools = (noise2(rng, H, W, 6, 10, 2) > 0.25) & (ys > hy + 10)
        over(img, mix(horizon_col, hexrgb("#4a5a40"), 0.45), pools.astype(np.float32) * 0.7)
    if land == "wasteland":
        cracks = np.abs(noise2(rng, H, W, 10, 14, 2)) < 0.03
        over(img, near * 0.5, (cracks & (ys > hy + 20)).astype(np.float32) * 0.6)
    if land == "snow":
        sparkle = rng.uniform(0, 1, (H, W)) > 0.997
        over(img, hexrgb("#ffffff"), (sparkle & (ys > hy)).astype(np.float32) * 0.6)
    if "road" in extras:
        draw_road(img, rng, hy, lit, tint, land)
    if "fence" in extras:
        draw_fence(img, rng, hy, mix(hexrgb(sky["ink"]), horizon_col, 0.25))
    if "ruins" in extras:
        draw_rubble(img, rng, hy, near * 0.7)
    if "embers" in extras:
        # Burnt ground: black patches of char and ash over the near ground.
        char = np.clip((noise2(rng, H, W, 8, 14, 3) + 0.1) * 3, 0, 1) * (ys > hy + 6)
        over(img, hexrgb("#0e0c0b"), char * 0.75)
    if "smoke" in extras:
        draw_smoke(img, rng, hy, "fire" in extras)
    if "fog" in extras or "dust" in extras or "gas" in extras:
        n = noise2(rng, H, W, 3, 8, 3)
        fogc = (horizon_col if "fog" in extras else mix(hexrgb("#c8a070"), horizon_col, 0.4) if "dust" in extras
                else mix(hexrgb("#9ab050"), horizon_col, 0.3))
        band = np.exp(-((ys - hy) / 60) ** 2)
        over(img, fogc, np.clip((n * 0.4 + 0.55) * band * 0.75, 0, 0.8))
    if land in ("desert", "wasteland", "arena") and scene["time"] in ("day", "afternoon"):
        haze = np.exp(-((ys - hy) / 18) ** 2) * 0.25
        over(img, horizon_col, np.broadcast_to(haze, (H, W)))
    ink = mix(hexrgb(sky["ink"]), near * 0.4, 0.35)
    if scene["time"] == "night":
        ink = hexrgb(sky["ink"])
    return {"sun_x": sun_x if sun_x is not None else W * 0.5, "ink": ink, "light": hexrgb(sky["light"]),
            "shadow": sky["shadow"], "sun_y": sky["sun"][1] if sky["sun"] else 0.3,
            "rain": "rain" in extras or scene["time"] == "storm", "haze": horizon_col,
            "embers": "embers" in extras}


def mountain_range(rng, base, count, low, high):
    """A range of sharp peaks standing on y = base: (profile, height of the peak each column
    belongs to, that peak's centre). Each peak is a steep triangle with a jagged crest."""
    np = np_()
    x = np.arange(W, dtype=np.float32)
    centres = np.linspace(-W * 0.08, W * 1.08, count) + rng.uniform(-0.4, 0.4, count) * W / count
    heights = rng.uniform(low, high, count)
    heights[rng.integers(0, count)] = high * 1.05  # one peak stands above the rest
    # Each side of a peak has a slope of its own, so no two look alike.
    tall = np.stack([h * np.clip(1 - np.abs(x - c) / (h * np.where(x < c, rng.uniform(0.8, 1.7), rng.uniform(0.8, 1.7))),
                                 0, None) for c, h in zip(centres, heights)])
    which = tall.argmax(axis=0)
    top = tall.max(axis=0)
    # Crests and shoulders broken by rock: noise in proportion to the height above the foot.
    jag = noise1(rng, W, 20, 3) * 8 + noise1(rng, W, 90, 2) * 2.5
    profile = base - top - jag * np.clip(top / 20, 0, 1)
    return profile, heights[which], centres[which]


def draw_mountains(img, rng, hy, ridge, horizon_col, lit, sun_x, snowy):
    """Tall, sharp mountains in three ranges, far to near: the faces towards the light lit,
    those away in shade, gullies down the rock and snow on the high peaks."""
    np = np_()
    ys = np.arange(H, dtype=np.float32)[:, None]
    x = np.arange(W, dtype=np.float32)[None, :]
    light_x = sun_x if sun_x is not None else W * 0.3
    snow = hexrgb("#eef2f6") * (0.55 + 0.45 * lit)
    gullies = noise2(rng, H, W, 5, 48, 2)
    # (foot, peaks, lowest and highest peak, haze, share of a peak under snow)
    ranges = [(hy - 2, 5, 0.26 * H, 0.5 * H, 0.5, 0.34),
              (hy + 4, 7, 0.12 * H, 0.26 * H, 0.3, 0.22 if snowy else 0.0),
              (hy + 7, 10, 0.03 * H, 0.08 * H, 0.12, 0.0)]
    for i, (foot, count, low, high, haze, snow_share) in enumerate(ranges):
        profile, peak_h, centre = mountain_range(rng, foot, count, low, high)
        rock = mix(ridge * (0.78 + 0.12 * i), horizon_col, haze)
        # The face a column lies on: towards the light or away from it.
        towards = np.sign(x[0] - centre) == np.sign(light_x - centre)
        shade = np.where(towards, 1.12, 0.66).astype(np.float32)[None, :]
        depth = np.clip((ys - profile[None, :]) / np.maximum(peak_h[None, :], 1), 0, 1)
        col = rock[None, None, :] * (shade * (1 - 0.25 * depth) * (1 + 0.12 * gullies))[..., None]
        col = mix(col, horizon_col, 0.35 * depth[..., None] * (1 - i * 0.3))  # mist at the feet
        if snow_share:
            line = profile[None, :] + peak_h[None, :] * snow_share * (0.8 + 0.35 * gullies[:1])
            cap = (ys < line).astype(np.float32) * np.clip((peak_h[None, :] - 0.2 * H) / 20, 0, 1)
            snow_col = mix(snow * np.where(towards, 1.0, 0.72)[:, None], horizon_col, haze * 0.6)
            col = col * (1 - cap[..., None]) + snow_col[None, :, :] * cap[..., None]
        a = np.clip(ys - profile[None, :] + 0.5, 0, 1)
        img[:] = img * (1 - a[..., None]) + col * a[..., None]


def draw_smoke(img, rng, hy, lit_below):
    """Two or three plumes of black smoke rising from behind the ground, widening and drifting
    with the wind; a fire under them lights their feet."""
    np = np_()
    ys, xs = np.mgrid[0:H, 0:W].astype(np.float32)
    n = noise2(rng, H, W, 6, 12, 3)
    drift = rng.choice([-1.0, 1.0]) * rng.uniform(0.6, 1.0)
    rise = np.clip((hy + 8 - ys) / (hy + 8), 0, 1)
    for cx in rng.uniform(0.3, 0.72, int(rng.integers(2, 4))) * W:
        centre = cx + drift * rise ** 1.6 * W * 0.3 + n * 26 * rise
        width = 10 + rise * W * 0.16
        a = np.exp(-((xs - centre) / width) ** 2) * (0.55 + 0.45 * np.clip(n + 0.5, 0, 1)) * (1 - rise * 0.45)
        a *= np.clip((hy + 8 - ys) / 12, 0, 1)
        col = hexrgb("#1e1b1a")[None, None, :]
        if lit_below:
            col = mix(col, hexrgb("#b04a1c")[None, None, :], (np.clip(1 - rise * 3, 0, 1) * 0.6)[..., None])
        over(img, np.broadcast_to(col, (H, W, 3)), np.clip(a * 0.9, 0, 0.92))


def draw_embers(img, rng):
    """Sparks of the fire drifting up through the air, each a hot dot with a faint glow."""
    np = np_()
    ys, xs = np.mgrid[0:H, 0:W].astype(np.float32)
    sparks = np.zeros((H, W), np.float32)
    for _ in range(70):
        x, y = rng.uniform(0, W), H * rng.uniform(0.15, 0.95) ** 0.7
        r = rng.uniform(0.6, 1.5)
        sparks = np.maximum(sparks, np.clip(1.3 - np.hypot(xs - x, ys - y) / r, 0, 1) * rng.uniform(0.5, 1))
    glow = blur(sparks, 2.5) * 1.6
    img[:] = 1 - (1 - img) * (1 - hexrgb("#ff7a2a") * np.clip(glow, 0, 1)[..., None])
    over(img, hexrgb("#ffd070"), np.clip(sparks, 0, 1))


def draw_windows(img, rng, profile, base, colour, lit, sky):
    """Broken windows in the city's nearer blocks: dark holes, a few still lit at night."""
    np = np_()
    night = sky.get("stars") or lit < 0.5
    for x in range(4, W - 4, 9):
        top = profile[x]
        if top > base - 14:
            continue
        for y in np.arange(top + 6, base - 4, 10):
            if rng.uniform() < 0.45:
                continue
            c = hexrgb("#f0c878") if night and rng.uniform() < 0.12 else colour * 0.72
            img[int(y):int(y) + 4, x:x + 3] = c


def draw_crowd(img, rng, profile, base, layer, lit):
    """The stands' rows of heads."""
    np = np_()
    top = int(profile.min())
    for row, y in enumerate(range(top + 5, top + 20, 6)):
        xs = np.arange(rng.uniform(0, 6), W, 5.5)
        for x in xs:
            c = hexrgb(["#8a5040", "#5a4a58", "#b08860", "#4a5a60"][rng.integers(0, 4)]) * lit * 0.8
            yy = int(y + rng.uniform(-1, 1))
            img[yy:yy + 3, int(x):int(x) + 3] = c


def draw_grass(img, rng, hy, near, far, lit):
    """Tufts of grass, smaller and denser towards the horizon."""
    np = np_()
    for _ in range(420):
        y = hy + (H - hy) * rng.uniform(0, 1) ** 1.6
        x = rng.uniform(0, W)
        depth = (y - hy) / (H - hy)
        h = 2 + depth * 9
        c = mix(far, near, depth) * rng.uniform(0.7, 1.1)
        for k in range(3):
            dx = (k - 1) * (1 + depth * 1.5)
            x0, x1 = int(x + dx), int(x + dx * 1.6)
            for j in range(int(h)):
                xx = int(x0 + (x1 - x0) * j / max(h, 1))
                yy = int(y - j)
                if 0 <= xx < W and 0 <= yy < H:
                    img[yy, xx] = img[yy, xx] * 0.4 + c * 0.6


def draw_road(img, rng, hy, lit, tint, land):
    np = np_()
    ys = np.arange(H, dtype=np.float32)[:, None]
    x = np.arange(W, dtype=np.float32)[None, :]
    vx = W * (0.5 + rng.uniform(-0.12, 0.12))
    d = np.clip((ys - hy) / (H - hy), 0, 1)
    half = 6 + d * W * 0.42
    centre = vx + (W * 0.5 - vx) * d * 0.6
    inside = np.clip(half - np.abs(x - centre) + 0.5, 0, 1) * (ys > hy + 1)
    paved = land in ("city", "town")
    road = (hexrgb("#4a4a4c") if paved else hexrgb("#9a7a56")) * tint * lit
    over(img, road, inside * (0.92 if paved else 0.55))
    if paved:
        dash = (np.abs(x - centre) < 1 + d * 4) & (np.sin(np.log(np.maximum(ys - hy, 1)) * 18) > 0.2)
        over(img, hexrgb("#c8b87a") * lit, (dash & (ys > hy + 4)).astype(np.float32) * 0.7)


def draw_fence(img, rng, hy, colour):
    np = np_()
    y0 = hy + 8
    for x in np.arange(rng.uniform(0, 14), W, 14):
        h = rng.uniform(16, 24)
        img[int(y0 - h):int(y0), int(x):int(x) + 3] = colour
    for yy in (y0 - 16, y0 - 8):
        img[int(yy):int(yy) + 2, :] = colour


def draw_rubble(img, rng, hy, colour):
    np = np_()
    ys, xs = np.mgrid[0:H, 0:W].astype(np.float32)
    for _ in range(26):
        x, y = rng.uniform(0, W), hy + rng.uniform(6, H - hy - 4)
        w, h = rng.uniform(6, 22), rng.uniform(3, 9)
        a = np.clip(1 - ((xs - x) / w) ** 2 - ((ys - y) / h) ** 2, 0, 1) > 0
        a &= ys < y
        over(img, colour * rng.uniform(0.8, 1.2), a.astype(np.float32))


# ------------------------------------------------------------------ indoors

# Rooms: wall and floor colours and how they are made, the light and the glyphs' shade.
ROOMS_LOOK = {
    "workshop": {"wall": "#5a5e5a", "wall_tex": "pegboard", "floor": "#3a2c20", "floor_tex": "planks",
                 "light": ("lamp", "#ffc27a")},
    "forge": {"wall": "#4e3a30", "wall_tex": "bricks", "floor": "#2e2420", "floor_tex": "stone",
              "light": ("fire", "#ff8a3a")},
    "lab": {"wall": "#9cb0b4", "wall_tex": "tiles", "floor": "#5a6666", "floor_tex": "tiles",
            "light": ("tube", "#d8f4ff")},
    "corridor": {"wall": "#7e8e92", "wall_tex": "panels", "floor": "#4a5254", "floor_tex": "tiles",
                 "light": ("tube", "#d8f0ff"), "deep": True},
    "house": {"wall": ("#8a6c56", "#5e6a56", "#6e5660", "#5a6470", "#7a6e50"), "wall_tex": "paper", "floor": "#4c3424", "floor_tex": "planks",
              "light": ("lamp", "#ffd29a")},
    "kitchen": {"wall": "#a09278", "wall_tex": "tiles", "floor": "#54463a", "floor_tex": "tiles",
                "light": ("window", "#ffe8c0")},
    "bar": {"wall": "#5a2c24", "wall_tex": "planks", "floor": "#2a1a14", "floor_tex": "planks",
            "light": ("lamp", "#ffb060")},
    "casino": {"wall": "#4a1c2a", "wall_tex": "paper", "floor": "#3a1018", "floor_tex": "carpet",
               "light": ("lamp", "#ffd080")},
    "cave": {"wall": "#4a3e34", "wall_tex": "rock", "floor": "#2c241e", "floor_tex": "stone",
             "light": ("fire", "#ffa050")},
    "mine": {"wall": "#3e362e", "wall_tex": "rock", "floor": "#261f1a", "floor_tex": "stone",
             "light": ("lamp", "#ffb860"), "deep": True, "beams": True},
    "shop": {"wall": ("#6e6650", "#5a6a66", "#7a5e4a"), "wall_tex": "planks", "shelves": True, "floor": "#4a423a", "floor_tex": "tiles",
             "light": ("lamp", "#ffe0a8")},
    "warehouse": {"wall": "#586068", "wall_tex": "corrugated", "floor": "#464644", "floor_tex": "concrete",
                  "light": ("window", "#e4ecf0")},
    "hospital": {"wall": "#98aea0", "wall_tex": "tiles", "floor": "#667270", "floor_tex": "tiles",
                 "light": ("tube", "#e8fff4")},
    "office": {"wall": "#8a8478", "wall_tex": "panels", "floor": "#4a4640", "floor_tex": "carpet",
               "light": ("tube", "#fff4e0")},
    "hall": {"wall": "#a08a6c", "wall_tex": "marble", "floor": "#6a5a48", "floor_tex": "tiles",
             "light": ("lamp", "#ffe4b0")},
    "basement": {"wall": "#52544e", "wall_tex": "bricks", "floor": "#323430", "floor_tex": "concrete",
                 "light": ("lamp", "#f4d8a0")},
    "tent": {"wall": "#7a6a4c", "wall_tex": "canvas", "floor": "#4a3e2c", "floor_tex": "earth",
             "light": ("lamp", "#ffc070")},
    "stage": {"wall": "#5a1620", "wall_tex": "curtain", "floor": "#3a2a1e", "floor_tex": "planks",
              "light": ("spot", "#fff0d0")},
    "container": {"wall": "#6a5648", "wall_tex": "corrugated", "floor": "#3e3630", "floor_tex": "planks",
                  "light": ("lamp", "#ffd8a0")},
}


def wall_pattern(kind, a, b, rng):
    """A pattern from -1 to 1 over wall coordinates a (across) and b (up), in metres."""
    np = np_()
    if kind == "planks":
        board = np.floor(a / 0.22)
        grain = np.sin(board * 12.9898) * 0.5
        seam = (np.abs((a / 0.22) % 1 - 0.5) > 0.47).astype(np.float32)
        return grain * 0.35 - seam * 1.2
    if kind == "bricks":
        row = np.floor(b / 0.09)
        off = (row % 2) * 0.11
        col = np.floor((a + off) / 0.22)
        joint = ((b / 0.09) % 1 < 0.12) | (((a + off) / 0.22) % 1 < 0.06)
        return np.sin(row * 7.1 + col * 3.3) * 0.3 - joint.astype(np.float32)
    if kind == "tiles":
        joint = ((a / 0.16) % 1 < 0.05) | ((b / 0.16) % 1 < 0.05)
        return joint.astype(np.float32) * -0.7
    if kind == "panels":
        joint = ((a / 0.7) % 1 < 0.012) | (np.abs(b - 0.45) < 0.01)
        return joint.astype(np.float32) * -0.9
    if kind == "paper":
        # Striped paper above a panelled dado.
        stripe = (np.abs((a / 0.12) % 1 - 0.5) < 0.08).astype(np.float32) * 0.4
        dots = ((np.abs((a / 0.12 + 0.5) % 1 - 0.5) < 0.1) & (np.abs((b / 0.12) % 1 - 0.5) < 0.1)).astype(np.float32)
        upper = (b > 0.36).astype(np.float32)
        rail = (np.abs(b - 0.36) < 0.012).astype(np.float32)
        panel = (np.abs((a / 0.4) % 1 - 0.5) > 0.46).astype(np.float32)
        return upper * (stripe + dots * 0.5) - (1 - upper) * (0.25 + panel * 0.6) - rail * 1.2
    if kind == "pegboard":
        holes = (np.abs((a / 0.05) % 1 - 0.5) < 0.18) & (np.abs((b / 0.05) % 1 - 0.5) < 0.18)
        return -holes.astype(np.float32) * 0.8
    if kind == "corrugated":
        return np.sin(a * 70) * 0.45
    if kind == "marble":
        d = np.abs((a / 1.1) % 1 - 0.5)
        return (d < 0.06).astype(np.float32) * 0.5 - (np.abs(d - 0.06) < 0.008).astype(np.float32) * 0.8
    if kind == "canvas":
        return np.sin(a * 9) * 0.3
    if kind == "curtain":
        return np.sin(a * 22 + np.sin(b * 3) * 0.6) * 0.8
    return np.zeros_like(a)


def floor_pattern(kind, x, z):
    np = np_()
    if kind == "planks":
        seam = ((x / 0.2) % 1 < 0.06)
        joint = ((z / 1.1 + np.floor(x / 0.2) * 0.37) % 1 < 0.03)
        return (seam | joint).astype(np.float32) * -0.8
    if kind == "tiles":
        return (((x / 0.4) % 1 < 0.04) | ((z / 0.4) % 1 < 0.04)).astype(np.float32) * -0.7
    if kind == "carpet":
        return np.sin(x * 8) * np.sin(z * 8) * 0.12
    if kind == "concrete":
        return ((z / 2.0) % 1 < 0.01).astype(np.float32) * -0.5
    return np.zeros_like(x)


def draw_indoors(img, rng, scene):
    """A room seen from its doorway: the back wall faces the viewer, side walls, floor and
    ceiling recede; every surface is lit by the room's light."""
    np = np_()
    look = dict(ROOMS_LOOK[scene["room"]])
    extras = scene["extras"]
    deep = look.get("deep")
    kind, lcol = look["light"]
    if "window" in extras:
        kind = "window"
    f = H * 1.0
    cx, cy = W / 2, H * 0.40
    D = 7.0 if deep else 1.6 * rng.uniform(0.9, 1.15)
    half_w = 0.9 if deep else 2.0
    floor_h, ceil_h = 0.45 if deep else 0.48, 0.5 if deep else 0.9
    ys, xs = np.mgrid[0:H, 0:W].astype(np.float32)
    u, v = (xs - cx) / f, (ys - cy) / f
    big = np.float32(1e6)
    z_floor = np.where(v > 1e-4, floor_h / np.maximum(v, 1e-4), big)
    z_ceil = np.where(v < -1e-4, ceil_h / np.maximum(-v, 1e-4), big)
    z_wall = np.where(np.abs(u) > 1e-4, half_w / np.maximum(np.abs(u), 1e-4), big)
    z_back = np.full_like(u, D)
    zs = np.stack([z_back, z_floor, z_ceil, z_wall])
    face = np.argmin(zs, axis=0)
    z = np.min(zs, axis=0)
    X, Y = u * z, -v * z  # across and up from the eye
    # No two rooms of a kind quite alike: the walls a little lighter or darker, warmer or cooler.
    warm = rng.uniform(-0.04, 0.04)
    walls = look["wall"] if isinstance(look["wall"], tuple) else (look["wall"],)
    wallc = hexrgb(walls[rng.integers(0, len(walls))]) * rng.uniform(0.9, 1.1) * np.array([1 + warm, 1, 1 - warm], np.float32)
    floorc = hexrgb(look["floor"]) * rng.uniform(0.92, 1.08)
    base = np.empty((H, W, 3), np.float32)
    pat = np.zeros((H, W), np.float32)
    backm, floorm, ceilm, sidem = (face == 0), (face == 1), (face == 2), (face == 3)
    pat = np.where(backm, wall_pattern(look["wall_tex"], X + 10, Y + floor_h, rng), pat)
    pat = np.where(sidem, wall_pattern(look["wall_tex"], z, Y + floor_h, rng), pat)
    pat = np.where(floorm, floor_pattern(look["floor_tex"], X + 10, z), pat)
    rough = noise2(rng, H, W, 10, 20, 3)
    if look["wall_tex"] == "rock":
        pat = np.where(backm | sidem | ceilm, rough * 1.2, pat)
    base[:] = wallc
    base[floorm] = floorc
    base[ceilm] = wallc * 0.55
    base[sidem] = wallc * 0.82
    base *= (1 + pat * 0.12 + rough * 0.05)[..., None]
    if look.get("shelves"):
        # Shelves along the back wall with goods on them, dim, behind whatever the picture shows.
        for level in (0.3, 0.62, 0.94):
            board = backm & (np.abs(Y + floor_h - level) < 0.014)
            under = backm & (Y + floor_h < level - 0.014) & (Y + floor_h > level - 0.06)
            base[under] *= 0.7
            xs_ = np.sort(rng.uniform(-3, 3, 40))
            for gx in xs_:
                gw, gh = rng.uniform(0.04, 0.11), rng.uniform(0.06, 0.2)
                if level + gh > ceil_h + floor_h - 0.05:
                    continue
                good = backm & (np.abs(X - gx) < gw / 2) & (Y + floor_h > level + 0.014) & (Y + floor_h < level + 0.014 + gh)
                tone = hexrgb(["#8a5a40", "#5a6a7a", "#a08a5a", "#6a7a50", "#7a4a4a"][rng.integers(0, 5)])
                base[good] = mix(tone, wallc, 0.45)
            base[board] = wallc * 0.5
    if look["wall_tex"] not in ("rock", "canvas", "curtain"):
        skirting = (backm | sidem) & (Y + floor_h < 0.05)
        base[skirting] = wallc * 0.45
    # The light: where it stands in the room and how it falls off.
    lx = rng.uniform(-0.35, 0.35)
    if kind == "tube":
        light_pts = [(lx * 0.3, ceil_h - 0.02, zz) for zz in ((1.2, 2.6, 4.4, 6.5) if deep else (1.3,))]
    elif kind == "fire":
        light_pts = [(lx, -floor_h + 0.2, D * 0.75)]
    elif kind == "window":
        light_pts = [(lx, 0.3, D - 0.2)]
    elif kind == "spot":
        light_pts = [(0.0, ceil_h, D * 0.6)]
    else:
        light_pts = ([(lx * 0.3, ceil_h * 0.5, 2.0), (lx * 0.3, ceil_h * 0.5, D - 1.0)] if deep
                     else [(lx, ceil_h * 0.3, D * 0.7)])
    Z = z
    illum = np.zeros((H, W), np.float32)
    for (px, py, pz) in light_pts:
        d2 = (X - px) ** 2 + (Y - py) ** 2 + (Z - pz) ** 2
        illum += 1.0 / (1 + d2 * (1.6 if deep else 1.1))
    darkness = 0.55 if "dark" in extras else 1.0
    illum = np.clip(illum * 0.95 * darkness + 0.12, 0, 1.35)
    if deep:
        illum *= np.clip(1.25 - Z / (D * 1.1), 0.15, 1)
    light = hexrgb(lcol)
    img[:] = base * illum[..., None] * mix(np.ones(3, np.float32), light, 0.45)
    # Edges between the faces, as a slight darkening (corners collect shade).
    edge = blur((face != np.roll(face, 1, 1)).astype(np.float32) + (face != np.roll(face, 1, 0)), 1.5)
    img *= (1 - np.clip(edge, 0, 1) * 0.35)[..., None]
    if kind == "window":
        wx0, wx1 = lx - 0.42, lx + 0.42
        wy0, wy1 = -0.05, 0.55
        win = backm & (X > wx0) & (X < wx1) & (Y > wy0) & (Y < wy1)
        sky = mix(light, hexrgb("#9ab8d0"), np.clip((Y - wy0) / (wy1 - wy0), 0, 1)[..., None])
        frame = win & ((np.abs(X - lx) < 0.02) | (np.abs(Y - (wy0 + wy1) / 2) < 0.02))
        img[win] = sky[win]
        img[frame] = wallc * 0.4
        # The patch of light the window throws on the floor.
        fx = (X - lx) / (0.42 + (D - Z) * 0.25)
        patch = floorm & (np.abs(fx) < 1) & (Z > D - 1.6)
        img[patch] = img[patch] * 1.35 + light * 0.08
    if kind == "tube":
        for (px, py, pz) in light_pts:
            tube = ceilm & (np.abs(X - px) < 0.18) & (np.abs(Z - pz) < 0.12)
            img[tube] = light
    if kind in ("lamp",) and not deep and scene["room"] not in ("tent",):
        # A hanging lamp: its cord and shade, over the middle of the room.
        px, py, pz = light_pts[0]
        sx, sy = cx + px / pz * f, cy - py / pz * f
        x0 = int(sx)
        img[0:int(sy) - 8, x0:x0 + 2] = hexrgb("#141010")
        shade = (ys > sy - 10) & (ys < sy) & (np.abs(xs - sx) < 6 + (ys - sy + 10) * 0.9)
        img[shade] = hexrgb("#1c1814")
        bulb = np.hypot(xs - sx, ys - sy) < 4
        img[bulb] = mix(light, np.ones(3, np.float32), 0.5)
        glow = np.exp(-(np.hypot(xs - sx, ys - sy) / 40) ** 2) * 0.35
        over(img, light, glow)
    if kind == "fire":
        glow = np.exp(-(np.hypot((xs - cx - lx * f / D) / 1.8, ys - H * 0.75) / 120) ** 2) * 0.35
        over(img, light, glow)
    if kind == "spot":
        cone = np.clip(1 - np.abs(xs - cx) / (30 + (ys) * 0.55), 0, 1) ** 1.5 * 0.4
        over(img, light, cone)
    if look.get("beams"):
        wood = hexrgb("#2a1e14")
        for zz in (1.4, 2.4, 3.8, 6.0):
            bx = (half_w - 0.08) / zz * f
            top = cy - (ceil_h - 0.06) / zz * f
            bottom = cy + floor_h / zz * f
            wpx = max(2, int(0.12 / zz * f))
            for sgn in (-1, 1):
                x0 = int(cx + sgn * bx - (wpx if sgn > 0 else 0))
                img[int(top):int(bottom), max(0, x0):max(0, x0 + wpx)] = wood * (0.4 + 0.6 / zz)
            img[int(top):int(top) + wpx, int(cx - bx):int(cx + bx)] = wood * (0.4 + 0.6 / zz)
    if scene["room"] == "cave":
        # The cave's mouth seen from inside: rough rock all round an opening.
        ang = np.arctan2((ys - H * 0.55) / H, (xs - cx) / W)
        edge = 1.0 + 0.16 * noise2(rng, 1, 720, 1, 14, 3)[0][np.clip(((ang + np.pi) / (2 * np.pi) * 719).astype(int), 0, 719)]
        d = np.hypot((xs - cx) / (W * 0.42), (ys - H * 0.66) / (H * 0.66))
        rock = np.clip((d - edge) * 30 + 0.5, 0, 1)
        rockc = wallc * 0.22 * (1 + rough * 0.5)[..., None]
        lip = np.clip(1 - np.abs(d - edge) * 18, 0, 1) * 0.5
        over(img, rockc, rock)
        over(img, light * 0.5, lip * rock)
    if "red" in extras:
        img *= np.array([1.15, 0.7, 0.65], np.float32)
        over(img, hexrgb("#c02020"), np.full((H, W), 0.08, np.float32))
    if "fog" in extras:
        n = noise2(rng, H, W, 3, 6, 3)
        over(img, hexrgb("#98b070"), np.clip(n * 0.3 + 0.35, 0, 0.6))
    if "ruins" in extras:
        draw_rubble(img, rng, cy + floor_h / D * f, floorc * 0.8)
    # The floor line where the glyphs stand, and the light's place for their shadows.
    lpx, lpy, lpz = light_pts[0]
    sun_x = cx + lpx / lpz * f
    ink = mix(wallc * 0.25, hexrgb("#0e0c0c"), 0.55)
    if scene["room"] in ("cave", "mine", "basement", "forge") or "dark" in extras:
        ink = hexrgb("#0c0a08")
    return {"sun_x": sun_x, "ink": ink, "light": mix(light, np.ones(3, np.float32), 0.3),
            "shadow": 0.5, "sun_y": 0.15 if kind != "fire" else 0.7, "rain": False,
            "haze": wallc * 0.9}


# ------------------------------------------------------------------ glyphs

SLOTS = {1: [0.5], 2: [0.4, 0.66], 3: [0.5, 0.24, 0.76], 4: [0.42, 0.17, 0.65, 0.86]}
FEET = {1: [0.9], 2: [0.91, 0.86], 3: [0.92, 0.85, 0.87], 4: [0.92, 0.85, 0.88, 0.84]}


def glyph_mask(cache_dir, name):
    """The glyph's alpha, cropped to its shape, as a float array."""
    from PIL import Image
    np = np_()
    img = Image.open(os.path.join(cache_dir, name + ".png"))
    a = np.asarray(img.getchannel("A"), dtype=np.float32) / 255
    rows, cols = np.where(a.max(axis=1) > 0.02)[0], np.where(a.max(axis=0) > 0.02)[0]
    return a[rows[0]:rows[-1] + 1, cols[0]:cols[-1] + 1]


def scaled(mask, w, h):
    from PIL import Image
    np = np_()
    im = Image.fromarray(np.clip(mask * 255, 0, 255).astype(np.uint8), "L")
    return np.asarray(im.resize((max(1, w), max(1, h)), Image.LANCZOS), dtype=np.float32) / 255


def place(layer, patch, x0, y0):
    """Adds patch into a full-size layer at (x0, y0), clipped at the edges."""
    ph, pw = patch.shape[:2]
    xa, ya = max(0, x0), max(0, y0)
    xb, yb = min(W, x0 + pw), min(H, y0 + ph)
    if xa >= xb or ya >= yb:
        return
    layer[ya:yb, xa:xb] = patch[ya - y0:yb - y0, xa - x0:xb - x0]


def shifted(a, dx, dy):
    np = np_()
    out = np.zeros_like(a)
    h, w = a.shape
    sx, sy = int(round(dx)), int(round(dy))
    ys0, ys1 = max(0, sy), min(h, h + sy)
    xs0, xs1 = max(0, sx), min(w, w + sx)
    out[ys0:ys1, xs0:xs1] = a[ys0 - sy:ys1 - sy, xs0 - sx:xs1 - sx]
    return out


def draw_glyphs(img, rng, scene, light, cache_dir):
    from PIL import Image
    np = np_()
    n = len(scene["glyphs"])
    placed = []
    for i, g in enumerate(scene["glyphs"]):
        mask = glyph_mask(cache_dir, g["name"])
        if g["turn"]:
            im = Image.fromarray(np.clip(mask * 255, 0, 255).astype(np.uint8), "L")
            mask = np.asarray(im.rotate(g["turn"], Image.BICUBIC, expand=True), dtype=np.float32) / 255
            rows, cols = np.where(mask.max(axis=1) > 0.02)[0], np.where(mask.max(axis=0) > 0.02)[0]
            mask = mask[rows[0]:rows[-1] + 1, cols[0]:cols[-1] + 1]
        size = g["size"] if g["size"] is not None else (1.0 if i == 0 else 0.8)
        h = BASE_HEIGHT * H * size
        w = h * mask.shape[1] / mask.shape[0]
        if w > MAX_WIDTH * W * size:
            w = MAX_WIDTH * W * size
            h = w * mask.shape[0] / mask.shape[1]
        m = scaled(mask, int(round(w)), int(round(h)))
        if g["mirror"]:
            m = m[:, ::-1].copy()
        x = (g["x"] if g["x"] is not None else SLOTS[n][i]) * W
        feet = FEET[n][i] * H - g["lift"] * H
        mh, mw = m.shape
        below = next((p for p in reversed(placed) if not p[2]["on"]), None)
        latest = max((p[0] for p in placed), default=0.0)
        if g["on"] and below:
            # On the last glyph standing on its own: its topmost edge under this one's middle half.
            under, under_feet = below[6], below[5]
            if g["x"] is None:
                x = below[4]
            cols = under[:, max(0, int(x - mw / 4)):min(W, int(x + mw / 4) + 1)]
            rows = np.where(cols.max(axis=1) > 0.5)[0] if cols.size else []
            feet = (rows[0] + 2 if len(rows) else feet)
            order = max(under_feet, latest) + 0.01
        else:
            order = feet if g["lift"] == 0 else latest + 0.01
        x0, y0 = int(round(x - mw / 2)), int(round(feet - mh))
        full = np.zeros((H, W), np.float32)
        place(full, m, x0, y0)
        placed.append((order, i, g, m, x, feet, full, x0, y0))
    # Against a bright backdrop the glyphs are shapes against the light; against a dark one
    # they are lit from the front and outlined, so that they read either way. One choice for
    # the whole picture keeps its glyphs of a piece.
    union = np.zeros((H, W), np.float32)
    for p in placed:
        if not p[2]["glow"]:
            union = np.maximum(union, p[6])
    behind = float((img.mean(axis=2) * union).sum() / max(union.sum(), 1))
    lit_front = behind < 0.24
    # Back to front: the glyphs standing farther back are drawn first; one lifted or standing
    # on another comes after every glyph listed before it.
    placed.sort(key=lambda p: (p[0], p[1]))
    ink, lcol = light["ink"], light["light"]
    for _, i, g, m, x, feet, full, x0, y0 in placed:
        mh, mw = m.shape
        on_ground = g["lift"] == 0 and not g["on"]
        if g["glow"]:
            col = hexrgb(g["colour"] or "#ffb050")
            halo = blur(full, 14) * 0.7
            img[:] = 1 - (1 - img) * (1 - col * halo[..., None])
            if on_ground:
                ys, xs = np.mgrid[0:H, 0:W].astype(np.float32)
                pool = np.exp(-(((xs - x) / (mw * 1.2)) ** 2 + ((ys - feet) / 14) ** 2)) * 0.45
                img[:] = 1 - (1 - img) * (1 - col * pool[..., None])
            core = mix(col, np.ones(3, np.float32), 0.35)
            grad = np.clip((np.arange(H, dtype=np.float32)[:, None] - y0) / max(mh, 1), 0, 1)
            fill = mix(core[None, None, :], col[None, None, :], grad[..., None])
            over(img, fill, full)
            continue
        if on_ground:
            cast_shadow(img, full, m, x, feet, light, mw, mh)
        elif g["on"]:
            ys, xs = np.mgrid[0:H, 0:W].astype(np.float32)
            contact = np.exp(-(((xs - x) / (mw * 0.55)) ** 2 + ((ys - feet) / 3.0) ** 2))
            over(img, np.zeros(3, np.float32), np.clip(contact * 0.5, 0, 0.6))
        else:
            drop = blur(shifted(full, 5, 7), 4) * 0.35
            over(img, np.zeros(3, np.float32), drop)
        if lit_front:
            base = hexrgb(g["colour"]) if g["colour"] else mix(lcol, np.array([0.5, 0.48, 0.46], np.float32), 0.55) * 0.8
            outline = np.clip(blur(full, 1.6) * 2.2 - full, 0, 1)
            over(img, np.zeros(3, np.float32), np.clip(outline, 0, 0.85))
        else:
            base = hexrgb(g["colour"]) * 0.72 if g["colour"] else ink
        ys = np.arange(H, dtype=np.float32)[:, None]
        t = np.clip((ys - y0) / max(mh, 1), 0, 1)
        top = mix(base, light.get("haze", lcol), 0.16) + 0.02 if not lit_front else base * 1.1
        fill = mix(top[None, None, :], base * (0.82 if not lit_front else 0.6), t[..., None])
        over(img, np.broadcast_to(fill, (H, W, 3)), full)
        # The rim the light draws on the side facing it.
        dx = np.sign(light["sun_x"] - x) * 2.5
        dy = -2.0 if light.get("sun_y", 0.3) < 0.55 else -1.0
        rim = np.clip(full - shifted(full, -dx, -dy), 0, 1)
        rim = blur(rim, 0.8) * full
        over(img, mix(lcol, np.ones(3, np.float32), 0.2), np.clip(rim * 0.75, 0, 1))


def cast_shadow(img, full, m, x, feet, light, mw, mh):
    """A contact shade under the glyph and its shadow laid on the ground, away from the light."""
    from PIL import Image
    np = np_()
    strength = light["shadow"]
    ys, xs = np.mgrid[0:H, 0:W].astype(np.float32)
    contact = np.exp(-(((xs - x) / (mw * 0.5)) ** 2 + ((ys - feet) / 5.5) ** 2))
    over(img, np.zeros(3, np.float32), np.clip(contact * 0.55 * (strength + 0.3), 0, 0.75))
    # The silhouette flipped onto the ground and squashed, leaning away from the light.
    length = 0.22 + 0.25 * light.get("sun_y", 0.3)
    lean = -np.clip((light["sun_x"] - x) / W, -0.6, 0.6) * 1.6
    src = Image.fromarray(np.clip(m[::-1] * 255, 0, 255).astype(np.uint8), "L")
    sh = max(2, int(mh * length))
    out_w = int(mw + abs(lean) * sh + 4)
    # Output (ox, oy) <- source (ox - lean * oy - offset, oy / length).
    off = -min(0.0, lean * sh) + 2
    coeffs = (1, -lean / length, -off, 0, 1 / length, 0)
    sq = src.transform((out_w, sh), Image.AFFINE, coeffs, resample=Image.BILINEAR)
    sq = np.asarray(sq, dtype=np.float32) / 255
    layer = np.zeros((H, W), np.float32)
    place(layer, sq, int(round(x - mw / 2 - off)), int(round(feet - 1)))
    layer = blur(layer, 3.5)
    fade = np.clip(1 - (ys - feet) / (sh + 1), 0, 1)
    over(img, np.zeros(3, np.float32), np.clip(layer * fade * strength, 0, 0.8))


# ------------------------------------------------------------------ the whole picture

def draw_scene(scene, cache_dir):
    import numpy as np
    rng = np.random.default_rng([scene["number"], 0x5ce7e])
    img = np.zeros((H, W, 3), np.float32)
    if scene["place"] == "out":
        light = draw_outdoors(img, rng, scene)
    else:
        light = draw_indoors(img, rng, scene)
    draw_glyphs(img, rng, scene, light, cache_dir)
    if light.get("embers"):
        draw_embers(img, rng)
    if light.get("rain"):
        streaks = np.zeros((H, W), np.float32)
        for _ in range(260):
            x, y, l = rng.uniform(-40, W), rng.uniform(-20, H), rng.uniform(8, 20)
            for k in range(int(l)):
                xx, yy = int(x + k * 0.3), int(y + k)
                if 0 <= xx < W and 0 <= yy < H:
                    streaks[yy, xx] = 0.5
        over(img, hexrgb("#c8d4e0"), streaks * 0.6)
    ys, xs = np.mgrid[0:H, 0:W].astype(np.float32)
    r = np.hypot((xs - W / 2) / (W * 0.62), (ys - H * 0.46) / (H * 0.72))
    img *= (1 - 0.42 * np.clip(r, 0, 1.4) ** 2.4)[..., None]
    img = img * 0.95 + 0.018
    img += rng.normal(0, 0.02, (H, W, 1)).astype(np.float32)
    return np.clip(img * 255 + 0.5, 0, 255).astype(np.uint8)


def draw_one(job):
    scene, cache_dir, out_path = job
    from PIL import Image
    pixels = draw_scene(scene, cache_dir)
    Image.fromarray(pixels, "RGB").save(out_path, "JPEG", **JPEG)
    return out_path


def rasterise_one(job):
    """One glyph in black on a clear square, each to a file of its own (the workers run side by side)."""
    name, glyph, cache_dir = job
    svg = os.path.join(cache_dir, name + ".svg")
    with open(svg, "w", encoding="utf-8") as f:
        f.write(icon_sheets.svg_doc(GLYPH_PX, GLYPH_PX, [icon_sheets.glyph_svg(0, 0, GLYPH_PX, GLYPH_PX, glyph, "#000")]))
    icon_sheets.rasterise(svg, os.path.join(cache_dir, name + ".png"))
    return name


# ------------------------------------------------------------------ credits and overview

def credits_text(scenes, icons, authors):
    used = {}
    for n, s in sorted(scenes.items()):
        for g in s["glyphs"]:
            used.setdefault(g["name"], []).append(n)
    lines = [
        "## Event pictures (gfx/event_pic)",
        "",
        "Each event picture is a small scene drawn at build time by tools/event_scenes.py from the choices "
        "in tools/art/event_scenes.txt: a background the tool paints itself (sky, ridges and ground, or a "
        "room's walls, floor and light; no outside picture) and one to four glyphs of the collection below.",
        "",
        *icon_sheets.icon_source_lines(icons, authors),
        "",
        "The authors of the glyphs these pictures show, with how many and the licence of each:",
        "",
        *icon_sheets.author_lines(icon_sheets.by_author(used, icons, authors)),
        "",
        "What was changed: each glyph was rasterised, scaled and placed in the scene, filled with a shade of the "
        "scene's light (or a colour of its own) with a lit rim on the side facing the light, some mirrored or "
        "turned, some made to glow, and given a shadow on the ground; grain and a vignette were laid over the whole picture, "
        "which was stored as JPEG. No glyph's shape was altered.",
        "",
        "Glyphs used, with the pictures that show them:",
        "",
    ]
    lines += [f"- {icon_sheets.with_author(name, icons, authors)}: {', '.join(str(n) for n in ns)}"
              for name, ns in sorted(used.items())]
    lines.append("")
    return "\n".join(lines)


def overview(scenes, pictures, out_dir, pic_dir):
    """Every picture at the size the game shows it, numbered and captioned, on one sheet."""
    from PIL import Image, ImageDraw, ImageFont
    cols, tw, th, cap = 8, 320, 150, 22
    numbers = sorted(scenes)
    rows = (len(numbers) + cols - 1) // cols
    sheet = Image.new("RGB", (cols * (tw + 6) + 6, rows * (th + cap + 6) + 6), (16, 17, 20))
    draw = ImageDraw.Draw(sheet)
    font = None
    for f in ("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"):
        if os.path.exists(f):
            font = ImageFont.truetype(f, 14)
            break
    for i, n in enumerate(numbers):
        x, y = 6 + (i % cols) * (tw + 6), 6 + (i // cols) * (th + cap + 6)
        pic = Image.open(os.path.join(pic_dir, f"{n}.jpg")).resize((tw, th), Image.LANCZOS)
        sheet.paste(pic, (x, y))
        draw.text((x + 2, y + th + 3), f"{n} {pictures.get(n, '')}"[:26], fill=(216, 216, 216), font=font)
    os.makedirs(out_dir, exist_ok=True)
    path = os.path.join(out_dir, "event_pictures.png")
    sheet.save(path)
    return path


# ------------------------------------------------------------------ proposals

# Words of the captions and a glyph each suggests; places and rooms by their words.
PROPOSE_GLYPHS = [
    ("丧尸", "shambling-zombie"), ("尸群", "shambling-zombie"), ("商人", "person"), ("医生", "doctor-face"),
    ("农民", "farmer"), ("乞丐", "kneeling"), ("强盗", "bandit"), ("掠夺者", "bandit"), ("民兵", "walk"),
    ("骸骨", "skeleton"), ("白骨", "skeleton"), ("尸体", "dead-head"), ("鼠", "rat"), ("兔", "rabbit"),
    ("鹿", "deer"), ("蜘蛛", "spider-alt"), ("机器人", "robot-golem"), ("无人机", "delivery-drone"),
    ("汽车", "city-car"), ("车", "jeep"), ("装甲车", "tank"), ("马车", "old-wagon"), ("草药", "herbs-bundle"),
    ("蘑菇", "mushrooms"), ("果", "fruit-tree"), ("树", "oak"), ("木屋", "wood-cabin"), ("小屋", "wood-cabin"),
    ("帐篷", "camping-tent"), ("篝火", "campfire"), ("火", "flame"), ("水井", "well"), ("罐头", "canned-fish"),
    ("酒", "beer-bottle"), ("香烟", "cigarette"), ("钱", "money-stack"), ("美元", "money-stack"),
    ("汽油桶", "oil-drum"), ("桶", "barrel"), ("衣柜", "hanger"), ("衣服", "shirt"), ("鞋", "boots"),
    ("书", "bookshelf"), ("床", "bed"), ("沙发", "sofa"), ("挂钟", "cuckoo-clock"), ("电视", "tv"),
    ("门", "door"), ("货架", "bookshelf"), ("工具", "toolbox"), ("铁砧", "anvil"), ("熔炉", "furnace"),
    ("冰箱", "fridge"), ("弹药", "ammo-box"), ("枪", "winchester-rifle"), ("剑", "broadsword"), ("箱", "wooden-crate"),
    ("加油", "gas-pump"), ("烟花", "firework-rocket"), ("水晶球", "crystal-ball"), ("培养槽", "test-tubes"),
    ("烧瓶", "erlenmeyer"), ("实验台", "microscope"), ("监控", "tv"), ("键盘", "keyboard"),
]
PROPOSE_ROOMS = [("实验室", "lab"), ("走廊", "corridor"), ("矿", "mine"), ("洞", "cave"), ("仓库", "warehouse"),
                 ("酒馆", "bar"), ("吧台", "bar"), ("赌场", "casino"), ("诊所", "hospital"), ("病床", "hospital"),
                 ("医务室", "hospital"), ("铁匠", "forge"), ("熔炉", "forge"), ("店", "shop"), ("铺", "shop"),
                 ("厨房", "kitchen"), ("地下室", "basement"), ("房间", "house"), ("客厅", "house"),
                 ("卧室", "house"), ("民房", "house"), ("车间", "workshop"), ("工厂", "workshop"),
                 ("帐篷", "tent"), ("舞台", "stage"), ("大厅", "hall"), ("办公", "office"), ("储藏", "basement"),
                 ("集装箱", "container"), ("休息室", "house"), ("茶水间", "kitchen")]
PROPOSE_LANDS = [("沙漠", "desert"), ("荒原", "wasteland"), ("荒野", "wasteland"), ("平原", "plains"),
                 ("树林", "forest"), ("林", "forest"), ("丛林", "jungle"), ("丘陵", "hills"), ("山", "mountain"),
                 ("雪", "snow"), ("沼泽", "swamp"), ("城", "city"), ("街", "city"), ("镇", "town"),
                 ("码头", "coast"), ("农场", "farm"), ("农田", "farm"), ("竞技场", "arena"), ("虚空", "void")]


def propose(pictures, out):
    lines = ["# A draft of the event scenes, from the captions' words: choose and edit by hand.", ""]
    for n, caption in sorted(pictures.items()):
        room = next((r for w, r in PROPOSE_ROOMS if w in caption), None)
        land = next((l for w, l in PROPOSE_LANDS if w in caption), "wasteland")
        glyphs = []
        for w, g in PROPOSE_GLYPHS:
            if w in caption and g not in glyphs:
                glyphs.append(g)
        glyphs = glyphs[:3] or ["person"]
        head = f"{n} in {room}" if room else f"{n} out day {land}"
        lines.append(f"{head} {' '.join(glyphs)}    # {caption}")
    pathlib.Path(out).write_text("\n".join(lines) + "\n", encoding="utf-8")


# ------------------------------------------------------------------ main

def build(args):
    from PIL import Image  # noqa: F401  (fails early, with its own message, without PIL)
    import numpy  # noqa: F401
    manifest = load_json(args.manifest)
    icons = icon_sheets.Collection(args.package)
    authors = icon_sheets.Authors(args.authors)
    pictures = manifest_pictures(manifest)
    scenes, faults = read_choices(args.choices)
    faults = check(scenes, faults, pictures, icons, authors)
    if faults:
        raise ChoiceError("\n".join(faults))
    if shutil.which("rsvg-convert") is None:
        raise ChoiceError("rsvg-convert is missing: tools/setup.sh installs librsvg2-bin")
    out = pathlib.Path(args.out)
    out.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory(dir=out, prefix=".scenes-") as work:
        cache = os.path.join(work, "glyphs")
        pics = os.path.join(work, "gfx", "event_pic")
        os.makedirs(cache)
        os.makedirs(pics)
        names = sorted({g["name"] for s in scenes.values() for g in s["glyphs"]})
        jobs = [(s, cache, os.path.join(pics, f"{n}.jpg")) for n, s in sorted(scenes.items())]
        with multiprocessing.get_context("fork").Pool(args.jobs) as pool:
            pool.map(rasterise_one, [(nm, icons.glyph(nm), cache) for nm in names])
            pool.map(draw_one, jobs, chunksize=4)
        credits = os.path.join(work, "event_pictures.md")
        with open(credits, "w", encoding="utf-8") as f:
            f.write(credits_text(scenes, icons, authors))
        (out / "gfx" / "event_pic").mkdir(parents=True, exist_ok=True)
        for n in sorted(scenes):
            os.replace(os.path.join(pics, f"{n}.jpg"), out / "gfx" / "event_pic" / f"{n}.jpg")
        (out / "credits").mkdir(exist_ok=True)
        os.replace(credits, out / "credits" / "event_pictures.md")


def self_test(package, authors_file):
    """The build's refusals on small choices files: each must fail naming its row."""
    icons = icon_sheets.Collection(package)
    # The project's table of authors with one row taken out: a glyph of the collection with no author.
    authors = icon_sheets.Authors(authors_file)
    authors.rows.pop("anvil")
    pictures = {1: "a", 2: "b"}
    cases = [
        ("a glyph with no author row", "1 out day desert walk\n2 in forge anvil\n",
         ":2: picture 2: no author for the glyph anvil in icon_authors.tsv"),
        ("a glyph the collection lacks", "1 out day desert walk\n2 in lab no-such-glyph-here\n",
         ":2: picture 2: no glyph named no-such-glyph-here"),
        ("a room that is no kind", "1 out day desert walk\n2 in ballroom walk\n", ":2: no room ballroom"),
        ("a picture with no row", "1 out day desert walk\n", "gfx/event_pic/2.jpg (b): no row"),
        ("a row with no picture", "1 out day desert walk\n2 in lab walk\n3 in lab walk\n",
         ":3: picture 3 is not in the asset manifest"),
        ("five glyphs", "1 out day desert walk walk walk walk walk\n2 in lab walk\n", ":1: picture 1 has 5 glyphs"),
        ("a good file", "# a comment\n1 out dusk desert+road walk@0.3:1.2~ run#a0b0c0\n2 in lab+window flame*^0.2\n",
         None),
    ]
    failed = 0
    with tempfile.TemporaryDirectory() as d:
        for what, text, want in cases:
            path = os.path.join(d, "choices.txt")
            pathlib.Path(path).write_text(text, encoding="utf-8")
            scenes, faults = read_choices(path)
            faults = check(scenes, faults, pictures, icons, authors)
            ok = (not faults) if want is None else any(want in f for f in faults)
            if not ok:
                print(f"self test: {what}: got {faults or 'no fault'}")
                failed += 1
    print(f"{len(cases) - failed} passed, {failed} failed")
    return 1 if failed else 0


def main(argv=None):
    ap = argparse.ArgumentParser()
    ap.add_argument("--choices")
    ap.add_argument("--manifest")
    ap.add_argument("--package", help="the folder of @iconify-json/game-icons")
    ap.add_argument("--authors", default=icon_sheets.AUTHORS, help="the table of icon authors")
    ap.add_argument("--out", help="the built data folder")
    ap.add_argument("--overview", help="write the overview of the built pictures here")
    ap.add_argument("--jobs", type=int, default=min(4, os.cpu_count() or 1))
    ap.add_argument("--propose", help="write a draft of choices from the captions here")
    ap.add_argument("--self-test", action="store_true")
    args = ap.parse_args(argv)
    if args.self_test:
        return self_test(args.package, args.authors)
    try:
        if args.propose:
            propose(manifest_pictures(load_json(args.manifest)), args.propose)
            return 0
        if args.overview:
            scenes, faults = read_choices(args.choices)
            pictures = manifest_pictures(load_json(args.manifest))
            print(overview(scenes, pictures, args.overview, os.path.join(args.out, "gfx", "event_pic")))
            return 0
        build(args)
    except (ChoiceError, icon_sheets.ManifestError, OSError, KeyError, ValueError) as e:
        print(f"event_scenes: {args.choices}: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
