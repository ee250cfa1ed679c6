#!/usr/bin/env python3
"""Writes data/asset_manifest.json: one row per picture the game draws from a sheet frame
or a file path, with the icon it is drawn from (tools/icon_sheets.py rasterises it at build
time), a short caption (the placeholder tile shows it where no art is built) and the table
rows that use it. The icon chosen for each frame is authored in tools/art/<sheet>.txt;
captions and users come from the tables. Run from the repository root."""
import collections
import json
import pathlib

TABLES = pathlib.Path("data/tables")
ART = pathlib.Path("tools/art")

# The portraits the new-game setup offers for the leader, in its order (frontend/SetupScreen.cpp).
NEW_GAME_PORTRAITS = [1, 3, 129, 76]

# Sheet name -> frame size, the look of its tiles, and the file of icon choices.
SHEETS = {
    "items_upper": {"说明": "物品", "帧宽": 80, "帧高": 80, "选择": "items.txt"},
    "skill_icons": {"说明": "技能", "帧宽": 80, "帧高": 80, "选择": "skills.txt",
                    "底色": "#1d2633", "边色": "#34465c", "图色": "#f2dca0"},
    "状态图标": {"说明": "状态", "帧宽": 64, "帧高": 64, "选择": "statuses.txt",
                "按类型": {"0": {"底色": "#17301f", "边色": "#2f6a40", "图色": "#b6f0a8"},
                         "1": {"底色": "#1f2633", "边色": "#46546b", "图色": "#d4dcea"},
                         "2": {"底色": "#3a1a1a", "边色": "#7a3434", "图色": "#ffb4a8"}}},
    "阵营标志": {"说明": "阵营", "帧宽": 128, "帧高": 128, "选择": "factions.txt",
                "底色": "#2a2320", "边色": "#5a4a38", "图色": "#f0d8a8"},
    "头像": {"说明": "头像", "帧宽": 128, "帧高": 128, "选择": "portraits.txt", "别名": ["portraits"],
            "底色": "#262a30", "边色": "#444b55", "图色": "#e8e2d6"},
}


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


def skill_name(row):
    return row.get("名称") or row["内容"][0].get("名称") or row["键"]


def users():
    """(sheet, frame) -> [(caption, user, status kind or None)] from the tables."""
    out = collections.defaultdict(list)
    for code, row in load("items.json")["物品"].items():
        frame = row["图片"]
        sheet = "items_upper" if frame < 1200 else "items_lower"
        out[(sheet, frame % 1200)].append((row["名称"], f"物品 {code} {row['名称']}", None))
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


def caption(names):
    seen = list(dict.fromkeys(n for n in names if n != "开局头像")) or ["开局头像"]
    return "、".join(seen[:2]) + ("等" if len(seen) > 2 else "")


def main():
    used = users()
    rows, sheets = [], {}
    for sheet, spec in SHEETS.items():
        sheets[sheet] = {k: v for k, v in spec.items() if k != "选择"}
        chosen = choices(spec["选择"])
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
    out = {"说明": "Every picture the game draws, by sheet frame or path: the icon of the game-icons "
                   "collection it is drawn from, a caption for its placeholder and the rows that use it. "
                   "Written by tools/make_asset_manifest.py; rasterised by tools/icon_sheets.py.",
           "图集": sheets, "图片": rows}
    pathlib.Path("data/asset_manifest.json").write_text(
        json.dumps(out, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
