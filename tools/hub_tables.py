#!/usr/bin/env python3
"""Builds the hub's tables under data/tables/:

clock.json     the roaming-group spawn table (group, weight, cells, faction) and
               the city flags the clock moves (every hour, every day, on the
               restock days, every month), each a small operation on one flag;
new_game.json  the four origins a new game may start from (place, money, opening
               event, gear, skills, bag) and the recipes every game starts with.

Groups, factions, items and skills are written by name; the hub resolves them
when it loads and refuses a name that names nothing.
Re-run after editing:  python3 tools/hub_tables.py   (--check: compare only)"""
import json
import pathlib
import sys

OUT = pathlib.Path(__file__).resolve().parent.parent / "data" / "tables"

# --- spawn table: group | weight | x range | y range | faction (its emblem marks the unit)
SPAWN = """
丧尸群1 | 150 | 0 47 | 0 47 | 丧尸
丧尸群2 | 100 | 0 47 | 0 47 | 丧尸
旧金山警察 | 20 | 1 7 | 30 36 | 大湾区商会
荒野掠夺者 | 150 | 0 47 | 0 47 | 荒野掠夺者
邪教徒 | 80 | 21 41 | 9 29 | 邪教徒
狮群 | 10 | 0 47 | 0 47 | 野生动物
黑熊 | 10 | 0 47 | 0 47 | 野生动物
野狗群 | 40 | 0 47 | 0 47 | 野生动物
变异植物群 | 40 | 0 47 | 0 47 | 变异植物
猿猴群 | 20 | 0 47 | 0 47 | 野生动物
失控机器人群 | 40 | 0 47 | 0 47 | 失控机器人
"""

# --- city flags: when | flag | operation | argument
#   置 v        set to v
#   加 n [lo hi] add n (whole), kept within lo..hi when given
#   倒数        count down by one towards 0 (a part of an hour counts as one)
#   抽取 lo hi  a whole number drawn in lo..hi (truncated), in the order written
#   利息 r      add the whole part of the flag times r
CITY_FLAGS = """
每时 | 拉斯维加斯_凯撒宫住宿时间 | 倒数 |
每日 | 盐湖城_节日随机 | 置 | false
每日 | 盐湖城_上次节日时间 | 加 | 1
每日 | 随机城市事件倒计时 | 加 | 1
每日 | 拉斯维加斯_自动售货机冷却 | 加 | -1 0 99
补货日 | 索菲亚_本期刮刮卡数字 | 抽取 | 15 84
补货日 | 拉斯维加斯_装备轮盘赌种子 | 抽取 | -999999 999999
每月 | 旧金山商会存款 | 利息 | 0.005
"""
RESTOCK_DAYS = [6, 12, 18, 24, 30]

# --- origins: the new game's 职业 choice. 装备: slot item quality; 背包: item quality
# [extra record]; 最后移动: the party moves after everything else (so the map keeps
# the start the origin's event chose); 刷新所有单位: the map redraws its units.
ORIGINS = [
    {"编号": 0, "位置": [16, 18, 0], "资金": 0, "事件": "起源_迷茫失忆者"},
    {"编号": 1, "位置": [4, 33, 0], "资金": 2000, "事件": "起源_破产商人",
     "装备": [(1, "眼镜1", 80), (2, "尖头鳄鱼皮鞋", 80), (3, "黑色礼服", 80), (10, "黑色礼裤", 80), (9, "公文包", 80)],
     "技能": ["有志商人", "幸运折扣", "有志商人", "人生之路", "多才多艺"],
     "背包": [("创可贴", 50), ("香烟蜜蜂牌", 70), ("巧克力", 70, {"新鲜度比例": 0.8})],
     "刷新所有单位": True},
    {"编号": 2, "位置": [44, 10, 0], "资金": 150, "事件": "起源_新手佣兵",
     "开关": {"沙漠驿站_新手佣兵初始剧情": False},
     "装备": [(0, "雇佣兵头盔", 50), (2, "劳保鞋", 40), (3, "雇佣兵轻甲", 65), (4, "精钢匕首", 65),
              (5, "土制小手枪", 35), (10, "雇佣兵腿甲", 65), (9, "精钢手环", 80)],
     "专属技能": ["骗过死神"],
     "技能": ["身强体壮", "蜂袭", "攻击弱点", "枪械专家", "先声夺人", "骗过死神"],
     "背包": [("绷带", 20), ("小型子弹", 20), ("小型子弹", 20), ("应急治疗针", 20)]},
    {"编号": 3, "位置": [4, 33, 0], "资金": 50000, "最后移动": True,
     "技能": ["潜力股", "潜力股", "潜力股", "战斗思维", "两全其美"],
     "背包": [("实验室地图", 50), ("科学家身份卡", 50, {"击杀数": 1000}), ("贪婪溶解", 50),
              ("忠诚的链锯剑", 50, {"击杀数": 500}), ("灵与欲的惜别", 50, {"击杀数": 2000}), ("浮游炮", 50),
              ("磨刀石", 50)]},
]

# --- recipes every new game knows: item recipe-number
START_RECIPES = """
纱布 0 | 碎啤酒瓶 0 | 木棍 0 | 绳索 0 | 烤蘑菇串 0 | 烤肉 0 | 烤肉 1 | 面粉 0 | 煎蛋 0 | 篝火 0 | 篝火 1 | 饭团 0
烤玉米 0 | 烤土豆 0 | 木板 0 | 火把 0 | 木炭 0 | 弹弓 0 | 铁片 0 | 蒸小龙虾 0 | 蒸螃蟹 0 | 烤蔬菜串 0 | 净水 0 | 石斧 0
"""


def number(text):
    return float(text) if "." in text else int(text)


def spawn():
    out = []
    for line in SPAWN.strip().splitlines():
        group, weight, xs, ys, faction = [c.strip() for c in line.split("|")]
        out.append({"组": group, "权重": int(weight), "x": [int(v) for v in xs.split()],
                    "y": [int(v) for v in ys.split()], "阵营": faction})
    return out


def city_flags():
    out = {"每时": [], "每日": [], "补货日": [], "每月": []}
    for line in CITY_FLAGS.strip().splitlines():
        when, key, op, arg = [c.strip() for c in line.split("|")]
        row = {"键": key, "操作": op}
        args = arg.split()
        if op == "置":
            row["值"] = json.loads(args[0])
        elif op == "加":
            row["值"] = int(args[0])
            if len(args) == 3:
                row["范围"] = [int(args[1]), int(args[2])]
        elif op == "抽取":
            row["范围"] = [int(args[0]), int(args[1])]
        elif op == "利息":
            row["值"] = number(args[0])
        else:
            assert op == "倒数" and not args, line
        out[when].append(row)
    return out


def origins():
    out = []
    for o in ORIGINS:
        row = dict(o)
        row["装备"] = [{"装备位": s, "物品": i, "质量": q} for s, i, q in o.get("装备", [])]
        bag = []
        for entry in o.get("背包", []):
            one = {"物品": entry[0], "质量": entry[1]}
            if len(entry) > 2:
                one["附加数据"] = entry[2]
            bag.append(one)
        row["背包"] = bag
        row.setdefault("技能", [])
        out.append(row)
    assert [o["编号"] for o in out] == list(range(len(out)))
    return out


def recipes():
    out = []
    for cell in START_RECIPES.replace("\n", "|").split("|"):
        if cell.strip():
            name, recipe = cell.split()
            out.append({"物品": name, "配方": int(recipe)})
    return out


def tables():
    return {
        "clock.json": {"生成表": spawn(), "城市开关": city_flags(), "补货日": RESTOCK_DAYS},
        "new_game.json": {"起源": origins(), "起始配方": recipes()},
    }


def main():
    check = "--check" in sys.argv[1:]
    stale = []
    for name, value in tables().items():
        text = json.dumps(value, ensure_ascii=False, indent=4) + "\n"
        path = OUT / name
        if check:
            if not path.exists() or path.read_text(encoding="utf-8") != text:
                stale.append(name)
        else:
            path.write_text(text, encoding="utf-8")
    if stale:
        print("stale:", ", ".join(stale))
        sys.exit(1)


if __name__ == "__main__":
    main()
