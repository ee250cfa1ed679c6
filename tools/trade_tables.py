#!/usr/bin/env python3
"""Builds the trade tables under data/tables/ from the row blocks below:
traders.json (the 27 traders with their pools, fixed items and price rules),
markets.json (the seven markets of the price drift) and trade_games.json (the
coupons, the slot machine's symbols, the scratch-card prizes, the equipment
roulette's prizes, the prize board's pool and the catch game's foods).

Item and word names stay names in the files (the game resolves them at load and
names the file and JSON path of any that does not resolve); this tool checks them
against the item catalogue first, so a typo never reaches the data folder.

Pool rows are written as  name weight [要求=N] [质量=lo-hi] [储存=name:quality:count]
in table order, one trader per block.
Re-run after editing:  python3 tools/trade_tables.py     (--check: exit 1 when stale)
"""
import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT = ROOT / "data" / "tables"

# id | 姓名 | 头像 | 交易技能 | 资金规模 | 道具规模 | 市场 | 拒绝自贩道具
TRADERS = """
0  | 伊藤雄一     | 67 | 5  | 550-1650    | 6-12  | 沙漠驿站   | yes
1  | 莫里茨 赫尔曼 | 35 | 6  | 3000-6000   | 7-15  | 旧金山     | yes
2  | 史塔克       | 15 | 5  | 3000-6000   | 4-10  | 游商       | yes
3  | 史莱姆       | 28 | 7  | 6000-12000  | 4-10  | 游商       | yes
4  | "爆裂"查克   | 22 | 3  | 900-2500    | 5-12  | 旧金山     | yes
5  | 塔比         | 74 | 4  | 300-800     | 3-8   | 旧金山     | yes
6  | 罗西尼       | 32 | 6  | 1400-2800   | 4-12  | 拉斯维加斯 | yes
7  | 洛奇         | 14 | 6  | 400-800     | 5-12  | 盐湖城     | yes
8  | 乌图姆       | 50 | 5  | 1500-4000   | 8-20  | 黑鸟镇     | yes
9  | 贾巴         | 64 | 2  | 300-900     | 7-14  | 盐湖城     | yes
10 | 雷明顿 鹰羽   | 40 | 1  | 0-0         | 5-12  | 沙漠驿站   | yes
11 | 伊万         | 43 | 2  | 2000-4500   | 16-32 | 旧金山     | yes
12 | 伍德         | 73 | 4  | 2000-4500   | 7-15  | 黑鸟镇     | yes
13 | 金英振       | 79 | 6  | 1000-3000   | 5-10  | 旧金山     | yes
14 | 林克莱特     | 75 | 5  | 1200-3500   | 6-15  | 盐湖城     | yes
15 | 戈麦斯       | 10 | 4  | 1500-5000   | 37-37 | 盐湖城     | yes
16 | 黄海洋       | 51 | 7  | 1500-5500   | 15-30 | 拉斯维加斯 | no
17 | 一柳         | 7  | 3  | 500-2000    | 5-15  | 盐湖城     | yes
18 | 欧文         | 8  | 3  | 500-2500    | 5-15  | 游商       | no
19 | 西塞罗       | 39 | 1  | 500-2500    | 4-8   | 游商       | yes
20 | 法塔比尔     | 34 | 2  | 500-3500    | 2-5   | 游商       | yes
21 | 约翰逊       | 65 | 10 | 1000-3500   | 4-8   | 游商       | yes
22 | 泰斯特       | 72 | 0  | 3500-5000   | 5-15  | 游商       | yes
23 | 埃米利亚诺   | 63 | 4  | 3500-5000   | 5-15  | 猎鹰堡垒   | yes
24 | 索菲亚       | 27 | 7  | 1000-4000   | 3-10  | 盐湖城     | yes
25 | 拾荒帮       | 89 | 5  | 2000-5000   | 7-15  | 游商       | yes
99 | 测试者       | 0  | 0  | 30000-60000 | 10-10 | 盐湖城     | no
"""

# The keys beyond the common columns, by trader.
EXTRA = {
    "1": {"特性": [0], "打折出售概率": 10, "例外收购道具_词条": ["旧金山优惠券"]},
    "2": {"打折出售概率": 25},
    "3": {"打折出售概率": 10},
    "4": {"特性": [0], "例外收购道具_词条": ["旧金山优惠券"]},
    "5": {"特性": [0], "全体额外内容": {"增加词条": ["鲨鱼帮赃物"]}},
    "10": {"以物易物": True},
    "11": {"特性": [0], "例外收购道具_词条": ["旧金山优惠券"]},
    "13": {"特性": [0], "全体额外内容": {"增加词条": ["金英振的药"]}},
    "18": {"价格变动概率": 100, "价格变动幅度": [25, 400], "全体额外内容": {"增加词条": ["未鉴定"]}},
    "19": {"仅贩卖道具": True},
    "20": {"仅贩卖道具": True},
    "21": {"仅贩卖道具": True},
}

# Fixed items: name [lo, hi] counts (quality [50, 50], no options).
FIXED = {
    "0": [("草药茶", [1, 3]), ("净水", [0, 3])],
    "4": [("小型子弹", [3, 6]), ("中型子弹", [2, 4]), ("大型子弹", [1, 2])],
    "14": [("铁矿石", [0, 3]), ("铁锭", [0, 1])],
    "20": [("武器修理套件", [1, 3])],
    "24": [("刮刮卡", [1, 5])],
}

# Buy and sell modifiers: {词条: {word: (购买, 出售)}, 编号: {item: (购买, 出售)}}.
PRICE_CHANGES = {
    "10": {"词条": {"食材": (-0.25, -0.25)},
           "编号": {"皮革片": (-0.25, -0.4), "大块生肉": (-0.95, -0.4), "小块生肉": (-0.25, -0.4),
                    "中型子弹": (0, 0.5), "大型子弹": (0, 0.1)}},
    "13": {"词条": {"药物": (-0.3, -0.3)}},
    "18": {"编号": {"朗姆酒液": (0, 3), "啤酒液": (0, 3)}},
    "22": {"编号": {n: (0, 3) for n in ["玻璃瓶", "电池", "电池组", "铁片", "饮料锡罐", "葡萄酒瓶", "朗姆酒瓶",
                                        "罐装啤酒1", "电线"]}},
}

POOLS = {
    "0": """园艺铲 5, 绷带 5, 山金车 10, 蒲公英 10, 山艾树枝 10, 烤土豆 10, 黄辣椒 10, 鸡汤罐头 2, 菠菜罐头 3,
            信使包 8, 信使帽 8, 烤玉米 8, 火把 10, 打火机 5, 藏身处地图 5, 土制小手枪 5 要求=20,
            登山包 5 要求=40, 武器修理套件 3, 磨刀石 10""",
    "1": """黑色礼服 3 要求=20, 黑色礼裤 3 要求=20, 尖头鳄鱼皮鞋 3 要求=30, 运动背心 3, 运动短裤 3,
            无鞋带运动鞋 3, 运动鞋 3, 白色棉裤 3, 白色背心 3, 挎包 3, 尖头皮鞋 3, 红色T恤 3, 眼镜1 3, 眼镜2 3,
            眼镜3 3, 圆顶硬礼帽 3 要求=20, 报童帽 3, 红色帆布鞋 3, 黑色帆布鞋 3, 皮鞋 3 要求=10,
            皮手套 3 要求=10, 街球运动鞋 3, 街球裤 3, 街球衣 3, 街球帽 3, 金戒指 3 要求=20""",
    "2": """解毒剂 5, 草药茶 2, 医疗包 1, 绷带 5, 核辐清 3, 创可贴 4""",
    "3": """高领毛衣 5, 钓鱼夹克 5, 红色T恤 10, 黑色帆布鞋 5, 红色帆布鞋 5, 皮鞋 2 要求=15,
            防化头盔 2 要求=45, 防化服 2 要求=45, 防化靴 2 要求=45, 鸭舌帽 5, 报童帽 5, 运动头带 5,
            鸟嘴医生面具 2 要求=15, 眼镜1 5, 眼镜2 5, 眼镜3 5, 信使帽 5, 钢铁护臂 5 要求=20, 毛皮帽子 5,
            蓝色棒球帽 5, 防毒面具 5 要求=30, 四叶草头饰 5""",
    "4": """制式军刀 7, 老式军用钢盔 5, 战术防风镜 5, 柯尔特蟒蛇型左轮手枪 1 要求=40, AK74 1 要求=20,
            土制小手枪 12, 加长枪管 8 要求=15, 枪托 8 要求=30, 防尘盖 8 要求=45, 战术支架 8 要求=60,
            简易瞄准镜 8, 毛瑟军用手枪 2 要求=20, 霰弹枪 1 要求=30, 步枪收藏指南 3, 火力巅峰 3""",
    "5": """鸭舌帽 1, 黑色片刀 1, 土制小手枪 1, 毛瑟军用手枪 1, 指虎 1, 塑料拖鞋 1, 皮鞋 1, 园艺铲 1, 钢管 1,
            绷带 1, 红色帆布鞋 1, 军靴 1, 金戒指 1, 猫粮 1, 针线包 1""",
    "6": """草莓奶油蛋糕 10, 抹茶蛋糕 10, 红丝绒蛋糕 10, 陶瓷餐盘 3, 牛奶瓶 10 储存=牛奶:80:2""",
    "7": """汉堡 10, 热狗 10, 煎饺 10, 烤手枪腿 10, 炸洋葱圈 10""",
    "8": """汽油 50 质量=55-85, 汽油罐 20 质量=55-85, 木炭 50 质量=55-85, 碳粉 50 质量=55-85,
            骨粉 50 质量=55-85, 松节油 30 质量=55-85, 甘油 40 质量=55-85, 收音机 30 质量=35-65,
            电池 20 质量=35-65, 主板 20 质量=35-65, 电线 20 质量=50-85, LCD屏幕 20 质量=35-65,
            防化头盔 2 要求=30, 防化服 2 要求=30, 血液过滤器 2 要求=45, 防化靴 3 要求=30, 强酸 20, 强碱 20,
            石灰 20""",
    "9": """牛奶 1, 黄辣椒 1, 茄子 1, 土豆 1, 胡萝卜 1, 番茄 1, 洋葱 1""",
    "10": """皮革片 5, 大块生肉 10, 小块生肉 20""",
    "11": """朗姆酒瓶 10 储存=朗姆酒液:90:2, 罐装啤酒1 5, 葡萄酒瓶 5 储存=葡萄酒液:80:2,
             饮料锡罐 5 储存=碳酸饮料液体:80:2, 糖果 10, 香烟普通 10, 香烟蜜蜂牌 10, 黄油面包 10,
             小包装饼干 10, 面包 10, 能量棒 10, 烟斗 10, 口香糖 10""",
    "12": """工装夹克 50, 工装牛仔裤 50, 皮袋 50, 精钢手环 20 要求=15, 皮鞋 50, 工装手套 30, 木锯子 10,
             扳手 10, 撬棍 3 要求=15, 小型喷火器 3 要求=15, 皮手套 30, 烟斗 30, 木工锤 30, 毛绒帽 30, 绳索 30,
             钢管 30, 钢铁护臂 30 要求=15, 劳保鞋 100 要求=15, 安全帽 100, 火柴 30, 火把 30, 信使帽 12,
             打火机 5, 针线包 10, 狂飙牌喷火器 5 要求=45""",
    "13": """绷带 50, 创可贴 50, 医疗包 50, 解毒剂 50, 核辐清 10, 药盒 20, 瓶装毒药 20, 喷毒皮肤腺 1 要求=25""",
    "14": """铁锭 10, 铜锭 10, 伐木斧 10, 刮刀 10, 宽厨刀 10, 镐子 10, 铁钉 10, 小铁锅 10, 木工锤 10, 磨刀石 22""",
    "15": """铁桶头盔 3, 精钢匕首 15, 黑色片刀 15, 海盗短刀 15, 短矛 40, 简易木弩 40, 大环刀 20, 木制短弓 40,
             钢片甲 30, 投石索 40, 箭支 30, 维京头盔 30, 棉甲 30, 棉手甲 30, 斯巴达盾 30, 皮袋 30, 皮手套 30,
             刺剑 30, 图纸_中世纪装备 5, 磨刀石 10, 武器修理套件 3""",
    "16": """日安棒 50, 鬼金棒 50, 十文字枪 50, 马来克力士剑 50, 精钢匕首 50, 铁球杖 10, 铁制棒球棍 50,
             恶鬼面具 50, 铠甲战靴 50, 木屐 50, 海盗手炮 30, 弹弓 50, 能量棒 50, 红宝石 50,
             饮料锡罐 50 储存=碳酸饮料液体:80:2, 电池 50, 小铁锅 50, 香烟普通 50, 香烟蜜蜂牌 50, 军靴 50,
             宽厨刀 50, 皮革尖顶帽 50, 望远镜 50, 小铁锤 50, 火把 50, 木炭 50, 登山包 50, 木锯子 50, 撬棍 10,
             强力胶带 50, 布片 50, 口香糖 50, 商人货包 50, 小型挂包 50, 打火机 50, 雇佣兵头盔 50, 雇佣兵腿甲 50,
             雇佣兵轻甲 50, 针线包 50, 缝纫工具包 20, 武器修理套件 20, 战术支架 40 要求=60, 简易瞄准镜 40""",
    "17": """绷带 50, 净水 10, 草药茶 50, 青汁 50, 山艾树枝 50, 接骨木浆果 50, 蓍草 50, 蒲公英 50, 薄荷 50,
             山金车 50""",
    "18": """朗姆酒瓶 100 储存=朗姆酒液:90:2, 手工创意 50, 医学史从古至今 50, 步枪收藏指南 50, 葡萄酒瓶 50,
             挎包 50, 防化头盔EX4 50, 罐装啤酒1 50, 大铁锤 5, 钢管 50, 园艺铲 50, 鸡汤罐头 50, 伐木油锯 50,
             血液过滤器 5, 强化血管 5, 内置血库 5, 图纸_实验室装备 25, 实验室地图 10, 电池 50, 电池组 50,
             天火 10, 主板 50, 腐蚀毒液手枪 10, 除魔匕首 10, 浮游炮 2""",
    "19": """鞭炮 25, 土制炸弹 75, 烈性炸弹 25, 破片炸弹 20""",
    "20": """土制小手枪 20, 霰弹枪 20, 精钢匕首 40, 黑色片刀 40, 海盗短刀 40, 短矛 40, 伐木斧 40, 幸存者手杖 40,
             木警棍 40, 屠杀者匕首 15, 屠杀者战斧 15, 橙色战锤 25 要求=20, 链锯刀 5 要求=40""",
    "21": """小铁锅 100, 撬棍 20, 火把 100, 电池 100, 电池组 100, 万用工具箱 5, 老虎钳 100, 美工刀 100,
             皮袋 100, 扳手 100, 木锯子 100, 钳子 100, 强力胶带 100, 皮革片 100, 汽油罐 100, 打火机 100""",
    "22": "",
    "23": """战术防风镜 10, AK74 10, 锁子甲 10, 屠龙刀 10, 探险家长衣 10, 探险家长裤 10, 腌肉 50, 疗伤药膏 10,
             解毒药膏 10, 牛仔帽 10, 登山包 10, 幸运骰 10, 简易板甲 10, 改良型布鲁斯特单兵护具 2 要求=20,
             图纸_白骨装备 5, 磨刀石 22""",
    "24": """幸运骰 10, 好运吊坠 30, 疗伤药膏 10, 财经视角 10, 一百种可食用野菜 10, 陶瓷餐盘 10, 耳坠 10,
             烟斗 10, 草鞋 10, 熊猫布偶 10, 针线包 10""",
    "25": """拾荒帮大刀 100, 拾荒帮步枪 50, 拾荒帮盾牌 50, 坐标信号发射器 5, 防毒面具 10, 小型子弹 10,
             中型子弹 10, 罐装啤酒1 10, 菠菜罐头 10, 腌肉 10, 腌鱼 10, 医疗包 10, 饮料锡罐 10, 创可贴 10,
             绳索 10, 土制炸弹 10, 针线包 10, 缝纫工具包 2""",
    "99": """草药茶 50, 青汁 50, 山艾树枝 50, 接骨木浆果 50, 蓍草 50, 蒲公英 50, 薄荷 50, 山金车 50""",
}

# market | 价格范围 (none: [-1, 1]) | specials: word 价格修正 [lo hi]; ...
MARKETS = """
旧金山     | -0.45 0.7 | 奢侈品 0.1 -0.1 0.3
盐湖城     | -0.5 0.5  | 食物 -0.1 -0.25 0; 食材 -0.1 -0.25 0
沙漠驿站   | -0.5 0.65 | 食物 0.25 0 0.7; 食材 0.1 0 0.5; 液体 0.25 0 0.7
黑鸟镇     | -0.4 0.4  | 化学材料 -0.1 -0.25 0; 电子产品 -0.1 -0.25 0
拉斯维加斯 | -0.7 0.6  | 食物 0.3; 食材 0.15; 奢侈品 0.3
猎鹰堡垒   | -0.5 0.6  | 食物 0.25 0 0.7; 食材 0.1 0 0.5; 液体 0.25 0 0.7; 远程武器 0.25 0 0.3
游商       |           |
"""

COUPONS = [("旧金山优惠券90", 0.1), ("旧金山优惠券80", 0.2), ("旧金山优惠券75", 0.25),
           ("旧金山优惠券70", 0.3), ("旧金山优惠券50", 0.5), ("旧金山优惠券33", 0.67)]

# 名称 | 价值 | 图像 | weight
SLOT_SYMBOLS = [("香蕉", 1.5, 771, 26), ("草莓", 2.5, 774, 14), ("汉堡", 5, 850, 10),
                ("糖果", 5, 1083, 8), ("紫宝石", 12, 943, 5), ("宝箱", 30, 1099, 3)]

# prize | weight | coins launched
SCRATCH_PRIZES = [(5, 2000, 1), (20, 1200, 2), (100, 550, 5), (500, 280, 10), (1000, 120, 20), (9999, 65, 50)]

ROULETTE = """LCD屏幕 50, 主板 30, 电池 20, 小型子弹 10, 中型子弹 20, 油漆刷 70, 生化插件框架 1, 美工刀 70,
冲击钻 100, 财经视角 50, 液压肌肉纤维 1, 撬棍 10, 战场科技年鉴 70, 塑料拖鞋 30, 黑色保安裤 10, 小型引擎 10,
香烟普通 50, 钢管 50, 铁片 120, 伐木斧 30, 草鞋 50, 塑料拖鞋 50, 小铁锅 30, 木工锤 30, 铁片刀 10, 木棍 50,
猫粮 30, 塑料块 50, 绷带 50, 园艺铲 20, A5重型战斗头盔 1, A5重型战斗手套 1, A5重型战斗服 1, A5重型战斗靴 1,
齐格飞狙击步枪 1, 忍者足具 15, 锁子甲 15, 精钢页锤 1, 马来克力士剑 15, 咸鱼王之剑 1, AK74 10, 拐杖剑 10,
Z字弯刀 10, 伐木油锯 5, 黑色片刀 20, 祈听风痕 10"""

PRIZE_BOARD = """高领毛衣 50, 钓鱼夹克 50, 红色T恤 100, 黑色帆布鞋 50, 红色帆布鞋 50, 皮鞋 20, 防化头盔 20, 防化服 20,
防化靴 20, 鸭舌帽 50, 报童帽 50, 运动头带 50, 鸟嘴医生面具 20, 眼镜1 50, 眼镜2 50, 眼镜3 50, 钢铁护臂 50,
解毒剂 50, 草药茶 20, 医疗包 10, 绷带 50, 核辐清 30, 创可贴 40"""

# kind | picture | weight | points
FOODS = [(0, 1028, 16, 1), (1, 1034, 10, 2), (2, 821, 6, 4), (3, 1044, 12, 0), (4, 1045, 8, 0)]


def load_names():
    items = json.loads((OUT / "items.json").read_text(encoding="utf-8"))["物品"]
    words = json.loads((OUT / "item_words.json").read_text(encoding="utf-8"))["词条"]
    return {v["名称"] for v in items.values()}, {v["名称"] for v in words.values()}


class Names:
    def __init__(self):
        self.items, self.words = load_names()
        self.missing = []

    def item(self, n, where):
        if n not in self.items:
            self.missing.append(f"{where}: no item {n}")
        return n

    def word(self, n, where):
        if n not in self.words:
            self.missing.append(f"{where}: no word {n}")
        return n


def split_rows(text):
    return [t.strip() for t in text.replace("\n", " ").split(",") if t.strip()]


def pool_rows(tid, text, names):
    rows = []
    for cell in split_rows(text):
        parts = cell.split()
        row = {"编号": names.item(parts[0], f"pool {tid}"), "概率": int(parts[1])}
        for opt in parts[2:]:
            key, val = opt.split("=")
            if key == "要求":
                row["要求"] = int(val)
            elif key == "质量":
                lo, hi = val.split("-")
                row["质量"] = [int(lo), int(hi)]
            elif key == "储存":
                name, quality, count = val.split(":")
                names.item(name, f"pool {tid} contents")
                row["附加内容"] = {"预设储存": [{"编号": name, "质量": int(quality)}] * int(count)}
            else:
                raise SystemExit(f"pool {tid}: unknown option {opt}")
        rows.append(row)
    return rows


def traders(names):
    out = []
    for line in TRADERS.strip().splitlines():
        c = [x.strip() for x in line.split("|")]
        tid = c[0]
        lo, hi = c[4].split("-")
        glo, ghi = c[5].split("-")
        row = {"编号": tid, "姓名": c[1], "头像": int(c[2]), "交易技能": int(c[3]),
               "资金规模": [int(lo), int(hi)], "道具规模": [int(glo), int(ghi)], "市场": c[6],
               "拒绝自贩道具": c[7] == "yes", "道具": pool_rows(tid, POOLS[tid], names)}
        for k, v in EXTRA.get(tid, {}).items():
            row[k] = v
        for w in row.get("例外收购道具_词条", []):
            names.word(w, f"trader {tid}")
        for w in row.get("全体额外内容", {}).get("增加词条", []):
            names.word(w, f"trader {tid}")
        if tid in FIXED:
            row["固定刷新道具"] = [{"编号": names.item(n, f"fixed {tid}"), "数量": q} for n, q in FIXED[tid]]
        if tid in PRICE_CHANGES:
            pc = {}
            for kind, table in PRICE_CHANGES[tid].items():
                pc[kind] = {}
                for n, (buy, sell) in table.items():
                    (names.word if kind == "词条" else names.item)(n, f"price changes {tid}")
                    entry = {}
                    if buy:
                        entry["购买"] = buy
                    if sell:
                        entry["出售"] = sell
                    pc[kind][n] = entry
            row["价格变动"] = pc
        out.append(row)
    return {"交易者": out}


def markets(names):
    out = []
    for line in MARKETS.strip().splitlines():
        name, rng, specials = [x.strip() for x in line.split("|")]
        row = {"名称": name}
        if rng:
            row["价格范围"] = [float(x) for x in rng.split()]
        sp = []
        for s in [x.strip() for x in specials.split(";") if x.strip()]:
            p = s.split()
            e = {"词条": names.word(p[0], f"market {name}"), "价格修正": float(p[1])}
            if len(p) == 4:
                e["价格范围"] = [float(p[2]), float(p[3])]
            sp.append(e)
        if sp:
            row["特殊"] = sp
        out.append(row)
    return {"市场": out}


def weighted(text, names, where, extra=None):
    rows = []
    for cell in split_rows(text):
        n, w = cell.split()
        row = {"编号": names.item(n, where), "概率": int(w)}
        row.update(extra or {})
        rows.append(row)
    return rows


def games(names):
    return {
        "优惠券": [{"编号": names.item(n, "coupons"), "减免": r} for n, r in COUPONS],
        "老虎机图案": [{"图案": i, "名称": n, "价值": v, "图像": p, "概率": w}
                       for i, (n, v, p, w) in enumerate(SLOT_SYMBOLS)],
        "刮刮卡奖金": [{"内容": k, "概率": w, "硬币": c} for k, w, c in SCRATCH_PRIZES],
        "装备轮盘赌奖品": weighted(ROULETTE, names, "roulette", {"质量": [0, 100]}),
        "抽奖奖品": weighted(PRIZE_BOARD, names, "prize board", {"类型": "道具"}),
        "接食物": [{"种类": k, "图像": p, "概率": w, "分数": s} for k, p, w, s in FOODS],
    }


def render(obj):
    return json.dumps(obj, ensure_ascii=False, indent=1) + "\n"


def main(argv):
    names = Names()
    files = {"traders.json": traders(names), "markets.json": markets(names), "trade_games.json": games(names)}
    if names.missing:
        for m in names.missing:
            print(m, file=sys.stderr)
        return 1
    stale = False
    for fname, obj in files.items():
        text = render(obj)
        path = OUT / fname
        if "--check" in argv:
            if not path.exists() or path.read_text(encoding="utf-8") != text:
                print(f"{fname} is out of date; run tools/trade_tables.py", file=sys.stderr)
                stale = True
        else:
            path.write_text(text, encoding="utf-8")
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
