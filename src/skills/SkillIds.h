// The fixed ids of skills, battle cards and grid-battle actions, and the small
// enumerations their rows use. The numbers are stored in saves, templates and
// items, so they never change. Written by tools/skill_tables.py together with
// data/tables/skills.json, cards.json and grid_actions.json; do not edit by hand.
#pragma once

#include <string_view>
#include <utility>

namespace skills {

enum class 技能编号 : int {
    过度生长 = 0,
    精力旺盛 = 1,
    好学者 = 2,
    背包客 = 3,
    无限活力 = 4,
    全垒打 = 5,
    鹰眼 = 6,
    坚硬武器 = 7,
    枪械专家 = 8,
    强化衣服 = 9,
    强化面部 = 10,
    强化帽子 = 11,
    强化鞋袜 = 12,
    强化配饰 = 13,
    量子子弹 = 14,
    战斗狂 = 15,
    快速装填 = 16,
    身强体壮 = 17,
    废品狂战士 = 18,
    最佳顾客 = 19,
    珠光宝气 = 20,
    肉体铠甲 = 21,
    专注基本功 = 22,
    破坏穿刺 = 23,
    幸运Double = 24,
    潜力股 = 25,
    化学毒烟 = 26,
    闪转腾挪 = 27,
    知识就是力量 = 28,
    速度就是力量 = 29,
    快拳手 = 30,
    射手的专注 = 31,
    食疗 = 32,
    肾上腺素爆发 = 33,
    毒素抗性 = 34,
    乐天派 = 35,
    升级礼物 = 36,
    人生经验 = 37,
    大宗商品交易 = 38,
    沃尔玛之狼 = 39,
    多才多艺 = 40,
    更大更耐打 = 41,
    更大更精神 = 42,
    基础强化 = 43,
    辐射抗性 = 44,
    有志商人 = 45,
    避弹体质 = 46,
    大奸商 = 47,
    不死鸟 = 48,
    缓慢消化 = 49,
    习惯学习 = 50,
    突然痊愈 = 51,
    步履不停 = 52,
    饕客 = 53,
    多喝温水 = 54,
    金甲银枪 = 55,
    断舍离 = 56,
    吃饱打架力气大 = 57,
    经验骰子 = 58,
    论心情的重要性 = 59,
    升级之力 = 60,
    先声夺人 = 61,
    以逸待劳 = 62,
    精准攻击 = 63,
    垃圾佬 = 64,
    囤货仓鼠 = 65,
    吃饱跑步速度快 = 66,
    吃饱思考头脑好 = 67,
    蜂袭 = 68,
    恩赐解脱 = 69,
    穿刺 = 70,
    淬毒 = 71,
    攻击弱点 = 72,
    匕首的精髓 = 73,
    补刀 = 74,
    金光闪闪 = 75,
    再多装一些 = 76,
    机械飞升 = 77,
    能力低保 = 78,
    撕裂伤口 = 79,
    纵跃步 = 80,
    猛击 = 81,
    重步兵战术 = 82,
    无坚不摧 = 83,
    缴械斩 = 84,
    破甲斩 = 85,
    巨剑战士 = 86,
    突袭 = 87,
    摧枯拉朽 = 88,
    战斗狂暴 = 89,
    刀剑的精髓 = 90,
    伺机而动 = 91,
    刺穿 = 92,
    安全距离 = 93,
    快准狠 = 94,
    全凭枪法 = 95,
    疾风骤雨 = 96,
    长枪的精髓 = 97,
    盾击 = 98,
    坚决之心 = 99,
    反震 = 100,
    举盾 = 101,
    守护神 = 102,
    立于大地之上 = 103,
    经久耐用 = 104,
    盾牌的精髓 = 105,
    穷追猛打 = 106,
    当头一棒 = 107,
    秋风扫落叶 = 108,
    打蛇打七寸 = 109,
    伸缩自如 = 110,
    棍棒的精髓 = 111,
    无穷蛮力 = 112,
    横冲直撞 = 113,
    旋风斩 = 114,
    残忍无情 = 115,
    处决 = 116,
    战无止境 = 117,
    战斧的精髓 = 118,
    巨人的威吓 = 119,
    重锤 = 120,
    脆性瓦解 = 121,
    粉碎者 = 122,
    蓄力一击 = 123,
    战锤的精髓 = 124,
    倾泻子弹 = 125,
    瞄准射击 = 126,
    火力压制 = 127,
    远近皆备 = 128,
    见面礼 = 129,
    爆头 = 130,
    烈性火药 = 131,
    双枪侠 = 132,
    枪械的精髓 = 133,
    弓弩的精髓 = 134,
    自爆 = 135,
    血肉之茧 = 136,
    无法移动 = 137,
    喷吐毒液 = 138,
    毒素皮肤 = 139,
    疾驰狂奔 = 140,
    惊惧 = 141,
    一触即燃 = 142,
    急速再生 = 143,
    蔬菜鉴别 = 144,
    草药鉴别 = 145,
    水果鉴别 = 146,
    大单 = 147,
    人生之路 = 148,
    多 = 149,
    快 = 150,
    好 = 151,
    省 = 152,
    子母丼 = 153,
    掘湖三尺 = 154,
    肝王 = 155,
    汤饭虫 = 156,
    垃圾食品爱好者 = 157,
    储蓄金 = 158,
    额外份量 = 159,
    质量保底 = 160,
    力贯金石 = 161,
    改造狂热 = 162,
    引擎心脏 = 163,
    快速充能 = 164,
    再次准备就绪 = 165,
    活坦克 = 166,
    廉价把戏 = 167,
    搜刮策略 = 168,
    焕然如新 = 169,
    大满贯 = 170,
    配装的精髓 = 171,
    光滑皮肤 = 172,
    史莱姆分裂 = 173,
    尖牙利齿 = 174,
    百转千变 = 175,
    棍怕老郎 = 176,
    攻守一体 = 177,
    砍开斩断切碎 = 178,
    饱腹感 = 179,
    醉拳 = 180,
    狂乱之咬 = 181,
    以大欺小 = 182,
    骑枪冲刺 = 183,
    苛刻 = 184,
    幸运折扣 = 185,
    避税专家 = 186,
    扩容背包 = 187,
    一心二用 = 188,
    骗过死神 = 189,
    适应 = 190,
    大胃袋 = 191,
    再世神农 = 192,
    强效药物 = 193,
    惜书如金 = 194,
    铁匠的技术 = 195,
    商业精英 = 196,
    拼好饭 = 197,
    饿了吃饭嘛嘛香 = 198,
    猴哥 = 199,
    探路者 = 200,
    伐伐伐伐伐木工 = 201,
    营地建设 = 202,
    人尽其职 = 203,
    结构改良 = 204,
    睦邻友好 = 205,
    新手上路 = 206,
    壁垒 = 207,
    进攻是最好的防御 = 208,
    无孔不入 = 209,
    洞见 = 210,
    架枪 = 211,
    丧尸技能 = 212,
    邪教徒技能 = 213,
    吼叫 = 214,
    战斗激励 = 215,
    持久战 = 216,
    分享与关心 = 217,
    弹指神通 = 218,
    爆破专家 = 219,
    精准制导 = 220,
    重复利用 = 221,
    碎石收藏家 = 222,
    投掷物的精髓 = 223,
    举手之劳 = 224,
    奇迹于你 = 225,
    枪斗术 = 226,
    得心应手 = 227,
    废品回收 = 228,
    反手奇招 = 229,
    钩锁飞斧 = 230,
    裂地震波 = 231,
    身形灵巧 = 232,
    嗜血狂暴 = 233,
    贵重物品请轻拿轻放 = 234,
    勇敢的第一步 = 235,
    积攒愤怒 = 236,
    两全其美 = 237,
    自然主义 = 238,
    不屈 = 239,
    生生不息 = 240,
    家人侠 = 241,
    随机应变 = 242,
    庞然巨兽 = 243,
    钢铁护甲 = 244,
    反击之舞 = 245,
    激怒 = 246,
    砍价大军 = 247,
    军火商 = 248,
    农业大亨 = 249,
    丧尸杀手 = 250,
    狩猎落单者 = 251,
    流光溢彩 = 252,
    刀刀见血 = 253,
    单持足矣 = 254,
    去无踪 = 255,
    人缘 = 256,
    穿透力 = 257,
    尾羽平衡 = 258,
    老虎机狂热者 = 259,
    空腔效应 = 260,
    抵近射击 = 261,
    战斗思维 = 262,
    盾山铁骨 = 263,
    抵抗 = 264,
    强上加强 = 265,
    酒后酣战 = 266,
    坚固 = 267,
    血之屠戮 = 268,
    火力覆盖 = 269,
    抗性 = 270,
};

inline constexpr std::pair<技能编号, std::string_view> 技能编号_名称表[] = {
    {技能编号::过度生长, "过度生长"},
    {技能编号::精力旺盛, "精力旺盛"},
    {技能编号::好学者, "好学者"},
    {技能编号::背包客, "背包客"},
    {技能编号::无限活力, "无限活力"},
    {技能编号::全垒打, "全垒打"},
    {技能编号::鹰眼, "鹰眼"},
    {技能编号::坚硬武器, "坚硬武器"},
    {技能编号::枪械专家, "枪械专家"},
    {技能编号::强化衣服, "强化衣服"},
    {技能编号::强化面部, "强化面部"},
    {技能编号::强化帽子, "强化帽子"},
    {技能编号::强化鞋袜, "强化鞋袜"},
    {技能编号::强化配饰, "强化配饰"},
    {技能编号::量子子弹, "量子子弹"},
    {技能编号::战斗狂, "战斗狂"},
    {技能编号::快速装填, "快速装填"},
    {技能编号::身强体壮, "身强体壮"},
    {技能编号::废品狂战士, "废品狂战士"},
    {技能编号::最佳顾客, "最佳顾客"},
    {技能编号::珠光宝气, "珠光宝气"},
    {技能编号::肉体铠甲, "肉体铠甲"},
    {技能编号::专注基本功, "专注基本功"},
    {技能编号::破坏穿刺, "破坏穿刺"},
    {技能编号::幸运Double, "幸运Double"},
    {技能编号::潜力股, "潜力股"},
    {技能编号::化学毒烟, "化学毒烟"},
    {技能编号::闪转腾挪, "闪转腾挪"},
    {技能编号::知识就是力量, "知识就是力量"},
    {技能编号::速度就是力量, "速度就是力量"},
    {技能编号::快拳手, "快拳手"},
    {技能编号::射手的专注, "射手的专注"},
    {技能编号::食疗, "食疗"},
    {技能编号::肾上腺素爆发, "肾上腺素爆发"},
    {技能编号::毒素抗性, "毒素抗性"},
    {技能编号::乐天派, "乐天派"},
    {技能编号::升级礼物, "升级礼物"},
    {技能编号::人生经验, "人生经验"},
    {技能编号::大宗商品交易, "大宗商品交易"},
    {技能编号::沃尔玛之狼, "沃尔玛之狼"},
    {技能编号::多才多艺, "多才多艺"},
    {技能编号::更大更耐打, "更大更耐打"},
    {技能编号::更大更精神, "更大更精神"},
    {技能编号::基础强化, "基础强化"},
    {技能编号::辐射抗性, "辐射抗性"},
    {技能编号::有志商人, "有志商人"},
    {技能编号::避弹体质, "避弹体质"},
    {技能编号::大奸商, "大奸商"},
    {技能编号::不死鸟, "不死鸟"},
    {技能编号::缓慢消化, "缓慢消化"},
    {技能编号::习惯学习, "习惯学习"},
    {技能编号::突然痊愈, "突然痊愈"},
    {技能编号::步履不停, "步履不停"},
    {技能编号::饕客, "饕客"},
    {技能编号::多喝温水, "多喝温水"},
    {技能编号::金甲银枪, "金甲银枪"},
    {技能编号::断舍离, "断舍离"},
    {技能编号::吃饱打架力气大, "吃饱打架力气大"},
    {技能编号::经验骰子, "经验骰子"},
    {技能编号::论心情的重要性, "论心情的重要性"},
    {技能编号::升级之力, "升级之力"},
    {技能编号::先声夺人, "先声夺人"},
    {技能编号::以逸待劳, "以逸待劳"},
    {技能编号::精准攻击, "精准攻击"},
    {技能编号::垃圾佬, "垃圾佬"},
    {技能编号::囤货仓鼠, "囤货仓鼠"},
    {技能编号::吃饱跑步速度快, "吃饱跑步速度快"},
    {技能编号::吃饱思考头脑好, "吃饱思考头脑好"},
    {技能编号::蜂袭, "蜂袭"},
    {技能编号::恩赐解脱, "恩赐解脱"},
    {技能编号::穿刺, "穿刺"},
    {技能编号::淬毒, "淬毒"},
    {技能编号::攻击弱点, "攻击弱点"},
    {技能编号::匕首的精髓, "匕首的精髓"},
    {技能编号::补刀, "补刀"},
    {技能编号::金光闪闪, "金光闪闪"},
    {技能编号::再多装一些, "再多装一些"},
    {技能编号::机械飞升, "机械飞升"},
    {技能编号::能力低保, "能力低保"},
    {技能编号::撕裂伤口, "撕裂伤口"},
    {技能编号::纵跃步, "纵跃步"},
    {技能编号::猛击, "猛击"},
    {技能编号::重步兵战术, "重步兵战术"},
    {技能编号::无坚不摧, "无坚不摧"},
    {技能编号::缴械斩, "缴械斩"},
    {技能编号::破甲斩, "破甲斩"},
    {技能编号::巨剑战士, "巨剑战士"},
    {技能编号::突袭, "突袭"},
    {技能编号::摧枯拉朽, "摧枯拉朽"},
    {技能编号::战斗狂暴, "战斗狂暴"},
    {技能编号::刀剑的精髓, "刀剑的精髓"},
    {技能编号::伺机而动, "伺机而动"},
    {技能编号::刺穿, "刺穿"},
    {技能编号::安全距离, "安全距离"},
    {技能编号::快准狠, "快准狠"},
    {技能编号::全凭枪法, "全凭枪法"},
    {技能编号::疾风骤雨, "疾风骤雨"},
    {技能编号::长枪的精髓, "长枪的精髓"},
    {技能编号::盾击, "盾击"},
    {技能编号::坚决之心, "坚决之心"},
    {技能编号::反震, "反震"},
    {技能编号::举盾, "举盾"},
    {技能编号::守护神, "守护神"},
    {技能编号::立于大地之上, "立于大地之上"},
    {技能编号::经久耐用, "经久耐用"},
    {技能编号::盾牌的精髓, "盾牌的精髓"},
    {技能编号::穷追猛打, "穷追猛打"},
    {技能编号::当头一棒, "当头一棒"},
    {技能编号::秋风扫落叶, "秋风扫落叶"},
    {技能编号::打蛇打七寸, "打蛇打七寸"},
    {技能编号::伸缩自如, "伸缩自如"},
    {技能编号::棍棒的精髓, "棍棒的精髓"},
    {技能编号::无穷蛮力, "无穷蛮力"},
    {技能编号::横冲直撞, "横冲直撞"},
    {技能编号::旋风斩, "旋风斩"},
    {技能编号::残忍无情, "残忍无情"},
    {技能编号::处决, "处决"},
    {技能编号::战无止境, "战无止境"},
    {技能编号::战斧的精髓, "战斧的精髓"},
    {技能编号::巨人的威吓, "巨人的威吓"},
    {技能编号::重锤, "重锤"},
    {技能编号::脆性瓦解, "脆性瓦解"},
    {技能编号::粉碎者, "粉碎者"},
    {技能编号::蓄力一击, "蓄力一击"},
    {技能编号::战锤的精髓, "战锤的精髓"},
    {技能编号::倾泻子弹, "倾泻子弹"},
    {技能编号::瞄准射击, "瞄准射击"},
    {技能编号::火力压制, "火力压制"},
    {技能编号::远近皆备, "远近皆备"},
    {技能编号::见面礼, "见面礼"},
    {技能编号::爆头, "爆头"},
    {技能编号::烈性火药, "烈性火药"},
    {技能编号::双枪侠, "双枪侠"},
    {技能编号::枪械的精髓, "枪械的精髓"},
    {技能编号::弓弩的精髓, "弓弩的精髓"},
    {技能编号::自爆, "自爆"},
    {技能编号::血肉之茧, "血肉之茧"},
    {技能编号::无法移动, "无法移动"},
    {技能编号::喷吐毒液, "喷吐毒液"},
    {技能编号::毒素皮肤, "毒素皮肤"},
    {技能编号::疾驰狂奔, "疾驰狂奔"},
    {技能编号::惊惧, "惊惧"},
    {技能编号::一触即燃, "一触即燃"},
    {技能编号::急速再生, "急速再生"},
    {技能编号::蔬菜鉴别, "蔬菜鉴别"},
    {技能编号::草药鉴别, "草药鉴别"},
    {技能编号::水果鉴别, "水果鉴别"},
    {技能编号::大单, "大单"},
    {技能编号::人生之路, "人生之路"},
    {技能编号::多, "多"},
    {技能编号::快, "快"},
    {技能编号::好, "好"},
    {技能编号::省, "省"},
    {技能编号::子母丼, "子母丼"},
    {技能编号::掘湖三尺, "掘湖三尺"},
    {技能编号::肝王, "肝王"},
    {技能编号::汤饭虫, "汤饭虫"},
    {技能编号::垃圾食品爱好者, "垃圾食品爱好者"},
    {技能编号::储蓄金, "储蓄金"},
    {技能编号::额外份量, "额外份量"},
    {技能编号::质量保底, "质量保底"},
    {技能编号::力贯金石, "力贯金石"},
    {技能编号::改造狂热, "改造狂热"},
    {技能编号::引擎心脏, "引擎心脏"},
    {技能编号::快速充能, "快速充能"},
    {技能编号::再次准备就绪, "再次准备就绪"},
    {技能编号::活坦克, "活坦克"},
    {技能编号::廉价把戏, "廉价把戏"},
    {技能编号::搜刮策略, "搜刮策略"},
    {技能编号::焕然如新, "焕然如新"},
    {技能编号::大满贯, "大满贯"},
    {技能编号::配装的精髓, "配装的精髓"},
    {技能编号::光滑皮肤, "光滑皮肤"},
    {技能编号::史莱姆分裂, "史莱姆分裂"},
    {技能编号::尖牙利齿, "尖牙利齿"},
    {技能编号::百转千变, "百转千变"},
    {技能编号::棍怕老郎, "棍怕老郎"},
    {技能编号::攻守一体, "攻守一体"},
    {技能编号::砍开斩断切碎, "砍开斩断切碎"},
    {技能编号::饱腹感, "饱腹感"},
    {技能编号::醉拳, "醉拳"},
    {技能编号::狂乱之咬, "狂乱之咬"},
    {技能编号::以大欺小, "以大欺小"},
    {技能编号::骑枪冲刺, "骑枪冲刺"},
    {技能编号::苛刻, "苛刻"},
    {技能编号::幸运折扣, "幸运折扣"},
    {技能编号::避税专家, "避税专家"},
    {技能编号::扩容背包, "扩容背包"},
    {技能编号::一心二用, "一心二用"},
    {技能编号::骗过死神, "骗过死神"},
    {技能编号::适应, "适应"},
    {技能编号::大胃袋, "大胃袋"},
    {技能编号::再世神农, "再世神农"},
    {技能编号::强效药物, "强效药物"},
    {技能编号::惜书如金, "惜书如金"},
    {技能编号::铁匠的技术, "铁匠的技术"},
    {技能编号::商业精英, "商业精英"},
    {技能编号::拼好饭, "拼好饭"},
    {技能编号::饿了吃饭嘛嘛香, "饿了吃饭嘛嘛香"},
    {技能编号::猴哥, "猴哥"},
    {技能编号::探路者, "探路者"},
    {技能编号::伐伐伐伐伐木工, "伐伐伐伐伐木工"},
    {技能编号::营地建设, "营地建设"},
    {技能编号::人尽其职, "人尽其职"},
    {技能编号::结构改良, "结构改良"},
    {技能编号::睦邻友好, "睦邻友好"},
    {技能编号::新手上路, "新手上路"},
    {技能编号::壁垒, "壁垒"},
    {技能编号::进攻是最好的防御, "进攻是最好的防御"},
    {技能编号::无孔不入, "无孔不入"},
    {技能编号::洞见, "洞见"},
    {技能编号::架枪, "架枪"},
    {技能编号::丧尸技能, "丧尸技能"},
    {技能编号::邪教徒技能, "邪教徒技能"},
    {技能编号::吼叫, "吼叫"},
    {技能编号::战斗激励, "战斗激励"},
    {技能编号::持久战, "持久战"},
    {技能编号::分享与关心, "分享与关心"},
    {技能编号::弹指神通, "弹指神通"},
    {技能编号::爆破专家, "爆破专家"},
    {技能编号::精准制导, "精准制导"},
    {技能编号::重复利用, "重复利用"},
    {技能编号::碎石收藏家, "碎石收藏家"},
    {技能编号::投掷物的精髓, "投掷物的精髓"},
    {技能编号::举手之劳, "举手之劳"},
    {技能编号::奇迹于你, "奇迹于你"},
    {技能编号::枪斗术, "枪斗术"},
    {技能编号::得心应手, "得心应手"},
    {技能编号::废品回收, "废品回收"},
    {技能编号::反手奇招, "反手奇招"},
    {技能编号::钩锁飞斧, "钩锁飞斧"},
    {技能编号::裂地震波, "裂地震波"},
    {技能编号::身形灵巧, "身形灵巧"},
    {技能编号::嗜血狂暴, "嗜血狂暴"},
    {技能编号::贵重物品请轻拿轻放, "贵重物品请轻拿轻放"},
    {技能编号::勇敢的第一步, "勇敢的第一步"},
    {技能编号::积攒愤怒, "积攒愤怒"},
    {技能编号::两全其美, "两全其美"},
    {技能编号::自然主义, "自然主义"},
    {技能编号::不屈, "不屈"},
    {技能编号::生生不息, "生生不息"},
    {技能编号::家人侠, "家人侠"},
    {技能编号::随机应变, "随机应变"},
    {技能编号::庞然巨兽, "庞然巨兽"},
    {技能编号::钢铁护甲, "钢铁护甲"},
    {技能编号::反击之舞, "反击之舞"},
    {技能编号::激怒, "激怒"},
    {技能编号::砍价大军, "砍价大军"},
    {技能编号::军火商, "军火商"},
    {技能编号::农业大亨, "农业大亨"},
    {技能编号::丧尸杀手, "丧尸杀手"},
    {技能编号::狩猎落单者, "狩猎落单者"},
    {技能编号::流光溢彩, "流光溢彩"},
    {技能编号::刀刀见血, "刀刀见血"},
    {技能编号::单持足矣, "单持足矣"},
    {技能编号::去无踪, "去无踪"},
    {技能编号::人缘, "人缘"},
    {技能编号::穿透力, "穿透力"},
    {技能编号::尾羽平衡, "尾羽平衡"},
    {技能编号::老虎机狂热者, "老虎机狂热者"},
    {技能编号::空腔效应, "空腔效应"},
    {技能编号::抵近射击, "抵近射击"},
    {技能编号::战斗思维, "战斗思维"},
    {技能编号::盾山铁骨, "盾山铁骨"},
    {技能编号::抵抗, "抵抗"},
    {技能编号::强上加强, "强上加强"},
    {技能编号::酒后酣战, "酒后酣战"},
    {技能编号::坚固, "坚固"},
    {技能编号::血之屠戮, "血之屠戮"},
    {技能编号::火力覆盖, "火力覆盖"},
    {技能编号::抗性, "抗性"},
};

inline constexpr int 技能数量 = 271;

enum class 新战斗技能_编号 : int {
    逃跑 = 10000,
    攻击 = 10001,
    轻拳 = 10002,
    移动 = 10003,
    重拳 = 10004,
    思考 = 10005,
    射击 = 10006,
    防御 = 10007,
    蜂袭 = 10008,
    恩赐解脱 = 10009,
    破甲斩 = 10010,
    缴械斩 = 10011,
    刺穿 = 10012,
    装弹 = 10013,
    架枪 = 10014,
    盾击 = 10015,
    坚决之心 = 10016,
    当头一棒 = 10017,
    秋风扫落叶 = 10018,
    处决 = 10019,
    旋风斩 = 10020,
    重锤 = 10021,
    巨人的威吓 = 10022,
    蓄力一击 = 10023,
    瞄准射击 = 10024,
    倾泻子弹 = 10025,
    重启 = 10026,
    防御阵型 = 10027,
    擦拭武器 = 10028,
    啃咬 = 10029,
    喷吐毒液 = 10030,
    不计代价 = 10031,
    撞击 = 10032,
    硬碰硬 = 10033,
    祈祷 = 10034,
    饮用致幻药剂 = 10035,
    吼叫 = 10036,
    战斗激励 = 10037,
    爪击 = 10038,
    猎鹰爪击 = 10039,
    投掷 = 10040,
    毒性爆发 = 10041,
    治疗 = 10042,
    渔网束缚 = 10043,
    身若游龙 = 10044,
    钩锁飞斧 = 10045,
    鞭挞 = 10046,
    缠绕 = 10047,
    投石 = 10048,
    狂暴打击 = 10049,
    电击 = 10050,
    反击之舞 = 10051,
    震山之跃 = 10052,
    超重拳 = 10053,
    超超超重拳 = 10054,
    飞冲肩 = 10055,
    血之屠戮 = 10056,
    火力覆盖 = 10057,
};

inline constexpr std::pair<新战斗技能_编号, std::string_view> 新战斗技能_编号_名称表[] = {
    {新战斗技能_编号::逃跑, "逃跑"},
    {新战斗技能_编号::攻击, "攻击"},
    {新战斗技能_编号::轻拳, "轻拳"},
    {新战斗技能_编号::移动, "移动"},
    {新战斗技能_编号::重拳, "重拳"},
    {新战斗技能_编号::思考, "思考"},
    {新战斗技能_编号::射击, "射击"},
    {新战斗技能_编号::防御, "防御"},
    {新战斗技能_编号::蜂袭, "蜂袭"},
    {新战斗技能_编号::恩赐解脱, "恩赐解脱"},
    {新战斗技能_编号::破甲斩, "破甲斩"},
    {新战斗技能_编号::缴械斩, "缴械斩"},
    {新战斗技能_编号::刺穿, "刺穿"},
    {新战斗技能_编号::装弹, "装弹"},
    {新战斗技能_编号::架枪, "架枪"},
    {新战斗技能_编号::盾击, "盾击"},
    {新战斗技能_编号::坚决之心, "坚决之心"},
    {新战斗技能_编号::当头一棒, "当头一棒"},
    {新战斗技能_编号::秋风扫落叶, "秋风扫落叶"},
    {新战斗技能_编号::处决, "处决"},
    {新战斗技能_编号::旋风斩, "旋风斩"},
    {新战斗技能_编号::重锤, "重锤"},
    {新战斗技能_编号::巨人的威吓, "巨人的威吓"},
    {新战斗技能_编号::蓄力一击, "蓄力一击"},
    {新战斗技能_编号::瞄准射击, "瞄准射击"},
    {新战斗技能_编号::倾泻子弹, "倾泻子弹"},
    {新战斗技能_编号::重启, "重启"},
    {新战斗技能_编号::防御阵型, "防御阵型"},
    {新战斗技能_编号::擦拭武器, "擦拭武器"},
    {新战斗技能_编号::啃咬, "啃咬"},
    {新战斗技能_编号::喷吐毒液, "喷吐毒液"},
    {新战斗技能_编号::不计代价, "不计代价"},
    {新战斗技能_编号::撞击, "撞击"},
    {新战斗技能_编号::硬碰硬, "硬碰硬"},
    {新战斗技能_编号::祈祷, "祈祷"},
    {新战斗技能_编号::饮用致幻药剂, "饮用致幻药剂"},
    {新战斗技能_编号::吼叫, "吼叫"},
    {新战斗技能_编号::战斗激励, "战斗激励"},
    {新战斗技能_编号::爪击, "爪击"},
    {新战斗技能_编号::猎鹰爪击, "猎鹰爪击"},
    {新战斗技能_编号::投掷, "投掷"},
    {新战斗技能_编号::毒性爆发, "毒性爆发"},
    {新战斗技能_编号::治疗, "治疗"},
    {新战斗技能_编号::渔网束缚, "渔网束缚"},
    {新战斗技能_编号::身若游龙, "身若游龙"},
    {新战斗技能_编号::钩锁飞斧, "钩锁飞斧"},
    {新战斗技能_编号::鞭挞, "鞭挞"},
    {新战斗技能_编号::缠绕, "缠绕"},
    {新战斗技能_编号::投石, "投石"},
    {新战斗技能_编号::狂暴打击, "狂暴打击"},
    {新战斗技能_编号::电击, "电击"},
    {新战斗技能_编号::反击之舞, "反击之舞"},
    {新战斗技能_编号::震山之跃, "震山之跃"},
    {新战斗技能_编号::超重拳, "超重拳"},
    {新战斗技能_编号::超超超重拳, "超超超重拳"},
    {新战斗技能_编号::飞冲肩, "飞冲肩"},
    {新战斗技能_编号::血之屠戮, "血之屠戮"},
    {新战斗技能_编号::火力覆盖, "火力覆盖"},
};


enum class 新战斗技能_类型 : int {
    攻击 = 0,
    智略 = 1,
    物品 = 2,
};

enum class 新子类型 : int {
    穿透 = 0,
    无限距离 = 1,
};

enum class 技能目标 : int {
    敌方 = 0,
    我方 = 1,
    我方地块 = 2,
    敌方地块 = 3,
    直接使用 = 4,
    自身 = 5,
    非自身友军 = 6,
};

enum class 战斗技能编号 : int {
    正拳 = 3001,
    猛击 = 3002,
    踩脚指 = 3003,
    喘息 = 3004,
    胡乱挥舞 = 3101,
    射击 = 3102,
    瞄准射击 = 3103,
    装填弹药 = 3104,
    轻刺 = 3105,
    突刺 = 3106,
    轻斩 = 3107,
    招架 = 3108,
    重斩 = 3109,
    横扫 = 3110,
    劈碎 = 3111,
    斩杀 = 3112,
    盾击 = 3113,
    架盾 = 3114,
    挥舞 = 3115,
    劈砍 = 3116,
    重捶 = 3117,
    喷火 = 3118,
    啃咬 = 3119,
    撞击 = 3120,
    移动 = 3121,
    纵跃步 = 3122,
    攻击 = 3500,
    蜂袭 = 3501,
    恩赐解脱 = 3502,
    缴械斩 = 3503,
    破甲斩 = 3504,
    投掷 = 3505,
    伺机而动 = 3506,
    刺穿 = 3507,
    举盾 = 3508,
    坚决之心 = 3509,
    立于大地之上 = 3510,
    当头一棒 = 3511,
    秋风扫落叶 = 3512,
    旋风斩 = 3513,
    处决 = 3514,
    重锤 = 3515,
    蓄力一击 = 3516,
    蓄力一击_结算 = 3517,
    倾泻子弹 = 3518,
    喷吐毒液 = 3519,
    闪烁 = 3520,
    投石 = 3521,
};

inline constexpr std::pair<战斗技能编号, std::string_view> 战斗技能编号_名称表[] = {
    {战斗技能编号::正拳, "正拳"},
    {战斗技能编号::猛击, "猛击"},
    {战斗技能编号::踩脚指, "踩脚指"},
    {战斗技能编号::喘息, "喘息"},
    {战斗技能编号::胡乱挥舞, "胡乱挥舞"},
    {战斗技能编号::射击, "射击"},
    {战斗技能编号::瞄准射击, "瞄准射击"},
    {战斗技能编号::装填弹药, "装填弹药"},
    {战斗技能编号::轻刺, "轻刺"},
    {战斗技能编号::突刺, "突刺"},
    {战斗技能编号::轻斩, "轻斩"},
    {战斗技能编号::招架, "招架"},
    {战斗技能编号::重斩, "重斩"},
    {战斗技能编号::横扫, "横扫"},
    {战斗技能编号::劈碎, "劈碎"},
    {战斗技能编号::斩杀, "斩杀"},
    {战斗技能编号::盾击, "盾击"},
    {战斗技能编号::架盾, "架盾"},
    {战斗技能编号::挥舞, "挥舞"},
    {战斗技能编号::劈砍, "劈砍"},
    {战斗技能编号::重捶, "重捶"},
    {战斗技能编号::喷火, "喷火"},
    {战斗技能编号::啃咬, "啃咬"},
    {战斗技能编号::撞击, "撞击"},
    {战斗技能编号::移动, "移动"},
    {战斗技能编号::纵跃步, "纵跃步"},
    {战斗技能编号::攻击, "攻击"},
    {战斗技能编号::蜂袭, "蜂袭"},
    {战斗技能编号::恩赐解脱, "恩赐解脱"},
    {战斗技能编号::缴械斩, "缴械斩"},
    {战斗技能编号::破甲斩, "破甲斩"},
    {战斗技能编号::投掷, "投掷"},
    {战斗技能编号::伺机而动, "伺机而动"},
    {战斗技能编号::刺穿, "刺穿"},
    {战斗技能编号::举盾, "举盾"},
    {战斗技能编号::坚决之心, "坚决之心"},
    {战斗技能编号::立于大地之上, "立于大地之上"},
    {战斗技能编号::当头一棒, "当头一棒"},
    {战斗技能编号::秋风扫落叶, "秋风扫落叶"},
    {战斗技能编号::旋风斩, "旋风斩"},
    {战斗技能编号::处决, "处决"},
    {战斗技能编号::重锤, "重锤"},
    {战斗技能编号::蓄力一击, "蓄力一击"},
    {战斗技能编号::蓄力一击_结算, "蓄力一击_结算"},
    {战斗技能编号::倾泻子弹, "倾泻子弹"},
    {战斗技能编号::喷吐毒液, "喷吐毒液"},
    {战斗技能编号::闪烁, "闪烁"},
    {战斗技能编号::投石, "投石"},
};


enum class 技能类型 : int {
    智略 = 0,
    攻击 = 1,
    道具 = 2,
};

enum class 子类型 : int {
    直接伤害 = 0,
    削弱 = 1,
    增强 = 2,
    治疗 = 3,
};

}  // namespace skills

// The id spaces are named everywhere without the namespace.
using 技能编号 = skills::技能编号;
using 新战斗技能_编号 = skills::新战斗技能_编号;
using 战斗技能编号 = skills::战斗技能编号;

// The same ids as whole numbers, for records that hold them as numbers.
namespace 技能号 {
inline constexpr int 过度生长 = 0;
inline constexpr int 精力旺盛 = 1;
inline constexpr int 好学者 = 2;
inline constexpr int 背包客 = 3;
inline constexpr int 无限活力 = 4;
inline constexpr int 全垒打 = 5;
inline constexpr int 鹰眼 = 6;
inline constexpr int 坚硬武器 = 7;
inline constexpr int 枪械专家 = 8;
inline constexpr int 强化衣服 = 9;
inline constexpr int 强化面部 = 10;
inline constexpr int 强化帽子 = 11;
inline constexpr int 强化鞋袜 = 12;
inline constexpr int 强化配饰 = 13;
inline constexpr int 量子子弹 = 14;
inline constexpr int 战斗狂 = 15;
inline constexpr int 快速装填 = 16;
inline constexpr int 身强体壮 = 17;
inline constexpr int 废品狂战士 = 18;
inline constexpr int 最佳顾客 = 19;
inline constexpr int 珠光宝气 = 20;
inline constexpr int 肉体铠甲 = 21;
inline constexpr int 专注基本功 = 22;
inline constexpr int 破坏穿刺 = 23;
inline constexpr int 幸运Double = 24;
inline constexpr int 潜力股 = 25;
inline constexpr int 化学毒烟 = 26;
inline constexpr int 闪转腾挪 = 27;
inline constexpr int 知识就是力量 = 28;
inline constexpr int 速度就是力量 = 29;
inline constexpr int 快拳手 = 30;
inline constexpr int 射手的专注 = 31;
inline constexpr int 食疗 = 32;
inline constexpr int 肾上腺素爆发 = 33;
inline constexpr int 毒素抗性 = 34;
inline constexpr int 乐天派 = 35;
inline constexpr int 升级礼物 = 36;
inline constexpr int 人生经验 = 37;
inline constexpr int 大宗商品交易 = 38;
inline constexpr int 沃尔玛之狼 = 39;
inline constexpr int 多才多艺 = 40;
inline constexpr int 更大更耐打 = 41;
inline constexpr int 更大更精神 = 42;
inline constexpr int 基础强化 = 43;
inline constexpr int 辐射抗性 = 44;
inline constexpr int 有志商人 = 45;
inline constexpr int 避弹体质 = 46;
inline constexpr int 大奸商 = 47;
inline constexpr int 不死鸟 = 48;
inline constexpr int 缓慢消化 = 49;
inline constexpr int 习惯学习 = 50;
inline constexpr int 突然痊愈 = 51;
inline constexpr int 步履不停 = 52;
inline constexpr int 饕客 = 53;
inline constexpr int 多喝温水 = 54;
inline constexpr int 金甲银枪 = 55;
inline constexpr int 断舍离 = 56;
inline constexpr int 吃饱打架力气大 = 57;
inline constexpr int 经验骰子 = 58;
inline constexpr int 论心情的重要性 = 59;
inline constexpr int 升级之力 = 60;
inline constexpr int 先声夺人 = 61;
inline constexpr int 以逸待劳 = 62;
inline constexpr int 精准攻击 = 63;
inline constexpr int 垃圾佬 = 64;
inline constexpr int 囤货仓鼠 = 65;
inline constexpr int 吃饱跑步速度快 = 66;
inline constexpr int 吃饱思考头脑好 = 67;
inline constexpr int 蜂袭 = 68;
inline constexpr int 恩赐解脱 = 69;
inline constexpr int 穿刺 = 70;
inline constexpr int 淬毒 = 71;
inline constexpr int 攻击弱点 = 72;
inline constexpr int 匕首的精髓 = 73;
inline constexpr int 补刀 = 74;
inline constexpr int 金光闪闪 = 75;
inline constexpr int 再多装一些 = 76;
inline constexpr int 机械飞升 = 77;
inline constexpr int 能力低保 = 78;
inline constexpr int 撕裂伤口 = 79;
inline constexpr int 纵跃步 = 80;
inline constexpr int 猛击 = 81;
inline constexpr int 重步兵战术 = 82;
inline constexpr int 无坚不摧 = 83;
inline constexpr int 缴械斩 = 84;
inline constexpr int 破甲斩 = 85;
inline constexpr int 巨剑战士 = 86;
inline constexpr int 突袭 = 87;
inline constexpr int 摧枯拉朽 = 88;
inline constexpr int 战斗狂暴 = 89;
inline constexpr int 刀剑的精髓 = 90;
inline constexpr int 伺机而动 = 91;
inline constexpr int 刺穿 = 92;
inline constexpr int 安全距离 = 93;
inline constexpr int 快准狠 = 94;
inline constexpr int 全凭枪法 = 95;
inline constexpr int 疾风骤雨 = 96;
inline constexpr int 长枪的精髓 = 97;
inline constexpr int 盾击 = 98;
inline constexpr int 坚决之心 = 99;
inline constexpr int 反震 = 100;
inline constexpr int 举盾 = 101;
inline constexpr int 守护神 = 102;
inline constexpr int 立于大地之上 = 103;
inline constexpr int 经久耐用 = 104;
inline constexpr int 盾牌的精髓 = 105;
inline constexpr int 穷追猛打 = 106;
inline constexpr int 当头一棒 = 107;
inline constexpr int 秋风扫落叶 = 108;
inline constexpr int 打蛇打七寸 = 109;
inline constexpr int 伸缩自如 = 110;
inline constexpr int 棍棒的精髓 = 111;
inline constexpr int 无穷蛮力 = 112;
inline constexpr int 横冲直撞 = 113;
inline constexpr int 旋风斩 = 114;
inline constexpr int 残忍无情 = 115;
inline constexpr int 处决 = 116;
inline constexpr int 战无止境 = 117;
inline constexpr int 战斧的精髓 = 118;
inline constexpr int 巨人的威吓 = 119;
inline constexpr int 重锤 = 120;
inline constexpr int 脆性瓦解 = 121;
inline constexpr int 粉碎者 = 122;
inline constexpr int 蓄力一击 = 123;
inline constexpr int 战锤的精髓 = 124;
inline constexpr int 倾泻子弹 = 125;
inline constexpr int 瞄准射击 = 126;
inline constexpr int 火力压制 = 127;
inline constexpr int 远近皆备 = 128;
inline constexpr int 见面礼 = 129;
inline constexpr int 爆头 = 130;
inline constexpr int 烈性火药 = 131;
inline constexpr int 双枪侠 = 132;
inline constexpr int 枪械的精髓 = 133;
inline constexpr int 弓弩的精髓 = 134;
inline constexpr int 自爆 = 135;
inline constexpr int 血肉之茧 = 136;
inline constexpr int 无法移动 = 137;
inline constexpr int 喷吐毒液 = 138;
inline constexpr int 毒素皮肤 = 139;
inline constexpr int 疾驰狂奔 = 140;
inline constexpr int 惊惧 = 141;
inline constexpr int 一触即燃 = 142;
inline constexpr int 急速再生 = 143;
inline constexpr int 蔬菜鉴别 = 144;
inline constexpr int 草药鉴别 = 145;
inline constexpr int 水果鉴别 = 146;
inline constexpr int 大单 = 147;
inline constexpr int 人生之路 = 148;
inline constexpr int 多 = 149;
inline constexpr int 快 = 150;
inline constexpr int 好 = 151;
inline constexpr int 省 = 152;
inline constexpr int 子母丼 = 153;
inline constexpr int 掘湖三尺 = 154;
inline constexpr int 肝王 = 155;
inline constexpr int 汤饭虫 = 156;
inline constexpr int 垃圾食品爱好者 = 157;
inline constexpr int 储蓄金 = 158;
inline constexpr int 额外份量 = 159;
inline constexpr int 质量保底 = 160;
inline constexpr int 力贯金石 = 161;
inline constexpr int 改造狂热 = 162;
inline constexpr int 引擎心脏 = 163;
inline constexpr int 快速充能 = 164;
inline constexpr int 再次准备就绪 = 165;
inline constexpr int 活坦克 = 166;
inline constexpr int 廉价把戏 = 167;
inline constexpr int 搜刮策略 = 168;
inline constexpr int 焕然如新 = 169;
inline constexpr int 大满贯 = 170;
inline constexpr int 配装的精髓 = 171;
inline constexpr int 光滑皮肤 = 172;
inline constexpr int 史莱姆分裂 = 173;
inline constexpr int 尖牙利齿 = 174;
inline constexpr int 百转千变 = 175;
inline constexpr int 棍怕老郎 = 176;
inline constexpr int 攻守一体 = 177;
inline constexpr int 砍开斩断切碎 = 178;
inline constexpr int 饱腹感 = 179;
inline constexpr int 醉拳 = 180;
inline constexpr int 狂乱之咬 = 181;
inline constexpr int 以大欺小 = 182;
inline constexpr int 骑枪冲刺 = 183;
inline constexpr int 苛刻 = 184;
inline constexpr int 幸运折扣 = 185;
inline constexpr int 避税专家 = 186;
inline constexpr int 扩容背包 = 187;
inline constexpr int 一心二用 = 188;
inline constexpr int 骗过死神 = 189;
inline constexpr int 适应 = 190;
inline constexpr int 大胃袋 = 191;
inline constexpr int 再世神农 = 192;
inline constexpr int 强效药物 = 193;
inline constexpr int 惜书如金 = 194;
inline constexpr int 铁匠的技术 = 195;
inline constexpr int 商业精英 = 196;
inline constexpr int 拼好饭 = 197;
inline constexpr int 饿了吃饭嘛嘛香 = 198;
inline constexpr int 猴哥 = 199;
inline constexpr int 探路者 = 200;
inline constexpr int 伐伐伐伐伐木工 = 201;
inline constexpr int 营地建设 = 202;
inline constexpr int 人尽其职 = 203;
inline constexpr int 结构改良 = 204;
inline constexpr int 睦邻友好 = 205;
inline constexpr int 新手上路 = 206;
inline constexpr int 壁垒 = 207;
inline constexpr int 进攻是最好的防御 = 208;
inline constexpr int 无孔不入 = 209;
inline constexpr int 洞见 = 210;
inline constexpr int 架枪 = 211;
inline constexpr int 丧尸技能 = 212;
inline constexpr int 邪教徒技能 = 213;
inline constexpr int 吼叫 = 214;
inline constexpr int 战斗激励 = 215;
inline constexpr int 持久战 = 216;
inline constexpr int 分享与关心 = 217;
inline constexpr int 弹指神通 = 218;
inline constexpr int 爆破专家 = 219;
inline constexpr int 精准制导 = 220;
inline constexpr int 重复利用 = 221;
inline constexpr int 碎石收藏家 = 222;
inline constexpr int 投掷物的精髓 = 223;
inline constexpr int 举手之劳 = 224;
inline constexpr int 奇迹于你 = 225;
inline constexpr int 枪斗术 = 226;
inline constexpr int 得心应手 = 227;
inline constexpr int 废品回收 = 228;
inline constexpr int 反手奇招 = 229;
inline constexpr int 钩锁飞斧 = 230;
inline constexpr int 裂地震波 = 231;
inline constexpr int 身形灵巧 = 232;
inline constexpr int 嗜血狂暴 = 233;
inline constexpr int 贵重物品请轻拿轻放 = 234;
inline constexpr int 勇敢的第一步 = 235;
inline constexpr int 积攒愤怒 = 236;
inline constexpr int 两全其美 = 237;
inline constexpr int 自然主义 = 238;
inline constexpr int 不屈 = 239;
inline constexpr int 生生不息 = 240;
inline constexpr int 家人侠 = 241;
inline constexpr int 随机应变 = 242;
inline constexpr int 庞然巨兽 = 243;
inline constexpr int 钢铁护甲 = 244;
inline constexpr int 反击之舞 = 245;
inline constexpr int 激怒 = 246;
inline constexpr int 砍价大军 = 247;
inline constexpr int 军火商 = 248;
inline constexpr int 农业大亨 = 249;
inline constexpr int 丧尸杀手 = 250;
inline constexpr int 狩猎落单者 = 251;
inline constexpr int 流光溢彩 = 252;
inline constexpr int 刀刀见血 = 253;
inline constexpr int 单持足矣 = 254;
inline constexpr int 去无踪 = 255;
inline constexpr int 人缘 = 256;
inline constexpr int 穿透力 = 257;
inline constexpr int 尾羽平衡 = 258;
inline constexpr int 老虎机狂热者 = 259;
inline constexpr int 空腔效应 = 260;
inline constexpr int 抵近射击 = 261;
inline constexpr int 战斗思维 = 262;
inline constexpr int 盾山铁骨 = 263;
inline constexpr int 抵抗 = 264;
inline constexpr int 强上加强 = 265;
inline constexpr int 酒后酣战 = 266;
inline constexpr int 坚固 = 267;
inline constexpr int 血之屠戮 = 268;
inline constexpr int 火力覆盖 = 269;
inline constexpr int 抗性 = 270;
}  // namespace 技能号

namespace 卡牌号 {
inline constexpr int 逃跑 = 10000;
inline constexpr int 攻击 = 10001;
inline constexpr int 轻拳 = 10002;
inline constexpr int 移动 = 10003;
inline constexpr int 重拳 = 10004;
inline constexpr int 思考 = 10005;
inline constexpr int 射击 = 10006;
inline constexpr int 防御 = 10007;
inline constexpr int 蜂袭 = 10008;
inline constexpr int 恩赐解脱 = 10009;
inline constexpr int 破甲斩 = 10010;
inline constexpr int 缴械斩 = 10011;
inline constexpr int 刺穿 = 10012;
inline constexpr int 装弹 = 10013;
inline constexpr int 架枪 = 10014;
inline constexpr int 盾击 = 10015;
inline constexpr int 坚决之心 = 10016;
inline constexpr int 当头一棒 = 10017;
inline constexpr int 秋风扫落叶 = 10018;
inline constexpr int 处决 = 10019;
inline constexpr int 旋风斩 = 10020;
inline constexpr int 重锤 = 10021;
inline constexpr int 巨人的威吓 = 10022;
inline constexpr int 蓄力一击 = 10023;
inline constexpr int 瞄准射击 = 10024;
inline constexpr int 倾泻子弹 = 10025;
inline constexpr int 重启 = 10026;
inline constexpr int 防御阵型 = 10027;
inline constexpr int 擦拭武器 = 10028;
inline constexpr int 啃咬 = 10029;
inline constexpr int 喷吐毒液 = 10030;
inline constexpr int 不计代价 = 10031;
inline constexpr int 撞击 = 10032;
inline constexpr int 硬碰硬 = 10033;
inline constexpr int 祈祷 = 10034;
inline constexpr int 饮用致幻药剂 = 10035;
inline constexpr int 吼叫 = 10036;
inline constexpr int 战斗激励 = 10037;
inline constexpr int 爪击 = 10038;
inline constexpr int 猎鹰爪击 = 10039;
inline constexpr int 投掷 = 10040;
inline constexpr int 毒性爆发 = 10041;
inline constexpr int 治疗 = 10042;
inline constexpr int 渔网束缚 = 10043;
inline constexpr int 身若游龙 = 10044;
inline constexpr int 钩锁飞斧 = 10045;
inline constexpr int 鞭挞 = 10046;
inline constexpr int 缠绕 = 10047;
inline constexpr int 投石 = 10048;
inline constexpr int 狂暴打击 = 10049;
inline constexpr int 电击 = 10050;
inline constexpr int 反击之舞 = 10051;
inline constexpr int 震山之跃 = 10052;
inline constexpr int 超重拳 = 10053;
inline constexpr int 超超超重拳 = 10054;
inline constexpr int 飞冲肩 = 10055;
inline constexpr int 血之屠戮 = 10056;
inline constexpr int 火力覆盖 = 10057;
}  // namespace 卡牌号
