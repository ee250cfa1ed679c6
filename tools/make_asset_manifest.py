#!/usr/bin/env python3
"""Writes data/asset_manifest.json: one row per picture the game draws from a sheet frame
or a file path, and one per sound it plays, each with a short caption (the placeholder
tile shows it where no art is built) and the table rows that use it. Pictures of the five
drawn sheets carry the icon they are drawn from (tools/icon_sheets.py rasterises it at
build time), chosen in tools/art/<sheet>.txt; every other row keeps its placeholder.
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

# Sheet name -> frame size, the look of its tiles, and the file of icon choices.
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
}


# Sheets with no art yet: every frame is a placeholder tile showing its caption. Frame
# sizes as the screens draw them.
PENDING_SHEETS = {
    "map_places": {"说明": "地图上的据点", "帧宽": 40, "帧高": 36},
    "map_marks": {"说明": "地图标记", "帧宽": 28, "帧高": 28},
    "成就奖杯": {"说明": "成就奖杯", "帧宽": 48, "帧高": 48},
    "任务状态": {"说明": "任务状态", "帧宽": 24, "帧高": 24},
    "强化图标": {"说明": "单位卡的强化标记", "帧宽": 20, "帧高": 20},
    "卡牌图标": {"说明": "战斗卡牌", "帧宽": 48, "帧高": 48},
    "网格地形": {"说明": "网格战斗的地面", "帧宽": 48, "帧高": 48},
    "网格内容": {"说明": "网格战斗的装饰与障碍", "帧宽": 48, "帧高": 48},
    "战斗碎片": {"说明": "网格战斗中飞溅的碎屑", "帧宽": 16, "帧高": 16},
    "gfx/map/terrain.png": {"说明": "大地图地形", "帧宽": 48, "帧高": 48},
    "gfx/map/overlay.png": {"说明": "大地图地貌", "帧宽": 48, "帧高": 48},
    "gfx/map/shadow.png": {"说明": "大地图迷雾", "帧宽": 48, "帧高": 48},
}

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
    """frame -> (icon, glyph colour or None, kind override or None), from a choices file."""
    out = {}
    for n, line in enumerate((ART / file).read_text(encoding="utf-8").splitlines(), 1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        parts = line.split()
        frame, icon = int(parts[0]), parts[1]
        colour = next((p for p in parts[2:] if p.startswith("#")), None)
        kind = next((int(p) for p in parts[2:] if p.isdigit()), None)
        if frame in out:
            raise SystemExit(f"{ART / file}:{n}: frame {frame} chosen twice")
        out[frame] = (icon, colour, kind)
    return out


def authored(file):
    """Rows of a captions file: "sheet frame caption" or "path caption" per line."""
    out = []
    for n, line in enumerate((ART / file).read_text(encoding="utf-8").splitlines(), 1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        parts = line.split(None, 2)
        sheet_row = parts[0] in SHEETS or parts[0] in PENDING_SHEETS or "/" not in parts[0]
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
    """(sheet, frame) -> [(caption, user, status kind or None)] from the tables."""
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
    return out


def extra_users():
    """(sheet, frame) or ("", path) -> [(caption, user)]: pictures the tables name beyond the
    five drawn sheets' own rows; they keep their placeholder unless an icon was chosen."""
    out = collections.defaultdict(list)
    for row in load("grid_actions.json")["战斗技能"]:
        if row.get("图标") is not None:
            out[("skill_icons", row["图标"])].append((row["名称"], f"网格行动 {row['编号']} {row['名称']}"))
    for row in load("cards.json")["新战斗技能"]:
        if row.get("图标") is not None:
            out[("卡牌图标", row["图标"])].append((row["名称"], f"卡牌 {row['编号']} {row['名称']}"))
    for row in load("traders.json")["交易者"]:
        out[("头像", row["头像"])].append((row["姓名"], f"交易者 {row['编号']} {row['姓名']}"))
    for row in load("strongholds.json")["据点"]:
        out[("map_places", row.get("图像", 0))].append((row["名称"], f"据点 {row['名称']}"))
        out[("", f"gfx/event_pic/{row.get('事件图像', 1)}.jpg")].append((f"发现{row['名称']}", f"据点 {row['名称']} 的发现"))
    out[("map_places", 3)].append(("营地", "营地的标记"))
    for row in load("buildings.json")["建筑"]:
        if "图像" in row:
            out[("", f"gfx/event_pic/{row['图像']}.jpg")].append((row["名称"], f"建筑 {row['编号']} {row['名称']}"))
    for row in load("achievements.json")["成就"]:
        out[("成就奖杯", row["等级"])].append((TROPHIES.get(row["等级"], "奖杯"), f"成就 {row['编号']} {row['名称']}"))
    for row in json.loads(pathlib.Path("tools/event_pictures.json").read_text(encoding="utf-8")):
        out[("", f"gfx/event_pic/{row['编号']}.jpg")].append((row["说明"], "事件 " + "、".join(row.get("事件", []))))
    for land, name in enumerate(LAND_NAMES):
        tile = TERRAIN_TILE.get(land, 0)
        out[("gfx/map/terrain.png", tile)].append((name, f"土地类型 {land} {name}"))
    tiles = {cell["图块"]["编号"] for row in json.loads(pathlib.Path("data/gfx/map.json").read_text(encoding="utf-8"))
             for cell in row if cell.get("图块", {}).get("编号") is not None}
    for t in sorted(tiles):
        out[("gfx/map/overlay.png", t)].append((OVERLAY_NAMES.get(t, f"地貌{t}"), f"地图 地貌 {t}"))
    out[("gfx/map/shadow.png", 0)].append(("迷雾", "地图 未探明的格子"))
    for tag, suit in CARD_SUITS:
        for rank in range(1, 14):
            out[("", f"gfx/card/{tag}_{rank}.png")].append((suit + CARD_RANKS.get(rank, str(rank)), "扑克牌"))
    out[("", "gfx/card/null.png")].append(("扑克牌背面", "扑克牌"))
    games = load("trade_games.json")
    for row in games["老虎机图案"]:
        out[item_frame(row["图像"])].append((row["名称"], f"老虎机图案 {row['图案']} {row['名称']}"))
    out[item_frame(SLOT_COIN)].append(("硬币", "老虎机 落下的硬币"))
    for row in games["接食物"]:
        name = FOOD_KINDS.get(row["种类"], "食物")
        out[item_frame(row["图像"])].append((name, f"接食物 种类 {row['种类']} {name}"))
    return out


def caption(names):
    seen = list(dict.fromkeys(n for n in names if n != "开局头像")) or ["开局头像"]
    return "、".join(seen[:2]) + ("等" if len(seen) > 2 else "")


def main():
    used = users()
    rows, sheets = [], {}
    for sheet, sheet_def in SHEETS.items():
        sheets[sheet] = {k: v for k, v in sheet_def.items() if k != "选择"}
        chosen = choices(sheet_def["选择"])
        frames = sorted(f for (s, f) in used if s == sheet)
        missing = [f for f in frames if f not in chosen]
        unused = [f for f in chosen if (sheet, f) not in used]
        if missing or unused:
            raise SystemExit(f"{sheet}: frames without an icon {missing}, icons for no row {unused}")
        for frame in frames:
            icon, colour, kind = chosen[frame]
            who = used[(sheet, frame)]
            row = {"图集": sheet, "帧": frame, "图标": icon, "说明": caption(n for n, _, _ in who),
                   "用于": [u for _, u, _ in who]}
            kinds = sorted({k for _, _, k in who if k is not None})
            if kinds:
                if len(kinds) > 1 and kind is None:
                    raise SystemExit(f"{sheet} frame {frame}: statuses of kinds {kinds}; choose one")
                row["类型"] = kind if kind is not None else kinds[0]
            if colour:
                row["图色"] = colour
            rows.append(row)
    # The rows of the drawn sheets' other users and of the pending sheets, with the
    # authored captions over them.
    by_key = {(r["图集"], r["帧"]): r for r in rows}
    extra = extra_users()
    for (sheet, frame), who in sorted(extra.items(), key=lambda kv: (kv[0][0], str(kv[0][1]))):
        key = (sheet, frame)
        if sheet in SHEETS and key in by_key:
            by_key[key]["用于"] += [u for _, u in who]
            continue
        row = {"图集": sheet, "帧": frame} if sheet else {"路径": frame}
        if sheet in SHEETS and frame in choices(SHEETS[sheet]["选择"]):
            row["图标"] = choices(SHEETS[sheet]["选择"])[frame][0]
        row.update({"说明": caption(n for n, _ in who), "用于": [u for _, u in who]})
        by_key[key] = row
        rows.append(row)
    seen = {}
    for key, text, where in authored("pictures.txt"):
        sheet, frame = key
        if sheet and sheet not in SHEETS and sheet not in PENDING_SHEETS:
            raise SystemExit(f"{where}: no sheet named {sheet}")
        if key in seen:
            raise SystemExit(f"{where}: {sheet or frame} {frame if sheet else ''} already captioned at {seen[key]}")
        seen[key] = where
        if key in by_key:
            by_key[key]["说明"] = text
            continue
        row = {"图集": sheet, "帧": frame} if sheet else {"路径": frame}
        if sheet in SHEETS and frame in choices(SHEETS[sheet]["选择"]):
            row["图标"] = choices(SHEETS[sheet]["选择"])[frame][0]
        row["说明"] = text
        by_key[key] = row
        rows.append(row)
    rows.sort(key=lambda r: (0, list(SHEETS).index(r["图集"]) if r["图集"] in SHEETS else len(SHEETS), r["图集"], r["帧"])
              if "图集" in r else (1, 0, r["路径"], 0))
    sounds = []
    for (_, path), text, where in authored("sounds.txt"):
        if not path.startswith("bgm/"):
            raise SystemExit(f"{where}: a sound is a packaged path under bgm/")
        if any(s["路径"] == path for s in sounds):
            raise SystemExit(f"{where}: {path} listed twice")
        sounds.append({"路径": path, "说明": text})
    out = {"说明": "Every picture the game draws, by sheet frame or path, and every sound it plays: the icon "
                   "of the game-icons collection a picture is drawn from (rows without one keep their placeholder), "
                   "a caption for its placeholder and the rows that use it. Written by tools/make_asset_manifest.py; "
                   "rasterised by tools/icon_sheets.py.",
           "图集": sheets, "待画图集": PENDING_SHEETS, "图片": rows, "声音": sounds}
    text = json.dumps(out, ensure_ascii=False, indent=1) + "\n"
    target = pathlib.Path("data/asset_manifest.json")
    if "--check" in sys.argv[1:]:
        if target.read_text(encoding="utf-8") != text:
            raise SystemExit("data/asset_manifest.json is not what tools/make_asset_manifest.py writes: run it")
        return
    target.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
