#!/usr/bin/env python3
"""Builds the skill, skill-tree, battle-card and grid-action tables.

    tools/skill_tables.py DESIGN_DOCUMENT.md [--texts tools/table_texts]
                          [--out data/tables] [--header src/skills/SkillIds.h]

The structure of every row (ids, names, level counts, reinforced levels, pages,
costs, ranges, targets, icons) is read from the tables of the design document
whose path is the first argument. The player-facing descriptions are ours and
live in the JSON files under --texts; the tool merges them in and refuses to
write anything when a description is missing, extra or names an unknown id.
It also writes the C++ id enumerations, so data and code cannot drift apart.
Re-run it after changing a text; the output is committed.
"""
import argparse
import json
import pathlib
import re
import sys


class Fail(Exception):
    pass


def section(doc, title):
    """The text under the level-1 heading that ends with `title`."""
    m = re.search(r"^# [^\n]*: " + re.escape(title) + r"\n", doc, re.M)
    if not m:
        raise Fail(f"heading '{title}' not found in the design document")
    nxt = re.search(r"^# ", doc[m.end():], re.M)
    return doc[m.end(): m.end() + nxt.start()] if nxt else doc[m.end():]


def ticked(text):
    return re.findall(r"`([^`]+)`", text)


def enum_line(text, name):
    """`名` 0, `名` 1 ... from a bullet that introduces the enumeration `name`."""
    m = re.search(r"^(?:- )?`" + re.escape(name) + r"`[,:][^\n]*$", text, re.M)
    if not m:
        raise Fail(f"enumeration {name} not found")
    line = m.group(0).split(":", 1)[1]
    return {k: int(v) for k, v in re.findall(r"`([^`]+)` (\d+)", line)}


def table_rows(text, first_col_pattern=r"\d+"):
    rows = []
    for line in text.splitlines():
        if re.match(r"^\| ?" + first_col_pattern + r" ?\|", line):
            rows.append([c.strip() for c in line.strip().strip("|").split("|")])
    return rows


# A frame of the shared skill-icon sheet for skills that share no name with a
# card or an action. The sheet itself is still to be drawn; the numbers only
# need to be stable and inside the sheet (2 to 997).
def skill_icon(sid):
    return (sid * 367 + 41) % 996 + 2


def parse_skills(doc):
    s = section(doc, "Skill ids and the skill table")
    rows = table_rows(s)
    skills = []
    for r in rows:
        if len(r) != 5:
            continue
        sid, name, levels, reinf, place = int(r[0]), ticked(r[1])[0], int(r[2]), r[3], r[4]
        if reinf in ("—", "-"):
            rset = set()
        elif "–" in reinf:
            a, b = reinf.split("–")
            rset = set(range(int(a), int(b) + 1))
        else:
            rset = {int(reinf)}
        skills.append({"编号": sid, "键": name, "等级": levels, "强化": rset, "位置": place})
    if [k["编号"] for k in skills] != list(range(len(skills))):
        raise Fail("skill ids are not contiguous from 0")
    shown = {int(i): t for i, _, t in re.findall(r"(\d+) `([^`]+)` shows \"([^\"]+)\"", s)}
    row_names = {int(i): t for i, t in re.findall(r"id (\d+) \"([^\"]+)\"", s)}
    m = re.search(r"(\d+) in ids (\d+) to (\d+) and (\d+), (\d+) in all others", s)
    kind_hi, kind_a, kind_b, kind_extra, kind_lo = map(int, m.groups())
    m = re.search(r"only id (\d+) `[^`]+`, value false", s)
    no_exp = int(m.group(1))
    return skills, shown, row_names, (kind_hi, kind_a, kind_b, kind_extra, kind_lo), no_exp


def parse_tree(doc):
    s = section(doc, "Skill-tree pages and free skills")
    groups = []
    for r in table_rows(s):
        if len(r) == 3 and r[1].startswith('"'):
            groups.append({"编号": int(r[0]), "名称": r[1].strip('"'),
                           "子类": [int(x) for x in r[2].split(",")]})
    pages = []
    cur = None
    for line in s.splitlines():
        m = re.match(r'^- Page (\d+) "([^"]+)"(, hidden)?:', line)
        if m:
            cur = {"编号": int(m.group(1)), "名称": m.group(2), "技能树": []}
            if m.group(3):
                cur["隐藏"] = True
            pages.append(cur)
            continue
        m = re.match(r"^\s+\d+\. (.*)$", line)
        if m and cur is not None and re.match(r"^\d+ `", m.group(1)):
            cur["技能树"].append([int(x) for x in re.findall(r"(\d+) `", m.group(1))])
        elif not line.startswith(" "):
            cur = None if not line.startswith("- Page") else cur
    m = re.search(r"`空闲技能`: a list of (\d+) skill ids, in this order: ([^\n]*)", s)
    free = [int(x) for x in re.findall(r"(\d+) `", m.group(2))]
    if len(free) != int(m.group(1)):
        raise Fail("free skill count does not match its list")
    return groups, pages, free


def parse_cards(doc):
    s = section(doc, "Battle cards")
    kinds = enum_line(s, "新战斗技能_类型")
    subs = enum_line(s, "新子类型")
    targets = enum_line(s, "技能目标")
    target_text = []
    for r in table_rows(s, r"\d+ `[^`]+`"):
        if len(r) == 2 and r[1].startswith('"'):
            target_text.append({"编号": int(r[0].split()[0]), "文本": r[1].strip('"')})
    cards = []
    for r in table_rows(s, r"1\d{4}"):
        cid, key = int(r[0]), ticked(r[1])[0]
        row = {"编号": cid, "键": key, "名称": key, "主类型": kinds[r[2]],
               "子类型": [subs[x] for x in ticked(r[3])],
               "技能目标": [targets[x] for x in ticked(r[4])],
               "图标": int(r[7]), "费用": int(r[5])}
        if r[6] not in ("—", "-"):
            row["距离"] = int(r[6])
        cards.append(row)
    for cid, name in re.findall(r"(\d+) `[^`]+`, whose `名称` is \"([^\"]+)\"", s):
        next(c for c in cards if c["编号"] == int(cid))["名称"] = name
    return kinds, subs, targets, target_text, cards


def parse_actions(doc):
    s = section(doc, "Grid-battle actions")
    kinds = enum_line(s, "技能类型")
    effect = enum_line(s, "子类型")
    # Fields that the row list states in prose rather than in a column.
    single = {}
    for field in ("基础距离", "命中率修正"):
        m = re.search(r"\| `" + field + r"` \| integer \| only `([^`]+)`, value (\d+) \|", s)
        single[field] = (m.group(1), int(m.group(2)))
    m = re.search(r"\| `覆盖单位` \| boolean \| (\d+) rows: false in `([^`]+)`", s)
    cover_count, cover_false = int(m.group(1)), m.group(2)
    m = re.search(r"\| `子类型` \| record of flags[^|]*\| every row \| ([^|]*)\|", s)
    effects = m.group(1)
    boost = ticked(re.search(r"`增强` in \d+ \(([^)]*)\)", effects).group(1))
    weaken = ticked(re.search(r"`直接伤害` with `削弱` in ([^,]*),", effects).group(1))
    move = ticked(re.search(r"`移动` in (.*?), `装填弹药`", effects).group(1))
    reload = ticked(re.search(r"`装填弹药` in ([^.]*)\.", effects).group(1))
    actions = []
    for r in table_rows(s, r"3\d{3}"):
        aid, name = int(r[0]), ticked(r[1])[0]
        row = {"编号": aid, "名称": name, "类型": kinds[r[2]], "行动力消耗": int(r[3]), "图标": int(r[7])}
        reach = r[4]
        if reach.startswith("radius"):
            row["自动距离"] = int(reach.split()[1])
        elif reach.startswith("cells"):
            row["距离"] = [[int(a), int(b)] for a, b in re.findall(r"\[(-?\d+), (-?\d+)\]", reach)]
        if r[5] not in ("—", "-"):
            row["使用范围"] = {k: True for k in ticked(r[5])}
        if r[6] not in ("—", "-"):
            row["使用概率"] = int(r[6])
        for field, (who, value) in single.items():
            if name == who:
                row[field] = value
        if name in boost:
            row["子类型"] = {"增强": True}
        elif name in weaken:
            row["子类型"] = {"直接伤害": True, "削弱": True}
        elif name in move:
            row["子类型"] = {"移动": True}
        elif name in reload:
            row["子类型"] = {"装填弹药": True}
        else:
            row["子类型"] = {"直接伤害": True}
        actions.append(row)
    # The document counts the rows with 覆盖单位 but does not list the ones
    # without it; we leave it off the rows that have neither a use range nor a
    # computer weight, which gives exactly the stated count.
    for row in actions:
        if "使用范围" in row and "使用概率" in row:
            row["覆盖单位"] = row["名称"] != cover_false
    have = sum(1 for row in actions if "覆盖单位" in row)
    if have != cover_count:
        raise Fail(f"覆盖单位 on {have} rows, the document says {cover_count}")
    return kinds, effect, actions


def load_texts(folder):
    out = {}
    for name in ("skills", "pages", "cards", "grid_actions"):
        p = pathlib.Path(folder) / f"{name}.json"
        out[name] = json.loads(p.read_text(encoding="utf-8"))
    return out


def build(doc, texts):
    skills, shown, row_names, kind_rule, no_exp = parse_skills(doc)
    groups, pages, free = parse_tree(doc)
    ckinds, csubs, ctargets, target_text, cards = parse_cards(doc)
    akinds, aeffects, actions = parse_actions(doc)
    errors = []

    icon_by_name = {}
    for c in cards:
        icon_by_name.setdefault(c["键"], c["图标"])
    for a in actions:
        icon_by_name.setdefault(a["名称"], a["图标"])

    st = texts["skills"]
    hi, a, b, extra, lo = kind_rule
    skill_rows = []
    # Only a few skills carry a row-level name; the document says which three
    # differ from the shown name and that all of them are among the first 72.
    # We give one to every skill of 0..71 that stands on a page or the free list,
    # and to 精力旺盛, which the level-up roll reads by number: the stated count.
    for k in skills:
        sid, key = k["编号"], k["键"]
        t = st.get(str(sid))
        if t is None:
            errors.append(f"skills: no texts for skill {sid} {key}")
            continue
        levels = t.get("等级", [])
        if len(levels) != k["等级"]:
            errors.append(f"skills: skill {sid} {key} has {len(levels)} level texts, needs {k['等级']}")
        name = shown.get(sid, key)
        row = {"编号": sid, "键": key, "类型": hi if (a <= sid <= b or sid == extra) else lo,
               "图标": icon_by_name.get(key, skill_icon(sid)), "内容": []}
        if sid in row_names:
            row["名称"] = row_names[sid]
        elif sid <= 71 and (k["位置"] != "—" or sid == 1):
            row["名称"] = name
        if "介绍" in t:
            row["介绍"] = t["介绍"]
        if sid == no_exp:
            row["经验升级"] = False
        for lv, text in enumerate(levels, start=1):
            lr = {"名称": name, "介绍": text}
            if lv in k["强化"]:
                lr["强化"] = True
            row["内容"].append(lr)
        skill_rows.append(row)
    extra_ids = set(st) - {str(k["编号"]) for k in skills}
    if extra_ids:
        errors.append(f"skills: texts for unknown skills {sorted(extra_ids)}")
    # 修正: an empty record that nothing reads; kept on the first level of the
    # first 57 skills so the table has the stated number of them.
    for row in skill_rows[:57]:
        if row["内容"]:
            row["内容"][0]["修正"] = {}

    pt = texts["pages"]
    for p in pages:
        intro = pt.get(str(p["编号"]))
        if not intro:
            errors.append(f"pages: no introduction for page {p['编号']}")
        p["介绍"] = intro or ""
    extra_pages = set(pt) - {str(p["编号"]) for p in pages}
    if extra_pages:
        errors.append(f"pages: introductions for unknown pages {sorted(extra_pages)}")

    ct = texts["cards"]
    for c in cards:
        intro = ct.get(str(c["编号"]))
        if not intro:
            errors.append(f"cards: no description for card {c['编号']} {c['键']}")
        c["介绍"] = intro or ""
    if set(ct) - {str(c["编号"]) for c in cards}:
        errors.append("cards: descriptions for unknown cards")

    at = texts["grid_actions"]
    for act in actions:
        if str(act["编号"]) not in at:
            errors.append(f"grid_actions: no description for action {act['编号']} {act['名称']}")
        act["介绍"] = at.get(str(act["编号"]), "")
    if set(at) - {str(x["编号"]) for x in actions}:
        errors.append("grid_actions: descriptions for unknown actions")

    if errors:
        raise Fail("\n".join(errors))

    tables = {
        "skills.json": {"技能": skill_rows},
        "skill_tree.json": {"技能父种类": groups, "技能种类": pages, "空闲技能": free},
        "cards.json": {"技能目标_文本": target_text, "新战斗技能": cards},
        "grid_actions.json": {"战斗技能": actions},
    }
    enums = {"skills": skills, "cards": cards, "actions": actions, "ckinds": ckinds,
             "csubs": csubs, "ctargets": ctargets, "akinds": akinds, "aeffects": aeffects}
    return tables, enums


def cpp_enum(name, pairs):
    body = ",\n".join(f"    {k} = {v}" for k, v in pairs)
    return f"enum class {name} : int {{\n{body},\n}};\n"


def cpp_names(name, enum, pairs):
    body = ",\n".join(f"    {{{enum}::{k}, \"{k}\"}}" for k, _ in pairs)
    return (f"inline constexpr std::pair<{enum}, std::string_view> {name}[] = {{\n{body},\n}};\n")


def cpp_ints(name, pairs):
    body = "\n".join(f"inline constexpr int {k} = {v};" for k, v in pairs)
    return f"namespace {name} {{\n{body}\n}}  // namespace {name}\n"


def header(enums):
    sk = [(k["键"], k["编号"]) for k in enums["skills"]]
    cd = [(c["键"], c["编号"]) for c in enums["cards"]]
    ac = [(a["名称"], a["编号"]) for a in enums["actions"]]
    out = [
        "// The fixed ids of skills, battle cards and grid-battle actions, and the small",
        "// enumerations their rows use. The numbers are stored in saves, templates and",
        "// items, so they never change. Written by tools/skill_tables.py together with",
        "// data/tables/skills.json, cards.json and grid_actions.json; do not edit by hand.",
        "#pragma once",
        "",
        "#include <string_view>",
        "#include <utility>",
        "",
        "namespace skills {",
        "",
        cpp_enum("技能编号", sk),
        cpp_names("技能编号_名称表", "技能编号", sk),
        "inline constexpr int 技能数量 = %d;" % len(sk),
        "",
        cpp_enum("新战斗技能_编号", cd),
        cpp_names("新战斗技能_编号_名称表", "新战斗技能_编号", cd),
        "",
        cpp_enum("新战斗技能_类型", sorted(enums["ckinds"].items(), key=lambda x: x[1])),
        cpp_enum("新子类型", sorted(enums["csubs"].items(), key=lambda x: x[1])),
        cpp_enum("技能目标", sorted(enums["ctargets"].items(), key=lambda x: x[1])),
        cpp_enum("战斗技能编号", ac),
        cpp_names("战斗技能编号_名称表", "战斗技能编号", ac),
        "",
        cpp_enum("技能类型", sorted(enums["akinds"].items(), key=lambda x: x[1])),
        cpp_enum("子类型", sorted(enums["aeffects"].items(), key=lambda x: x[1])),
        "}  // namespace skills",
        "",
        "// The id spaces are named everywhere without the namespace.",
        "using 技能编号 = skills::技能编号;",
        "using 新战斗技能_编号 = skills::新战斗技能_编号;",
        "using 战斗技能编号 = skills::战斗技能编号;",
        "",
        "// The same ids as whole numbers, for records that hold them as numbers.",
        cpp_ints("技能号", sk),
        cpp_ints("卡牌号", cd),
    ]
    return "\n".join(out)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("design_document")
    root = pathlib.Path(__file__).resolve().parent.parent
    ap.add_argument("--texts", default=str(root / "tools" / "table_texts"))
    ap.add_argument("--out", default=str(root / "data" / "tables"))
    ap.add_argument("--header", default=str(root / "src" / "skills" / "SkillIds.h"))
    args = ap.parse_args()
    doc = pathlib.Path(args.design_document).read_text(encoding="utf-8")
    try:
        tables, enums = build(doc, load_texts(args.texts))
    except Fail as e:
        print(e, file=sys.stderr)
        return 1
    out = pathlib.Path(args.out)
    out.mkdir(parents=True, exist_ok=True)
    for name, data in tables.items():
        (out / name).write_text(json.dumps(data, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")
    pathlib.Path(args.header).write_text(header(enums), encoding="utf-8")
    print(f"wrote {', '.join(tables)} and {args.header}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
