#!/usr/bin/env python3
"""Writes the event sets' constant lists into data/tables/events.json, one record per
set word, each a record of named lists:

  特殊  搜索休眠仓2   what lies beside the skeleton in the stasis pod (2 items)
        搜索实验室2   what the search of the ruined laboratory turns up (6 items)

A list is either a weighted loot list {"总权重": sum of the weights, "行": [{内容, 概率,
质量 [lo, hi], 附加内容?}]} or a fixed list {"已有道具": [{内容, 质量, 附加内容?}]} of
items handed over as they are. Items are named by their catalogue names and resolved
against data/tables/items.json at load.

Usage: tools/event_tables.py [--check]   (--check: compare with the file, write nothing)
"""
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "data", "tables", "events.json")


def fixed(items):
    out = []
    for name, quality, *extra in items:
        row = {"内容": name, "质量": quality}
        if extra:
            row["附加内容"] = extra[0]
        out.append(row)
    return {"已有道具": out}


SPECIAL = {
    "搜索休眠仓2": fixed([("能量棒", 35, {"新鲜度比例": 0.35}), ("糖果", 50, {"新鲜度比例": 0.2})]),
    "搜索实验室2": fixed([("科学家身份卡", 35), ("饮料锡罐", 50), ("绷带", 50), ("圆珠笔", 35), ("研究日志5", 20),
                          ("研究日志4", 20)]),
}


def tables():
    return {"特殊": SPECIAL}


def main():
    text = json.dumps(tables(), ensure_ascii=False, indent=2) + "\n"
    if "--check" in sys.argv:
        with open(OUT, encoding="utf-8") as f:
            if f.read() != text:
                sys.exit("data/tables/events.json differs from tools/event_tables.py")
        return
    with open(OUT, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
