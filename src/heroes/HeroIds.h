// Ids of the skill, card and status tables that the hero rules name. They are
// fixed by those tables (and by saved heroes, which hold them), so the hero code
// keeps its own spelled-out copy; a test checks them against the tables.
#pragma once

#include <string_view>
#include <utility>

namespace 技能号 {
inline constexpr int 过度生长 = 0;
inline constexpr int 精力旺盛 = 1;
inline constexpr int 好学者 = 2;
inline constexpr int 背包客 = 3;
inline constexpr int 无限活力 = 4;
inline constexpr int 强化衣服 = 9;
inline constexpr int 强化面部 = 10;
inline constexpr int 强化帽子 = 11;
inline constexpr int 强化鞋袜 = 12;
inline constexpr int 强化配饰 = 13;
inline constexpr int 快速装填 = 16;
inline constexpr int 身强体壮 = 17;
inline constexpr int 珠光宝气 = 20;
inline constexpr int 肉体铠甲 = 21;
inline constexpr int 专注基本功 = 22;
inline constexpr int 幸运Double = 24;
inline constexpr int 潜力股 = 25;
inline constexpr int 知识就是力量 = 28;
inline constexpr int 速度就是力量 = 29;
inline constexpr int 食疗 = 32;
inline constexpr int 肾上腺素爆发 = 33;
inline constexpr int 毒素抗性 = 34;
inline constexpr int 乐天派 = 35;
inline constexpr int 升级礼物 = 36;
inline constexpr int 人生经验 = 37;
inline constexpr int 沃尔玛之狼 = 39;
inline constexpr int 多才多艺 = 40;
inline constexpr int 更大更耐打 = 41;
inline constexpr int 基础强化 = 43;
inline constexpr int 辐射抗性 = 44;
inline constexpr int 有志商人 = 45;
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
inline constexpr int 垃圾佬 = 64;
inline constexpr int 囤货仓鼠 = 65;
inline constexpr int 吃饱跑步速度快 = 66;
inline constexpr int 吃饱思考头脑好 = 67;
inline constexpr int 蜂袭 = 68;
inline constexpr int 恩赐解脱 = 69;
inline constexpr int 补刀 = 74;
inline constexpr int 再多装一些 = 76;
inline constexpr int 机械飞升 = 77;
inline constexpr int 能力低保 = 78;
inline constexpr int 重步兵战术 = 82;
inline constexpr int 缴械斩 = 84;
inline constexpr int 破甲斩 = 85;
inline constexpr int 突袭 = 87;
inline constexpr int 刺穿 = 92;
inline constexpr int 盾击 = 98;
inline constexpr int 坚决之心 = 99;
inline constexpr int 反震 = 100;
inline constexpr int 举盾 = 101;
inline constexpr int 经久耐用 = 104;
inline constexpr int 盾牌的精髓 = 105;
inline constexpr int 穷追猛打 = 106;
inline constexpr int 当头一棒 = 107;
inline constexpr int 秋风扫落叶 = 108;
inline constexpr int 打蛇打七寸 = 109;
inline constexpr int 伸缩自如 = 110;
inline constexpr int 旋风斩 = 114;
inline constexpr int 处决 = 116;
inline constexpr int 巨人的威吓 = 119;
inline constexpr int 重锤 = 120;
inline constexpr int 脆性瓦解 = 121;
inline constexpr int 蓄力一击 = 123;
inline constexpr int 倾泻子弹 = 125;
inline constexpr int 瞄准射击 = 126;
inline constexpr int 见面礼 = 129;
inline constexpr int 爆头 = 130;
inline constexpr int 血肉之茧 = 136;
inline constexpr int 喷吐毒液 = 138;
inline constexpr int 毒素皮肤 = 139;
inline constexpr int 大单 = 147;
inline constexpr int 多 = 149;
inline constexpr int 快 = 150;
inline constexpr int 好 = 151;
inline constexpr int 省 = 152;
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
inline constexpr int 活坦克 = 166;
inline constexpr int 廉价把戏 = 167;
inline constexpr int 配装的精髓 = 171;
inline constexpr int 光滑皮肤 = 172;
inline constexpr int 饱腹感 = 179;
inline constexpr int 醉拳 = 180;
inline constexpr int 扩容背包 = 187;
inline constexpr int 骗过死神 = 189;
inline constexpr int 适应 = 190;
inline constexpr int 大胃袋 = 191;
inline constexpr int 再世神农 = 192;
inline constexpr int 强效药物 = 193;
inline constexpr int 惜书如金 = 194;
inline constexpr int 商业精英 = 196;
inline constexpr int 拼好饭 = 197;
inline constexpr int 饿了吃饭嘛嘛香 = 198;
inline constexpr int 猴哥 = 199;
inline constexpr int 新手上路 = 206;
inline constexpr int 壁垒 = 207;
inline constexpr int 进攻是最好的防御 = 208;
inline constexpr int 无孔不入 = 209;
inline constexpr int 架枪 = 211;
inline constexpr int 丧尸技能 = 212;
inline constexpr int 邪教徒技能 = 213;
inline constexpr int 吼叫 = 214;
inline constexpr int 战斗激励 = 215;
inline constexpr int 持久战 = 216;
inline constexpr int 弹指神通 = 218;
inline constexpr int 碎石收藏家 = 222;
inline constexpr int 举手之劳 = 224;
inline constexpr int 奇迹于你 = 225;
inline constexpr int 废品回收 = 228;
inline constexpr int 钩锁飞斧 = 230;
inline constexpr int 积攒愤怒 = 236;
inline constexpr int 两全其美 = 237;
inline constexpr int 自然主义 = 238;
inline constexpr int 不屈 = 239;
inline constexpr int 生生不息 = 240;
inline constexpr int 家人侠 = 241;
inline constexpr int 钢铁护甲 = 244;
inline constexpr int 反击之舞 = 245;
inline constexpr int 砍价大军 = 247;
inline constexpr int 老虎机狂热者 = 259;
inline constexpr int 抵抗 = 264;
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

namespace 状态号 {
inline constexpr int 流血 = 6;
inline constexpr int 缴械 = 7;
inline constexpr int 举盾 = 12;
inline constexpr int 架盾 = 25;
inline constexpr int 火力压制 = 27;
inline constexpr int 醉拳 = 28;
inline constexpr int 休息 = 36;
inline constexpr int 饱餐 = 37;
inline constexpr int 束缚 = 38;
inline constexpr int 雇佣_卡洛斯 = 41;
inline constexpr int 雇佣_布尔基奇 = 42;
inline constexpr int 雇佣_西奥多 = 43;
}  // namespace 状态号

// The same ids by name, for the template table's names.
inline constexpr std::pair<std::string_view, int> 技能名表[] = {
    {"过度生长", 0},
    {"精力旺盛", 1},
    {"好学者", 2},
    {"背包客", 3},
    {"无限活力", 4},
    {"强化衣服", 9},
    {"强化面部", 10},
    {"强化帽子", 11},
    {"强化鞋袜", 12},
    {"强化配饰", 13},
    {"快速装填", 16},
    {"身强体壮", 17},
    {"珠光宝气", 20},
    {"肉体铠甲", 21},
    {"专注基本功", 22},
    {"幸运Double", 24},
    {"潜力股", 25},
    {"知识就是力量", 28},
    {"速度就是力量", 29},
    {"食疗", 32},
    {"肾上腺素爆发", 33},
    {"毒素抗性", 34},
    {"乐天派", 35},
    {"升级礼物", 36},
    {"人生经验", 37},
    {"沃尔玛之狼", 39},
    {"多才多艺", 40},
    {"更大更耐打", 41},
    {"基础强化", 43},
    {"辐射抗性", 44},
    {"有志商人", 45},
    {"不死鸟", 48},
    {"缓慢消化", 49},
    {"习惯学习", 50},
    {"突然痊愈", 51},
    {"步履不停", 52},
    {"饕客", 53},
    {"多喝温水", 54},
    {"金甲银枪", 55},
    {"断舍离", 56},
    {"吃饱打架力气大", 57},
    {"经验骰子", 58},
    {"论心情的重要性", 59},
    {"升级之力", 60},
    {"垃圾佬", 64},
    {"囤货仓鼠", 65},
    {"吃饱跑步速度快", 66},
    {"吃饱思考头脑好", 67},
    {"蜂袭", 68},
    {"恩赐解脱", 69},
    {"补刀", 74},
    {"再多装一些", 76},
    {"机械飞升", 77},
    {"能力低保", 78},
    {"重步兵战术", 82},
    {"缴械斩", 84},
    {"破甲斩", 85},
    {"突袭", 87},
    {"刺穿", 92},
    {"盾击", 98},
    {"坚决之心", 99},
    {"反震", 100},
    {"举盾", 101},
    {"经久耐用", 104},
    {"盾牌的精髓", 105},
    {"穷追猛打", 106},
    {"当头一棒", 107},
    {"秋风扫落叶", 108},
    {"打蛇打七寸", 109},
    {"伸缩自如", 110},
    {"旋风斩", 114},
    {"处决", 116},
    {"巨人的威吓", 119},
    {"重锤", 120},
    {"脆性瓦解", 121},
    {"蓄力一击", 123},
    {"倾泻子弹", 125},
    {"瞄准射击", 126},
    {"见面礼", 129},
    {"爆头", 130},
    {"血肉之茧", 136},
    {"喷吐毒液", 138},
    {"毒素皮肤", 139},
    {"大单", 147},
    {"多", 149},
    {"快", 150},
    {"好", 151},
    {"省", 152},
    {"肝王", 155},
    {"汤饭虫", 156},
    {"垃圾食品爱好者", 157},
    {"储蓄金", 158},
    {"额外份量", 159},
    {"质量保底", 160},
    {"力贯金石", 161},
    {"改造狂热", 162},
    {"引擎心脏", 163},
    {"快速充能", 164},
    {"活坦克", 166},
    {"廉价把戏", 167},
    {"配装的精髓", 171},
    {"光滑皮肤", 172},
    {"饱腹感", 179},
    {"醉拳", 180},
    {"扩容背包", 187},
    {"骗过死神", 189},
    {"适应", 190},
    {"大胃袋", 191},
    {"再世神农", 192},
    {"强效药物", 193},
    {"惜书如金", 194},
    {"商业精英", 196},
    {"拼好饭", 197},
    {"饿了吃饭嘛嘛香", 198},
    {"猴哥", 199},
    {"新手上路", 206},
    {"壁垒", 207},
    {"进攻是最好的防御", 208},
    {"无孔不入", 209},
    {"架枪", 211},
    {"丧尸技能", 212},
    {"邪教徒技能", 213},
    {"吼叫", 214},
    {"战斗激励", 215},
    {"持久战", 216},
    {"弹指神通", 218},
    {"碎石收藏家", 222},
    {"举手之劳", 224},
    {"奇迹于你", 225},
    {"废品回收", 228},
    {"钩锁飞斧", 230},
    {"积攒愤怒", 236},
    {"两全其美", 237},
    {"自然主义", 238},
    {"不屈", 239},
    {"生生不息", 240},
    {"家人侠", 241},
    {"钢铁护甲", 244},
    {"反击之舞", 245},
    {"砍价大军", 247},
    {"老虎机狂热者", 259},
    {"抵抗", 264},
    {"血之屠戮", 268},
    {"火力覆盖", 269},
    {"抗性", 270},
};
inline constexpr std::pair<std::string_view, int> 卡牌名表[] = {
    {"逃跑", 10000},
    {"攻击", 10001},
    {"轻拳", 10002},
    {"移动", 10003},
    {"重拳", 10004},
    {"思考", 10005},
    {"射击", 10006},
    {"防御", 10007},
    {"蜂袭", 10008},
    {"恩赐解脱", 10009},
    {"破甲斩", 10010},
    {"缴械斩", 10011},
    {"刺穿", 10012},
    {"装弹", 10013},
    {"架枪", 10014},
    {"盾击", 10015},
    {"坚决之心", 10016},
    {"当头一棒", 10017},
    {"秋风扫落叶", 10018},
    {"处决", 10019},
    {"旋风斩", 10020},
    {"重锤", 10021},
    {"巨人的威吓", 10022},
    {"蓄力一击", 10023},
    {"瞄准射击", 10024},
    {"倾泻子弹", 10025},
    {"重启", 10026},
    {"防御阵型", 10027},
    {"擦拭武器", 10028},
    {"啃咬", 10029},
    {"喷吐毒液", 10030},
    {"不计代价", 10031},
    {"撞击", 10032},
    {"硬碰硬", 10033},
    {"祈祷", 10034},
    {"饮用致幻药剂", 10035},
    {"吼叫", 10036},
    {"战斗激励", 10037},
    {"爪击", 10038},
    {"猎鹰爪击", 10039},
    {"投掷", 10040},
    {"毒性爆发", 10041},
    {"治疗", 10042},
    {"渔网束缚", 10043},
    {"身若游龙", 10044},
    {"钩锁飞斧", 10045},
    {"鞭挞", 10046},
    {"缠绕", 10047},
    {"投石", 10048},
    {"狂暴打击", 10049},
    {"电击", 10050},
    {"反击之舞", 10051},
    {"震山之跃", 10052},
    {"超重拳", 10053},
    {"超超超重拳", 10054},
    {"飞冲肩", 10055},
    {"血之屠戮", 10056},
    {"火力覆盖", 10057},
};
