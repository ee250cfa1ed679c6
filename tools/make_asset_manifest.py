#!/usr/bin/env python3
"""Writes data/asset_manifest.json: one row per picture the game draws from a sheet frame
or a file path, and one per sound it plays, each with a short caption (the placeholder
tile shows it where no art is built) and the table rows that use it. A picture row's
制法 says how it is made (MADE_BY below); the glyph of a drawn sheet's frame is chosen in
tools/art/<file>.txt (SHEETS), the emotion emoji in tools/art/emotions.txt, and
tools/icon_sheets.py rasterises both at build time.
Captions and users come from the tables, tools/event_pictures.json (the event pictures),
tools/art/pictures.txt (pictures no table names: place pictures, speakers' portraits,
effects, backgrounds, board tiles ...) and tools/art/sounds.txt (every sound).
The content validator (tests/content) checks that every picture and sound the game asks
for has a row. Run from the repository root; --check compares with the packaged file."""
import collections
import json
import pathlib
import sys

TABLES = pathlib.Path("data/tables")
ART = pathlib.Path("tools/art")

# The portraits the new-game setup offers for the leader, in its order (frontend/SetupScreen.cpp).
NEW_GAME_PORTRAITS = [1, 3, 129, 76]

# How a picture is made, the value of each row's 制法 (a row without one keeps its
# placeholder tile, which shows its caption):
#   图标    a glyph of the game-icons collection on a tile, chosen in a choices file
#   表情    an emoji of the Fluent Emoji Flat set, chosen in a choices file
#   扑克牌  a playing card drawn by tools/card_pictures.py
#   画面    drawn by the game itself at run time (its own scene, not a tile)
#   事件场景 an event picture painted by tools/event_scenes.py from the scenes chosen in
#           tools/art/event_scenes.txt (which refuses a picture without a row there)
# tools/icon_sheets.py draws the 图标 and 表情 rows; a tool of another kind of picture
# adds its value here and its rows below (a row made by a value not listed stops this tool).
MADE_BY = ("图标", "表情", "扑克牌", "画面", "事件场景")

# Sheet name -> frame size, the look of its tiles and the file of glyph choices. Frames
# are drawn at twice the size the screens show them where those are small, so they stay
# sharp on a large window. 外形 is the tile's shape: 圆角 (the default, a dark rounded
# tile), 图钉 (a map pin), 满格 (a ground tile filling the frame), 无底 (the glyph alone,
# outlined, laid over what lies under it).
# (The roaming units' icons on the map are their faction's emblem: unit_icons is that sheet.)
SHEETS = {
    "items_upper": {"说明": "物品", "帧宽": 80, "帧高": 80, "选择": "items.txt"},
    "skill_icons": {"说明": "技能", "帧宽": 80, "帧高": 80, "选择": "skills.txt",
                    "底色": "#1d2633", "边色": "#34465c", "图色": "#f2dca0"},
    "状态图标": {"说明": "状态", "帧宽": 64, "帧高": 64, "选择": "statuses.txt",
                "按类型": {"0": {"底色": "#17301f", "边色": "#2f6a40", "图色": "#b6f0a8"},
                         "1": {"底色": "#1f2633", "边色": "#46546b", "图色": "#d4dcea"},
                         "2": {"底色": "#3a1a1a", "边色": "#7a3434", "图色": "#ffb4a8"}}},
    "阵营标志": {"说明": "阵营", "帧宽": 128, "帧高": 128, "选择": "factions.txt", "别名": ["unit_icons"],
                "底色": "#2a2320", "边色": "#5a4a38", "图色": "#f0d8a8"},
    "头像": {"说明": "头像", "帧宽": 128, "帧高": 128, "选择": "portraits.txt", "别名": ["portraits"],
            "底色": "#262a30", "边色": "#444b55", "图色": "#e8e2d6"},
    # The battle cards' pictures, shown at 48 × 48 on the card face; the tile takes the
    # colours of the card's kind (主类型), as its border does.
    "卡牌图标": {"说明": "战斗卡牌", "帧宽": 96, "帧高": 96, "选择": "cards.txt",
               "按类型": {"0": {"底色": "#3a1c1a", "边色": "#8a3a30", "图色": "#ffd6c4"},
                        "1": {"底色": "#18263a", "边色": "#3a5a8c", "图色": "#cfe0ff"},
                        "2": {"底色": "#1a3320", "边色": "#3a7a48", "图色": "#c8f0c0"}}},
    "成就奖杯": {"说明": "成就奖杯", "帧宽": 96, "帧高": 96, "选择": "trophies.txt",
               "底色": "#24221f", "边色": "#4a4438"},
    "任务状态": {"说明": "任务状态", "帧宽": 48, "帧高": 48, "选择": "tasks.txt"},
    "强化图标": {"说明": "单位卡的强化标记", "帧宽": 40, "帧高": 40, "选择": "boosts.txt", "外形": "无底"},
    # An event waiting on a cell: a warm tile, unlike the places' pins.
    "map_marks": {"说明": "地图标记", "帧宽": 56, "帧高": 56, "选择": "map_marks.txt",
                  "底色": "#3a2410", "边色": "#f0c060", "图色": "#ffd060"},
    # The places on the world map, shown at 40 × 36: a pin with a light rim that reads
    # over every colour of the land.
    "map_places": {"说明": "地图上的据点", "帧宽": 80, "帧高": 72, "选择": "places.txt", "外形": "图钉",
                   "底色": "#2a1e16", "边色": "#fff2d0", "图色": "#ffe2a8"},
    "网格地形": {"说明": "网格战斗的地面", "帧宽": 96, "帧高": 96, "选择": "grid_ground.txt", "外形": "满格"},
    "网格内容": {"说明": "网格战斗的装饰与障碍", "帧宽": 96, "帧高": 96, "选择": "grid_things.txt", "外形": "无底"},
    # The waypoint sprite's frames: a sign that sways on its post (0 to 3), then shrinks away
    # (4 to 7) when the sprite has reached its last point.
    "路标": {"说明": "路标", "帧宽": 64, "帧高": 64, "选择": "waypoints.txt", "外形": "无底"},
    # What a hit throws off a grid-battle token, shown at 16 × 16 beside the damage number.
    "战斗碎片": {"说明": "网格战斗中飞溅的碎屑", "帧宽": 32, "帧高": 32, "选择": "debris.txt", "外形": "无底"},
    # The item words' icons beside each word (24 × 24) and the crafting categories' on their
    # tabs (20 × 20), each frame numbered as its table numbers it (items/ItemPicture.h).
    "词条图标": {"说明": "物品词条", "帧宽": 48, "帧高": 48, "选择": "item_words.txt",
              "底色": "#1f2328", "边色": "#3c4450", "图色": "#e6dcc4"},
    "物品类别": {"说明": "制造类别", "帧宽": 40, "帧高": 40, "选择": "item_types.txt",
              "底色": "#262320", "边色": "#4a4236", "图色": "#f0d8a0"},
    # Marks of the interface: the padlock over a battle card that cannot be played, on the
    # card's own dark badge (40 × 40).
    "界面图标": {"说明": "界面标记", "帧宽": 80, "帧高": 80, "选择": "ui_marks.txt", "外形": "无底",
              "图色": "#d8d8dc"},
}

# Sheets the game draws itself (the world map's land, its overlay and its fog): their
# rows are 画面. Frame sizes as the screens draw them.
DRAWN_SHEETS = {
    "gfx/map/terrain.png": {"说明": "大地图地形", "帧宽": 48, "帧高": 48},
    "gfx/map/overlay.png": {"说明": "大地图地貌", "帧宽": 48, "帧高": 48},
    "gfx/map/shadow.png": {"说明": "大地图迷雾", "帧宽": 48, "帧高": 48},
}

# Single pictures by the start of their path: how each kind is made.
PATH_KINDS = [
    ("gfx/battle/", "画面"),   # the card battle's backgrounds: a drawn, scrolling scene
    ("gfx/effects/", "画面"),  # the battle's effects: drawn shapes
    ("gfx/card/", "扑克牌"),
    ("gfx/event_pic/", "事件场景"),
]

# Single pictures drawn from a glyph: the choices file and the sheet whose look they take
# (a path row's glyph is chosen in its sheet's file, keyed by the path).
PATH_CHOICES = {"portraits.txt": "头像"}
# The emoji pictures: choices file, and the size they are drawn at (twice the 20 × 20 the
# dialogue shows them).
EMOJI_CHOICES = {"emotions.txt": 40}

# The land types of the map (0 to 9) and the terrain tile each is drawn with
# (world/MapView.cpp, 地形图块); the overlay tiles of the packaged map by number.
LAND_NAMES = ["树林", "密林", "平原", "荒原", "丘陵", "山地", "沙漠", "沼泽", "大湖", "海洋"]
TERRAIN_TILE = {0: 1, 1: 1, 3: 2, 6: 3, 7: 4, 8: 60, 9: 61}
OVERLAY_NAMES = {0: "零星的树", 1: "茂密的树冠", 2: "山峰", 3: "岩石", 4: "仙人掌", 5: "沙丘", 6: "芦苇",
                 7: "枯灌木", 8: "盐壳", 9: "波浪"}

# The card hand's pictures (main/HubWindows.cpp): suit tag and rank, and the face-down card.
CARD_SUITS = [("RH", "红桃"), ("RB", "方片"), ("BP", "黑桃"), ("BS", "梅花")]
CARD_RANKS = {1: "A", 11: "J", 12: "Q", 13: "K"}

TROPHIES = {0: "铜奖杯", 1: "银奖杯", 2: "金奖杯"}
# The catch-the-food game's kinds by 种类: three foods worth 1, 2 and 4, and two spoiled ones.
FOOD_KINDS = {0: "食物", 1: "美味", 2: "珍馐", 3: "馊饭", 4: "烂菜叶"}
SLOT_COIN = 760  # the coin the slot machine throws into its tray (src/trade/SlotMachine.cpp)


def item_frame(n):
    """An item picture number as (sheet, frame): below 1200 the upper sheet, from 1200 the lower."""
    return ("items_upper", n) if n < 1200 else ("items_lower", n % 1200)


def load(name):
    return json.loads((TABLES / name).read_text(encoding="utf-8"))


def choices(file):
    """key -> (icon, glyph colour or None, kind override or None, scale or None), from a
    choices file: "key icon [#colour] [kind] [xscale]". A key is a frame number, or a path
    for a single picture; the scale is the glyph's share of a tile without backdrop."""
    out = {}
    for n, line in enumerate((ART / file).read_text(encoding="utf-8").splitlines(), 1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        parts = line.split()
        if len(parts) < 2:
            raise SystemExit(f"{ART / file}:{n}: a row is a frame or path, then an icon")
        key = int(parts[0]) if parts[0].isdigit() else parts[0]
        icon = parts[1]
        colour = next((p for p in parts[2:] if p.startswith("#")), None)
        kind = next((int(p) for p in parts[2:] if p.isdigit()), None)
        scale = next((float(p[1:]) for p in parts[2:] if p.startswith("x")), None)
        if key in out:
            raise SystemExit(f"{ART / file}:{n}: {key} chosen twice")
        out[key] = (icon, colour, kind, scale)
    return out


def authored(file):
    """Rows of a captions file: "sheet frame caption" or "path caption" per line."""
    out = []
    for n, line in enumerate((ART / file).read_text(encoding="utf-8").splitlines(), 1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        parts = line.split(None, 2)
        sheet_row = parts[0] in SHEETS or parts[0] in DRAWN_SHEETS or "/" not in parts[0]
        if sheet_row and len(parts) == 3 and parts[1].isdigit():
            out.append(((parts[0], int(parts[1])), parts[2], f"{file}:{n}"))
        elif not sheet_row and len(parts) >= 2:
            out.append((("", parts[0]), line[len(parts[0]):].strip(), f"{file}:{n}"))
        else:
            raise SystemExit(f"{ART / file}:{n}: a row is a sheet, a frame and a caption, or a path and a caption")
    return out


def skill_name(row):
    return row.get("名称") or row["内容"][0].get("名称") or row["键"]


def users():
    """(sheet, frame) or ("", path) -> [(caption, user, kind or None)]: every picture the
    tables name, with the row that names it (a status's or a card's kind colours its tile)."""
    out = collections.defaultdict(list)
    for code, row in load("items.json")["物品"].items():
        out[item_frame(row["图片"])].append((row["名称"], f"物品 {code} {row['名称']}", None))
    for row in load("skills.json")["技能"]:
        name = skill_name(row)
        out[("skill_icons", row["图标"])].append((name, f"技能 {row['编号']} {name}", None))
    for row in load("statuses.json")["状态"]:
        out[("状态图标", row["图像"])].append((row["名称"], f"状态 {row['编号']} {row['名称']}", row["类型"]))
    for row in load("factions.json")["阵营"]:
        out[("阵营标志", row["标志"])].append((row["名称"], f"阵营 {row['编号']} {row['名称']}", None))
    out[("阵营标志", 24)].append(("未知", "战斗 未知阵营", None))
    for row in load("hero_templates.json"):
        if "头像" in row:
            out[("头像", row["头像"])].append((row["名称"], f"英雄 {row['编号']} {row['名称']}", None))
    for i, frame in enumerate(NEW_GAME_PORTRAITS):
        out[("头像", frame)].append(("开局头像", f"开局头像 {i}", None))
    for row in load("grid_actions.json")["战斗技能"]:
        if row.get("图标") is not None:
            out[("skill_icons", row["图标"])].append((row["名称"], f"网格行动 {row['编号']} {row['名称']}", None))
    for row in load("cards.json")["新战斗技能"]:
        if row.get("图标") is not None:
            out[("卡牌图标", row["图标"])].append((row["名称"], f"卡牌 {row['编号']} {row['名称']}", row["主类型"]))
    for code, row in load("item_words.json")["词条"].items():
        if row.get("可视", True) and row.get("图标"):
            out[("词条图标", row["图标"])].append((row["名称"], f"词条 {code} {row['名称']}", None))
    for code, row in load("item_types.json")["类型"].items():
        out[("物品类别", row["图像"])].append((row["名称"], f"物品类别 {code} {row['名称']}", None))
    out[("界面图标", 0)].append(("锁定", "战斗卡牌 锁定", None))
    for row in load("traders.json")["交易者"]:
        out[("头像", row["头像"])].append((row["姓名"], f"交易者 {row['编号']} {row['姓名']}", None))
    for row in load("strongholds.json")["据点"]:
        out[("map_places", row.get("图像", 0))].append((row["名称"], f"据点 {row['名称']}", None))
        out[("", f"gfx/event_pic/{row.get('事件图像', 1)}.jpg")].append(
            (f"发现{row['名称']}", f"据点 {row['名称']} 的发现", None))
    out[("map_places", 3)].append(("营地", "营地的标记", None))
    for row in load("buildings.json")["建筑"]:
        if "图像" in row:
            out[("", f"gfx/event_pic/{row['图像']}.jpg")].append((row["名称"], f"建筑 {row['编号']} {row['名称']}", None))
    for row in load("achievements.json")["成就"]:
        out[("成就奖杯", row["等级"])].append((TROPHIES.get(row["等级"], "奖杯"), f"成就 {row['编号']} {row['名称']}", None))
    for row in json.loads(pathlib.Path("tools/event_pictures.json").read_text(encoding="utf-8")):
        out[("", f"gfx/event_pic/{row['编号']}.jpg")].append(
            (row["说明"], "事件 " + "、".join(row.get("事件", [])), None))
    for land, name in enumerate(LAND_NAMES):
        tile = TERRAIN_TILE.get(land, 0)
        out[("gfx/map/terrain.png", tile)].append((name, f"土地类型 {land} {name}", None))
    tiles = {cell["图块"]["编号"] for row in json.loads(pathlib.Path("data/gfx/map.json").read_text(encoding="utf-8"))
             for cell in row if cell.get("图块", {}).get("编号") is not None}
    for t in sorted(tiles):
        out[("gfx/map/overlay.png", t)].append((OVERLAY_NAMES.get(t, f"地貌{t}"), f"地图 地貌 {t}", None))
    out[("gfx/map/shadow.png", 0)].append(("迷雾", "地图 未探明的格子", None))
    for tag, suit in CARD_SUITS:
        for rank in range(1, 14):
            out[("", f"gfx/card/{tag}_{rank}.png")].append((suit + CARD_RANKS.get(rank, str(rank)), "扑克牌", None))
    out[("", "gfx/card/null.png")].append(("扑克牌背面", "扑克牌", None))
    games = load("trade_games.json")
    for row in games["老虎机图案"]:
        out[item_frame(row["图像"])].append((row["名称"], f"老虎机图案 {row['图案']} {row['名称']}", None))
    out[item_frame(SLOT_COIN)].append(("硬币", "老虎机 落下的硬币", None))
    for row in games["接食物"]:
        name = FOOD_KINDS.get(row["种类"], "食物")
        out[item_frame(row["图像"])].append((name, f"接食物 种类 {row['种类']} {name}", None))
    return out


# The tables whose rows are the first users of the five first drawn sheets' frames.
OWN_USERS = {"物品", "技能", "状态", "阵营", "战斗", "英雄", "开局头像", "词条", "物品类别"}


def caption(names):
    seen = list(dict.fromkeys(n for n in names if n != "开局头像")) or ["开局头像"]
    return "、".join(seen[:2]) + ("等" if len(seen) > 2 else "")


def collect_rows():
    """(sheet, frame) or ("", path) -> {"说明", "用于", "kinds"}: every picture row, from the
    tables and the authored captions (which win over the tables' names)."""
    rows = {}
    for key, who in users().items():
        # A drawn sheet's own table names its frames; the other tables that show a frame
        # (a grid action's skill icon, a trader's portrait) name it only where none does.
        own = [n for n, u, _ in who if u.split()[0] in OWN_USERS]
        rows[key] = {"说明": caption(own or [n for n, _, _ in who]), "用于": [u for _, u, _ in who],
                     "kinds": sorted({k for _, _, k in who if k is not None})}
    seen = {}
    for key, text, where in authored("pictures.txt"):
        sheet, frame = key
        if sheet and sheet not in SHEETS and sheet not in DRAWN_SHEETS:
            raise SystemExit(f"{where}: no sheet named {sheet}")
        if key in seen:
            raise SystemExit(f"{where}: {sheet or frame} {frame if sheet else ''} already captioned at {seen[key]}")
        seen[key] = where
        rows.setdefault(key, {"说明": text, "用于": [], "kinds": []})["说明"] = text
    return rows


def glyph_choices():
    """(sheet, frame) or ("", path) -> (制法, icon, colour, kind, look, scale): every glyph chosen,
    and the faults of the choices files (a row with no glyph, a glyph for no row)."""
    out = {}
    for sheet, sheet_def in SHEETS.items():
        for frame, (icon, colour, kind, scale) in choices(sheet_def["选择"]).items():
            if isinstance(frame, int):
                out[(sheet, frame)] = ("图标", icon, colour, kind, None, scale)
            elif PATH_CHOICES.get(sheet_def["选择"]) == sheet:
                out[("", frame)] = ("图标", icon, colour, kind, sheet, scale)
            else:
                raise SystemExit(f"{ART / sheet_def['选择']}: {frame}: only a frame number of {sheet}")
    for file, size in EMOJI_CHOICES.items():
        for path, (icon, _, _, _) in choices(file).items():
            if isinstance(path, int):
                raise SystemExit(f"{ART / file}: {path}: an emoji picture is a path")
            out[("", path)] = ("表情", icon, None, None, size, None)
    return out


def picture_row(key, row, chosen):
    """One row of the manifest: where it is, how it is made and from what, its caption and users."""
    sheet, frame = key
    out = {"图集": sheet, "帧": frame} if sheet else {"路径": frame}
    made = None
    if key in chosen:
        made, icon, colour, kind, look, scale = chosen[key]
        out["制法"] = made
        out["图标"] = icon
        if made == "表情":
            out["宽"] = out["高"] = look
        elif look:
            out["外观"] = look
        kinds = row["kinds"]
        if len(kinds) > 1 and kind is None:
            raise SystemExit(f"{sheet} frame {frame}: rows of kinds {kinds}; choose one")
        if kind is not None or kinds:
            out["类型"] = kind if kind is not None else kinds[0]
        if colour:
            out["图色"] = colour
        if scale:
            out["比例"] = scale
    elif sheet in DRAWN_SHEETS:
        out["制法"] = "画面"
    elif not sheet:
        made = next((m for prefix, m in PATH_KINDS if frame.startswith(prefix)), None)
        if made:
            out["制法"] = made
    if sheet in SHEETS and key not in chosen:
        raise SystemExit(f"{sheet} frame {frame} ({row['说明']}): no glyph chosen in {ART / SHEETS[sheet]['选择']}")
    if "制法" in out and out["制法"] not in MADE_BY:
        where = f"{sheet} frame {frame}" if sheet else frame
        raise SystemExit(f"{where} ({row['说明']}): made by {out['制法']}, which is none of {', '.join(MADE_BY)}")
    out["说明"] = row["说明"]
    if row["用于"]:
        out["用于"] = row["用于"]
    return out


def row_order(r):
    if "图集" in r:
        sheets = list(SHEETS) + list(DRAWN_SHEETS)
        return (0, sheets.index(r["图集"]) if r["图集"] in sheets else len(sheets), r["图集"], r["帧"])
    return (1, 0, r["路径"], 0)


def main():
    rows = collect_rows()
    chosen = glyph_choices()
    unused = [k for k in chosen if k not in rows]
    if unused:
        raise SystemExit(f"glyphs chosen for no picture: {unused}")
    pictures = sorted((picture_row(key, row, chosen) for key, row in rows.items()), key=row_order)
    sheets = {name: {k: v for k, v in d.items() if k != "选择"} | {"制法": "图标"} for name, d in SHEETS.items()}
    sheets.update({name: d | {"制法": "画面"} for name, d in DRAWN_SHEETS.items()})
    sounds = []
    for (_, path), text, where in authored("sounds.txt"):
        if not path.startswith("bgm/"):
            raise SystemExit(f"{where}: a sound is a packaged path under bgm/")
        if any(s["路径"] == path for s in sounds):
            raise SystemExit(f"{where}: {path} listed twice")
        sounds.append({"路径": path, "说明": text})
    out = {"说明": "Every picture the game draws, by sheet frame or path, and every sound it plays. A picture's "
                   "制法 says how it is made: 图标, a glyph of the game-icons collection on a tile; 表情, an emoji of "
                   "the Fluent Emoji Flat set; 扑克牌, a playing card of tools/card_pictures.py; 画面, drawn by the "
                   "game itself; 事件场景, an event picture of tools/event_scenes.py. Rows without one keep their placeholder, a tile showing the caption. Each row has "
                   "its caption and the rows that use it. Written by tools/make_asset_manifest.py; the glyphs are "
                   "rasterised by tools/icon_sheets.py.",
           "图集": sheets, "图片": pictures, "声音": sounds}
    text = json.dumps(out, ensure_ascii=False, indent=1) + "\n"
    target = pathlib.Path("data/asset_manifest.json")
    if "--check" in sys.argv[1:]:
        if target.read_text(encoding="utf-8") != text:
            raise SystemExit("data/asset_manifest.json is not what tools/make_asset_manifest.py writes: run it")
        return
    target.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
