#!/usr/bin/env python3
"""Builds data/gfx/map.json, the 48 x 48 world map, deterministically.

Usage: tools/make_map.py [--check]   (--check: build in memory and compare)

Layout: row y (0 north .. 47 south) of cells x (0 west .. 47 east). Each cell:
  {"土地类型": 0..9, "图块": {"编号": tile or null},
   "资源": {"植物数量", "矿物数量", "动物数量", "植物种类", "矿物种类",
            "动物种类", "水资源", "产物": {item code text: amount}}}

Terrain codes: 0 树林, 1 密林, 2 平原, 3 荒原 (also the salt flats), 4 丘陵,
5 山地, 6 沙漠, 7 沼泽, 8 大湖, 9 海洋 (the Pacific; never entered).

Overlay tile numbers (frames of the map view's overlay sheet, drawn over the
terrain colour; null draws nothing):
  0 scattered trees   1 dense forest canopy   2 mountain peaks
  3 rocky outcrops    4 cacti                 5 dunes
  6 reeds             7 dry brush             8 salt crust
  9 waves (open sea, near the coast only)

The world reads like the American West: the Pacific along the west edge with
the Golden Gate and the bay beside 旧金山, coastal ranges and redwoods, the
Central Valley, the Sierra Nevada with Lake Tahoe and Mono Lake, the Great
Basin's alternating ranges and flats, the Great Salt Lake with its salt flats
west of 盐湖城 and the Wasatch east of it, the Mojave and Lake Mead around
拉斯维加斯, and the red-rock plateau in the east.

Strongholds come from data/tables/strongholds.json (the built-in copy below
when that file is absent). The tool checks: land under every stronghold, no
lake under one, and every stronghold reachable by land (4-neighbour steps)
from the start cell [26, 25].

产物 follows the product rules of the map-resource editor (pools of weighted
product categories by terrain, water and the cell's resource numbers, then the
water pass for swamps and lakes); the categories are data/tables/map_products.json,
the one table the game's editor reads too. They name item codes, so the tool reads the
item catalogue (data/tables/items*.json); without a catalogue every 产物 stays
empty. Re-run the tool whenever the catalogue changes.

All randomness comes from the tool's own seeded generator (SplitMix64), so a
given seed and catalogue always give the same file.
"""
import glob
import json
import math
import os
import sys
from collections import deque

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "data", "gfx", "map.json")
SIZE = 48
SEED = 20260431
START = (26, 25)

# Stronghold cells [x, y], used when the table file is missing.
BUILTIN_STRONGHOLDS = [
    (26, 25, "实验室废墟"), (38, 41, "拉斯维加斯"), (20, 20, "格罗夫镇"), (16, 15, "黑鸟镇"),
    (31, 19, "盐湖城"), (17, 30, "蜘蛛洞穴"), (4, 33, "旧金山"), (5, 35, "圣荷西"),
    (7, 20, "甜樱桃精神病院"), (37, 23, "废品终点站"), (30, 47, "猎鹰堡垒"), (44, 10, "沙漠驿站"),
    (16, 44, "42号避难所"), (25, 4, "月亮村"), (28, 33, "无底深渊"),
]

# What each stronghold stands on, so its cell reads right on the map.
STRONGHOLD_GROUND = {
    "实验室废墟": 3, "拉斯维加斯": 6, "格罗夫镇": 2, "黑鸟镇": 2, "盐湖城": 2, "蜘蛛洞穴": 4,
    "旧金山": 2, "圣荷西": 2, "甜樱桃精神病院": 0, "废品终点站": 3, "猎鹰堡垒": 6, "沙漠驿站": 6,
    "42号避难所": 4, "月亮村": 4, "无底深渊": 5,
}

TREES, FOREST, PEAKS, ROCKS, CACTI, DUNES, REEDS, BRUSH, SALT, WAVES = range(10)


class Gen:
    """SplitMix64: small, fast and the same on every Python."""

    def __init__(self, seed):
        self.s = seed & 0xFFFFFFFFFFFFFFFF

    def u64(self):
        self.s = (self.s + 0x9E3779B97F4A7C15) & 0xFFFFFFFFFFFFFFFF
        z = self.s
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & 0xFFFFFFFFFFFFFFFF
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & 0xFFFFFFFFFFFFFFFF
        return z ^ (z >> 31)

    def real(self, lo=0.0, hi=1.0):
        return lo + (hi - lo) * ((self.u64() >> 11) / 9007199254740992.0)

    def whole(self, lo, hi):
        """Whole number in [lo, hi], both included."""
        return lo + int(self.real(0, hi - lo + 1))


def weighted_pick(rows, gen):
    """The game's weighted pick: N in 0..total, first row whose running sum reaches N."""
    total = sum(r.get("概率", 0) for r in rows)
    n = math.floor(gen.real(0, total + 1))
    run = 0
    for r in rows:
        run += r.get("概率", 0)
        if run >= n:
            return r
    return rows[0]


# ------------------------------------------------------------------ terrain

def value_noise(seed, scale):
    """Smooth noise in [0, 1) over the grid, bilinear between lattice points."""
    g = Gen(seed)
    n = SIZE // scale + 2
    lattice = [[g.real() for _ in range(n)] for _ in range(n)]

    def at(x, y):
        fx, fy = x / scale, y / scale
        ix, iy = int(fx), int(fy)
        tx, ty = fx - ix, fy - iy
        tx, ty = tx * tx * (3 - 2 * tx), ty * ty * (3 - 2 * ty)
        a = lattice[iy][ix] * (1 - tx) + lattice[iy][ix + 1] * tx
        b = lattice[iy + 1][ix] * (1 - tx) + lattice[iy + 1][ix + 1] * tx
        return a * (1 - ty) + b * ty

    return at


def coast_x(y, wiggle):
    """First land column of row y: the Pacific lies west of it."""
    if y < 28:
        base = 2.0 + 0.6 * math.sin(y / 4.0)
    elif y <= 36:
        base = 3.0
    else:
        base = 3.0 + (y - 36) * 0.62  # the coast turns south-east below the bay
    return base + (wiggle - 0.5) * 1.2


def sierra_x(y):
    """Crest of the Sierra Nevada; it bends east at its southern end."""
    x = 11.5 + (y - 8) * 0.12
    if y > 36:
        x += (y - 36) * 0.55
    return x


BAY = {(4, 32), (5, 32), (6, 32), (5, 33), (6, 33), (5, 34)}  # Golden Gate and the bay
DELTA = {(7, 30), (7, 31), (8, 31), (8, 32), (9, 31)}       # the river delta east of the bay
LAKES = {
    (13, 23), (13, 24),                                     # Lake Tahoe
    (15, 27),                                               # Mono Lake
    (28, 16), (29, 16), (28, 17), (29, 17), (30, 17), (29, 18),  # Great Salt Lake
    (40, 40), (41, 40), (41, 39),                           # Lake Mead
    (21, 46), (22, 46),                                     # the Salton basin
    (9, 6),                                                 # Klamath lakes
}
SALT_FLATS = {(x, y) for x in range(22, 27) for y in range(16, 21)} - {(26, 20)}
MARSHES = {(9, 5), (10, 6), (29, 19), (30, 19), (32, 21)}


def terrain(x, y, n1, n2, n3):
    if (x, y) in BAY:
        return 9
    if x < coast_x(y, n1(0, y)):
        return 9
    if (x, y) in LAKES:
        return 8
    if (x, y) in DELTA or (x, y) in MARSHES:
        return 7
    if (x, y) in SALT_FLATS:
        return 3
    c = coast_x(y, n1(0, y))
    s = sierra_x(y)
    r = n2(x, y)
    # Coast ranges: redwoods in the north, oak hills further south.
    if x < c + 2.5 and y < 40:
        return 1 if y < 26 and r > 0.35 else (0 if r > 0.55 else 4)
    if x < c + 2.5:
        return 4 if r > 0.4 else 2
    # Northern forests and the Cascades' foothills.
    if y < 9 and x < 22:
        return 1 if r > 0.55 else (0 if r > 0.3 else 4)
    # The Sierra Nevada.
    if 6 <= y <= 42:
        d = x - s
        if abs(d) <= 1.0:
            return 5
        if -2.6 <= d < -1.0:
            return 1 if r > 0.5 else 0   # forested western slope
        if 1.0 < d <= 2.2:
            return 4
    # The Central Valley between the coast ranges and the Sierra.
    if x < s - 2 and 9 <= y <= 40:
        return 2 if r > 0.2 else 0
    # The Wasatch east of the salt lake.
    if 33 <= x <= 34 and 11 <= y <= 25:
        return 5 if r > 0.25 else 4
    # Mojave desert in the south.
    if y >= 32 and x >= 18:
        if r > 0.86:
            return 5
        if r > 0.74:
            return 4
        return 6
    # Red-rock plateau in the east, desert around the old station.
    if x >= 39:
        if y < 15:
            return 6 if r > 0.3 else 3
        return 4 if r > 0.55 else (3 if r > 0.25 else 6)
    # The Great Basin: ranges run north to south between dry flats.
    ridge = math.sin(x * 1.15 + n3(x, y) * 2.2)
    if ridge > 0.8:
        return 5 if r > 0.5 else 4
    if ridge > 0.5:
        return 4
    if y < 12 and r > 0.6:
        return 0  # juniper country in the north
    return 3 if r > 0.35 else 6


def overlay(t, x, y, g, coast):
    if t == 9:
        return WAVES if x >= coast - 2 and g.real() < 0.35 else None
    if t == 1:
        return FOREST
    if t == 0:
        return TREES if g.real() < 0.8 else None
    if t == 5:
        return PEAKS
    if t == 4:
        return ROCKS if g.real() < 0.35 else None
    if t == 6:
        roll = g.real()
        return CACTI if roll < 0.2 else (DUNES if roll < 0.4 else None)
    if t == 7:
        return REEDS
    if t == 3:
        if (x, y) in SALT_FLATS:
            return SALT
        return BRUSH if g.real() < 0.3 else None
    return None


# Resource numbers by terrain: (low, high) for each field.
RESOURCE_RANGES = {
    0: dict(植物数量=(60, 100), 植物种类=(40, 80), 动物数量=(40, 80), 动物种类=(30, 60), 矿物数量=(10, 30), 矿物种类=(10, 30), 水资源=(20, 50)),
    1: dict(植物数量=(80, 120), 植物种类=(60, 100), 动物数量=(50, 90), 动物种类=(40, 70), 矿物数量=(5, 20), 矿物种类=(5, 20), 水资源=(30, 60)),
    2: dict(植物数量=(40, 80), 植物种类=(30, 60), 动物数量=(30, 70), 动物种类=(20, 50), 矿物数量=(5, 20), 矿物种类=(5, 20), 水资源=(10, 40)),
    3: dict(植物数量=(10, 30), 植物种类=(10, 30), 动物数量=(10, 30), 动物种类=(10, 30), 矿物数量=(20, 50), 矿物种类=(20, 40), 水资源=(0, 20)),
    4: dict(植物数量=(30, 60), 植物种类=(20, 50), 动物数量=(20, 50), 动物种类=(20, 40), 矿物数量=(30, 70), 矿物种类=(30, 60), 水资源=(5, 30)),
    5: dict(植物数量=(10, 40), 植物种类=(20, 40), 动物数量=(10, 40), 动物种类=(10, 30), 矿物数量=(60, 100), 矿物种类=(50, 90), 水资源=(10, 40)),
    6: dict(植物数量=(0, 15), 植物种类=(0, 20), 动物数量=(0, 20), 动物种类=(0, 20), 矿物数量=(20, 60), 矿物种类=(20, 50), 水资源=(0, 10)),
    7: dict(植物数量=(60, 100), 植物种类=(40, 70), 动物数量=(40, 80), 动物种类=(30, 60), 矿物数量=(0, 10), 矿物种类=(0, 10), 水资源=(80, 120)),
    8: dict(植物数量=(20, 40), 植物种类=(10, 30), 动物数量=(50, 90), 动物种类=(40, 70), 矿物数量=(0, 0), 矿物种类=(0, 0), 水资源=(150, 200)),
    9: dict(植物数量=(0, 0), 植物种类=(0, 0), 动物数量=(0, 0), 动物种类=(0, 0), 矿物数量=(0, 0), 矿物种类=(0, 0), 水资源=(200, 200)),
}
FIELDS = ["植物数量", "矿物数量", "动物数量", "植物种类", "矿物种类", "动物种类", "水资源"]


# ------------------------------------------------------------------ products

def read_categories():
    """The product categories, shared with the game's editor (tools/world_tables.py writes them)."""
    path = os.path.join(ROOT, "data", "tables", "map_products.json")
    with open(path, encoding="utf-8") as f:
        table = json.load(f)["类别"]
    return {name: [{"内容": r["内容"], "概率": r["概率"]} for r in rows] for name, rows in table.items()}


CATEGORIES = read_categories()


def pools_for(t, r, gen):
    pools = {"矿物": [], "植物": [], "动物": []}

    def add(pool, cat):
        pools[pool].extend(dict(row) for row in CATEGORIES[cat])

    add("矿物", "矿物")
    if 0 <= t <= 5:
        for cat in ("常见植物", "蔬菜", "水果", "草药"):
            add("植物", cat)
    water = r["水资源"]
    if water > 30 or t in (7, 8):
        for _ in range(math.ceil(max(water / 30, 1))):
            cat = "水" if t in (7, 8) else "污水"
            add("植物", cat)
            add("动物", cat)
    if t in (7, 8):
        add("植物", "水")
        add("动物", "水")
        add("动物", "水_更多")
    if t == 3:
        add("植物", "沙砾")
    if t in (0, 1, 7):
        add("植物", "黏土")
    if t == 7:
        add("植物", "更多沙砾")
        add("植物", "蘑菇")
    if t in (4, 5):
        add("植物", "山地植物")
        add("植物", "草药")
    if t in (0, 1):
        add("植物", "木材")
    if t in (7, 8):
        add("动物", "淡水生物")
        add("植物", "淡水植物")
    elif r["动物数量"] > 50 and gen.real(0, 100) > 75:
        for _ in range(math.ceil(r["动物数量"] / 50)):
            add("动物", "常见动物")
    return pools


def compute_products(t, r, gen, codes):
    products = {}
    pools = pools_for(t, r, gen)
    for pool, amount_key, kinds_key in (("矿物", "矿物数量", "矿物种类"), ("植物", "植物数量", "植物种类"), ("动物", "动物数量", "动物种类")):
        n, v = r[amount_key], r[kinds_key]
        for _ in range(math.ceil(v / 30)):
            if not pools[pool]:
                break
            if n > 5:
                amount = gen.real(n / 5, n)
                row = weighted_pick(pools[pool], gen)
                code = codes.get(row["内容"])
                if code is None:
                    continue
                key = str(code)
                products[key] = products.get(key, 0) + amount
    return products


def water_pass(t, products, gen, codes):
    clean, dirty = codes.get("净水"), codes.get("污水")
    if t not in (7, 8) or clean is None or dirty is None:
        return

    def span(a, b):
        return int(gen.real(a, b + 1))

    for _ in range(max(1, math.ceil(gen.real(0, 3)))):
        if t == 7:
            if gen.real() < 0.10:
                products[str(clean)] = products.get(str(clean), 0) + span(1, 7)
            else:
                products[str(dirty)] = products.get(str(dirty), 0) + span(1, 29)
        else:
            if gen.real() < 0.25:
                products[str(clean)] = products.get(str(clean), 0) + span(1, 14)
            else:
                products[str(dirty)] = products.get(str(dirty), 0) + span(10, 49)


# ------------------------------------------------------------------ inputs

def read_strongholds():
    path = os.path.join(ROOT, "data", "tables", "strongholds.json")
    try:
        with open(path, encoding="utf-8") as f:
            table = json.load(f)
        rows_ = table.get("据点", table) if isinstance(table, dict) else table
        out = [(int(r["位置"][0]), int(r["位置"][1]), r["名称"]) for r in rows_]
        if out:
            return out
    except (OSError, ValueError, KeyError, TypeError):
        pass
    return BUILTIN_STRONGHOLDS


def read_item_codes():
    """Item name -> code from the catalogue files; empty when there is none."""
    codes = {}
    for path in sorted(glob.glob(os.path.join(ROOT, "data", "tables", "items*.json"))):
        try:
            with open(path, encoding="utf-8") as f:
                data = json.load(f)
        except (OSError, ValueError):
            continue
        collect_codes(data, codes)
    return codes


def collect_codes(data, codes):
    if isinstance(data, dict):
        enum = data.get("物品代码")
        if isinstance(enum, dict):
            for name, code in enum.items():
                if isinstance(code, (int, float)):
                    codes.setdefault(name, int(code))
        items = data.get("物品", data.get("items"))
        if items is not None:
            collect_codes(items, codes)
            return
        for key, row in data.items():
            if isinstance(row, dict) and "名称" in row:
                code = row.get("编号", key)
                try:
                    codes.setdefault(row["名称"], int(code))
                except (TypeError, ValueError):
                    pass
    elif isinstance(data, list):
        for row in data:
            if isinstance(row, dict) and "名称" in row and "编号" in row:
                try:
                    codes.setdefault(row["名称"], int(row["编号"]))
                except (TypeError, ValueError):
                    pass


# ------------------------------------------------------------------ build

def build():
    strongholds = read_strongholds()
    codes = read_item_codes()
    n1, n2, n3 = value_noise(SEED + 1, 6), value_noise(SEED + 2, 3), value_noise(SEED + 3, 8)
    grid = [[terrain(x, y, n1, n2, n3) for x in range(SIZE)] for y in range(SIZE)]
    for x, y, name in strongholds:
        grid[y][x] = STRONGHOLD_GROUND.get(name, 2)
    problems = check(grid, strongholds)
    if problems:
        for p in problems:
            print("map:", p, file=sys.stderr)
        sys.exit(1)

    gen = Gen(SEED)
    cells = []
    for y in range(SIZE):
        row = []
        c = coast_x(y, n1(0, y))
        for x in range(SIZE):
            t = grid[y][x]
            ranges = RESOURCE_RANGES[t]
            res = {k: gen.whole(*ranges[k]) for k in FIELDS}
            res["产物"] = {}
            if t != 9:
                res["产物"] = compute_products(t, res, gen, codes)
                water_pass(t, res["产物"], gen, codes)
                res["产物"] = {k: round(v, 3) for k, v in res["产物"].items()}
            row.append({"土地类型": t, "图块": {"编号": overlay(t, x, y, gen, c)}, "资源": res})
        cells.append(row)
    return cells, len(codes)


def check(grid, strongholds):
    problems = []
    for x, y, name in strongholds:
        if grid[y][x] == 9:
            problems.append(f"{name} [{x}, {y}] lies in the sea")
        if grid[y][x] == 8:
            problems.append(f"{name} [{x}, {y}] lies in a lake")
    seen = {START}
    todo = deque([START])
    while todo:
        x, y = todo.popleft()
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            nx, ny = x + dx, y + dy
            if 0 <= nx < SIZE and 0 <= ny < SIZE and (nx, ny) not in seen and grid[ny][nx] != 9:
                seen.add((nx, ny))
                todo.append((nx, ny))
    for x, y, name in strongholds:
        if (x, y) not in seen:
            problems.append(f"{name} [{x}, {y}] cannot be reached by land from {list(START)}")
    return problems


def text_of(cells):
    return json.dumps(cells, ensure_ascii=False, indent=4, sort_keys=True) + "\n"


def main():
    cells, known = build()
    text = text_of(cells)
    if "--check" in sys.argv:
        with open(OUT, encoding="utf-8") as f:
            same = f.read() == text
        print("map.json is up to date" if same else "map.json differs from the tool's output")
        return 0 if same else 1
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "w", encoding="utf-8") as f:
        f.write(text)
    print(f"wrote {OUT} ({known} item codes known{'' if known else '; 产物 left empty'})")
    if known:
        names = {row["内容"] for rows_ in CATEGORIES.values() for row in rows_}
        missing = sorted(n for n in names if n not in read_item_codes())
        if missing:
            print("products not in the item catalogue (left out):", " ".join(missing))
    return 0


if __name__ == "__main__":
    sys.exit(main())
