#!/usr/bin/env python3
"""Writes the loot rows of the location pages and the laboratory rooms into
data/tables/places.json:

  深水巷_捡垃圾      San Francisco's Deepwater Lane scavenge (18 rows, total weight 830)
  废品终点站_捡垃圾  the scrap terminal's scavenge (22 rows, total weight 1111)
  实验室房间         the laboratory rooms that hold loot, by room kind "2" ... "16"

Every list is {"总权重": sum of the weights, "行": [{内容, 概率, 质量}]}; the game's
loader adds the weights up again and refuses a list whose sum differs, so a row lost
in an edit shows at start-up. Items are named by their catalogue names and resolved
against data/tables/items.json at load.

Usage: tools/location_tables.py [--check]   (--check: compare with the file, write nothing)
"""
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "data", "tables", "places.json")

# Deepwater Lane, in the order the rows are sent (绷带 stands twice).
LANE = [
    ("香烟普通", 50), ("钢管", 50), ("铁片", 120), ("伐木斧", 30), ("草鞋", 50), ("塑料拖鞋", 50),
    ("小铁锅", 30), ("木工锤", 30), ("铁片刀", 10), ("木棍", 10), ("玻璃瓶", 200), ("猫粮", 30),
    ("塑料块", 50), ("绷带", 50), ("园艺铲", 20), ("绷带", 10), ("旧金山优惠券80", 10), ("旧金山优惠券90", 30),
]
LANE_TOTAL = 830

TERMINAL = [
    ("LCD屏幕", 200), ("主板", 200), ("电池", 100), ("小型子弹", 10), ("中型子弹", 10), ("油漆刷", 70),
    ("生化插件框架", 1), ("美工刀", 70), ("冲击钻", 100), ("财经视角", 50), ("液压肌肉纤维", 1), ("撬棍", 10),
    ("战场科技年鉴", 70), ("汽油罐", 100), ("朗姆酒瓶", 50), ("塑料拖鞋", 30), ("黑色保安裤", 10),
    ("饮料锡罐", 10), ("小型引擎", 3), ("哲学的面具", 3), ("骨头", 3), ("罐装啤酒1", 10),
]
TERMINAL_TOTAL = 1111

OFFICE = [("LCD屏幕", 200), ("主板", 200), ("电池", 100), ("小型子弹", 10), ("中型子弹", 10), ("油漆刷", 70),
          ("生化插件框架", 1), ("美工刀", 70)]
STORE_ROOM = [("LCD屏幕", 20), ("防化手套", 1), ("铁钉", 100), ("小型子弹", 10), ("中型子弹", 10), ("油漆刷", 100),
              ("小铁锤", 50), ("主板", 100), ("钳子", 100), ("财经视角", 20), ("钥匙", 100), ("图纸_工具", 10),
              ("钢管", 100)]
STAFF_ROOM = [("金戒指", 1), ("一百种可食用野菜", 100), ("公文包", 100), ("鸭舌帽", 100), ("烟斗", 100),
              ("香烟普通", 30), ("香烟蜜蜂牌", 10), ("罐装啤酒1", 100), ("圆珠笔", 100), ("运动头带", 100),
              ("医学史从古至今", 100), ("草木灰", 100), ("刮刮卡", 100)]
CHEMISTRY = [("甘油", 100), ("手机", 100), ("工业酒精", 100), ("强酸", 50), ("强碱", 50), ("石灰", 50),
             ("松节油", 100), ("碳粉", 100), ("铁锭", 100), ("铜锭", 100)]
TEA_ROOM = [("罐装啤酒1", 100), ("小包装饼干", 200), ("发霉的面包", 100), ("土豆", 100), ("饮料锡罐", 200),
            ("香肠", 70), ("香烟普通", 20), ("香烟蜜蜂牌", 20)]
PLUG_INS = [("碳纤维皮肤_躯干", 50), ("碳纤维皮肤_腿脚", 50), ("碳纤维皮肤_手臂", 50), ("碳纤维皮肤_面部", 50),
            ("神经信号中枢", 50), ("肌肉电极", 50), ("人造肝脏", 100), ("结果预测芯片", 100), ("液压肌肉纤维", 100),
            ("电子义眼", 100), ("生化插件框架", 200)]
WEAPONS = [(n, 100) for n in ["除魔匕首", "巨人之力", "五金月饼", "忠诚的链锯剑", "命运之轮", "巨人皇冠", "太阳之盾_削弱",
                              "神王_血之屠戮_削弱", "灵与欲的惜别", "喵尔尼尔_削弱", "浮游炮"]]
ROBOTS = [("铁片", 100), ("铁钉", 100), ("防尘盖", 20), ("香烟蜜蜂牌", 20), ("香烟普通", 50), ("主板", 50),
          ("电池", 20), ("电池组", 50), ("LCD屏幕", 50), ("LED灯泡组", 20), ("土制小手枪", 50), ("冲击钻", 50),
          ("图纸_工具", 5), ("钢管", 50), ("老虎钳", 50)]
MEDICINE = [("药盒", 50), ("绷带", 300), ("解毒剂", 100), ("核辐清", 70), ("医疗包", 30), ("等级血清", 1)]

LOW, HIGH = [0, 30], [0, 75]
# Room kind: its rows and the quality range sent with every row.
ROOMS = {
    "2": (OFFICE, LOW), "3": (OFFICE, LOW), "4": (STORE_ROOM, LOW), "6": (STAFF_ROOM, LOW),
    "7": (CHEMISTRY, HIGH), "9": (TEA_ROOM, LOW), "11": (PLUG_INS, HIGH), "12": (WEAPONS, HIGH),
    "13": (ROBOTS, LOW), "15": (MEDICINE, HIGH), "16": (MEDICINE, HIGH),
}


def rows(pairs, q, total=None):
    s = sum(w for _, w in pairs)
    if total is not None and s != total:
        sys.exit(f"weights sum to {s}, not {total}")
    return {"总权重": s, "行": [{"内容": n, "概率": w, "质量": q} for n, w in pairs]}


def tables():
    return {
        "深水巷_捡垃圾": rows(LANE, LOW, LANE_TOTAL),
        "废品终点站_捡垃圾": rows(TERMINAL, LOW, TERMINAL_TOTAL),
        "实验室房间": {k: rows(p, q) for k, (p, q) in ROOMS.items()},
    }


def main():
    text = json.dumps(tables(), ensure_ascii=False, indent=2) + "\n"
    if "--check" in sys.argv:
        with open(OUT, encoding="utf-8") as f:
            if f.read() != text:
                sys.exit("data/tables/places.json differs from tools/location_tables.py")
        return
    with open(OUT, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
