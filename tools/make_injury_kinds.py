#!/usr/bin/env python3
"""Writes data/tables/injury_kinds.json: the eighteen injury and condition kinds a
hero carries, with their load points, caps, attribute codes, icons, badges,
hourly decay and the line the injury rows show. Run from the repository root."""
import json, pathlib

# name, points per level, points per treated unit, cap, code, icon, badge, decay, text
ROWS = [
    ("擦伤", 0.05, 0, 20, 88, 2330, 0, None, "皮肉上的一片擦痕，火辣辣地疼，好在不碍大事。"),
    ("小伤口", 0.15, 0, 20, 89, 2331, 0, None, "一道不深的口子，包扎好了就能慢慢长上。"),
    ("大伤口", 0.3, 0, 20, 90, 2332, 0, None, "皮开肉绽的大口子，稍一用力就会再次撕裂。"),
    ("流血", 0.35, 0, 20, 91, 2336, 0, None, "血还在往外渗，再不止住人会越来越虚。"),
    ("骨折", 0.15, 0, 20, 92, 2249, 0, None, "骨头断了，每走一步都钻心地疼。"),
    ("感染", 0.25, 0, 20, 93, 489, 0, None, "伤口红肿发烫，废土上的脏东西正往身体里钻。"),
    ("中毒", 0.15, 0, 20, 94, 2333, 0, None, "毒素在血液里游走，头晕、恶心、手脚发麻。"),
    ("辐射过量", 0.1, 0, 50, 95, 2340, 0, 0.3, "吸收了过量的辐射，身体从里到外都在衰弱。"),
    ("饥饿", 0.15, None, 20, 96, 2343, None, None, "肚子空空如也，饿得前胸贴后背。"),
    ("饱腹", -0.1, None, 20, 97, None, None, None, "吃得饱饱的，身体正在慢慢恢复元气。"),
    ("缺水", 0.5, None, 20, 98, 2342, None, None, "嘴唇干裂，喉咙冒烟，再不喝水就要倒下了。"),
    ("饮食不健康", 0.1, None, 10, 99, None, None, None, "总吃些来路不明的东西，肠胃开始抗议了。"),
    ("饮食健康", -0.1, None, 10, 100, None, None, None, "干净的食物让身体轻快了许多。"),
    ("缺乏营养", 0.2, None, 10, 101, None, None, None, "光填饱肚子不够，身体缺的东西越来越多。"),
    ("营养充足", -0.2, None, 10, 102, None, None, None, "营养跟得上，伤也好得快些。"),
    ("心情低落", 0.1, None, 10, 103, None, None, None, "心里压着一块石头，做什么都提不起劲。"),
    ("心情高昂", -0.1, None, 10, 104, None, None, None, "心情不错，连伤口都没那么疼了。"),
    ("自然恢复", -0.1, None, 100, 105, 2341, 2, None, "身体在自行修复，健康越好恢复得越快。"),
]

def main():
    out = []
    for name, per, healed, cap, code, icon, badge, decay, text in ROWS:
        row = {"名称": name, "每层分数": per, "上限": cap, "编号": code, "介绍": text}
        if healed is not None:
            row["已治疗分数"] = healed
        if icon is not None:
            row["图标"] = icon
        if badge is not None:
            row["类型"] = badge
        if decay is not None:
            row["恢复速度"] = decay
        out.append(row)
    path = pathlib.Path("data/tables/injury_kinds.json")
    path.write_text(json.dumps(out, ensure_ascii=False, indent=4) + "\n", encoding="utf-8")

if __name__ == "__main__":
    main()
