// Attribute codes of the item catalogue. An attribute code stands for one key of
// a hero's records: the row's 名称 is that key (力量 → "力量"), so item views,
// status rows and food values can name hero fields by number. Heroes, statuses,
// items and screens all share this one numbering.
// Code 0 is 累赘度 (encumbrance), the one attribute that counts against its
// wearer; equipment rules that boost "good" attributes leave code 0 out.
// Codes 88 to 105 are the eighteen injury and condition kinds, in the order of
// the heroes' injury table; their names are the keys of a hero's 损伤 record.
#pragma once

#include <cstddef>
#include <string_view>

// The injury and condition kinds by their own names (all eighteen, 饱腹 included).
namespace 损伤代码 {
inline constexpr int 擦伤 = 88;
inline constexpr int 小伤口 = 89;
inline constexpr int 大伤口 = 90;
inline constexpr int 流血 = 91;
inline constexpr int 骨折 = 92;
inline constexpr int 感染 = 93;
inline constexpr int 中毒 = 94;
inline constexpr int 辐射过量 = 95;
inline constexpr int 饥饿 = 96;
inline constexpr int 饱腹 = 97;
inline constexpr int 缺水 = 98;
inline constexpr int 饮食不健康 = 99;
inline constexpr int 饮食健康 = 100;
inline constexpr int 缺乏营养 = 101;
inline constexpr int 营养充足 = 102;
inline constexpr int 心情低落 = 103;
inline constexpr int 心情高昂 = 104;
inline constexpr int 自然恢复 = 105;
inline constexpr int 首个 = 88;
inline constexpr int 末个 = 105;
}  // namespace 损伤代码

namespace 属性代码 {
inline constexpr int 累赘度 = 0;
inline constexpr int 力量 = 1;
inline constexpr int 体质 = 2;
inline constexpr int 智慧 = 3;
inline constexpr int 敏捷 = 4;
inline constexpr int 幸运 = 5;
inline constexpr int 力量比例 = 6;
inline constexpr int 体质比例 = 7;
inline constexpr int 智慧比例 = 8;
inline constexpr int 敏捷比例 = 9;
inline constexpr int 幸运比例 = 10;
inline constexpr int 生命上限 = 11;
inline constexpr int 体力上限 = 12;
inline constexpr int 生命上限比例 = 13;
inline constexpr int 体力上限比例 = 14;
inline constexpr int 生命恢复 = 15;
inline constexpr int 体力恢复 = 16;
inline constexpr int 生命恢复比例 = 17;
inline constexpr int 体力恢复比例 = 18;
inline constexpr int 暴击率 = 19;
inline constexpr int 暴击伤害 = 20;
inline constexpr int 经验值获取 = 21;
inline constexpr int 技能经验值获取 = 22;
inline constexpr int 物品携带量 = 23;
inline constexpr int 范围 = 24;
inline constexpr int 行动力增长 = 25;
inline constexpr int 行动力上限 = 26;
inline constexpr int 命中修正 = 27;
inline constexpr int 闪避修正 = 28;
inline constexpr int 副手效率 = 29;
inline constexpr int 嘲讽度 = 30;
inline constexpr int 反击率 = 31;
inline constexpr int 大地图移动速度 = 32;
inline constexpr int 生化插件上限 = 33;
inline constexpr int 护甲上限 = 34;
inline constexpr int 正面状态持续时间 = 35;
inline constexpr int 负面状态持续时间 = 36;
inline constexpr int 头部钝击抗性 = 37;
inline constexpr int 头部锋锐抗性 = 38;
inline constexpr int 头部毒素抗性 = 39;
inline constexpr int 头部温度抗性 = 40;
inline constexpr int 躯干钝击抗性 = 41;
inline constexpr int 躯干锋锐抗性 = 42;
inline constexpr int 躯干毒素抗性 = 43;
inline constexpr int 躯干温度抗性 = 44;
inline constexpr int 手臂钝击抗性 = 45;
inline constexpr int 手臂锋锐抗性 = 46;
inline constexpr int 手臂毒素抗性 = 47;
inline constexpr int 手臂温度抗性 = 48;
inline constexpr int 腿脚钝击抗性 = 49;
inline constexpr int 腿脚锋锐抗性 = 50;
inline constexpr int 腿脚毒素抗性 = 51;
inline constexpr int 腿脚温度抗性 = 52;
inline constexpr int 头部全属性抗性 = 53;
inline constexpr int 躯干全属性抗性 = 54;
inline constexpr int 手臂全属性抗性 = 55;
inline constexpr int 腿脚全属性抗性 = 56;
inline constexpr int 钝击伤害 = 57;
inline constexpr int 锋锐伤害 = 58;
inline constexpr int 温度伤害 = 59;
inline constexpr int 毒素伤害 = 60;
inline constexpr int 真实伤害 = 61;
inline constexpr int 钝击穿透 = 62;
inline constexpr int 锋锐穿透 = 63;
inline constexpr int 温度穿透 = 64;
inline constexpr int 毒素穿透 = 65;
inline constexpr int 钝击伤害加深 = 66;
inline constexpr int 锋锐伤害加深 = 67;
inline constexpr int 毒素伤害加深 = 68;
inline constexpr int 温度伤害加深 = 69;
inline constexpr int 真实伤害加深 = 70;
inline constexpr int 全伤害加深 = 71;
    // The five needs; their names are top-level keys of the hero record.
inline constexpr int 饱腹 = 72;
inline constexpr int 饮水 = 73;
inline constexpr int 营养 = 74;
inline constexpr int 健康 = 75;
inline constexpr int 心情 = 76;
inline constexpr int 生命 = 77;
inline constexpr int 体力 = 78;
inline constexpr int 损伤值 = 79;
inline constexpr int 行动力 = 80;
    // Injury and condition kinds (the need 饱腹 above keeps the plain name; the
    // condition of the same name is 损伤代码::饱腹 = 97).
using namespace 损伤代码;  // 88 to 105, but for 饱腹
    // Knowledge levels, by the knowledge names of the heroes' table (ids 0..16 → 106..122).
inline constexpr int 烹饪 = 106;
inline constexpr int 植物学 = 107;
inline constexpr int 贸易 = 108;
inline constexpr int 社交 = 109;
inline constexpr int 工艺 = 110;
inline constexpr int 机械 = 111;
inline constexpr int 医疗 = 112;
inline constexpr int 狩猎 = 113;
inline constexpr int 裁缝 = 114;
inline constexpr int 利器 = 115;
inline constexpr int 钝器 = 116;
inline constexpr int 手枪 = 117;
inline constexpr int 步枪 = 118;
inline constexpr int 机关枪 = 119;
inline constexpr int 霰弹枪 = 120;
inline constexpr int 投掷物 = 121;
inline constexpr int 弓弩 = 122;
    // Hourly recovery of each injury kind: kind name followed by 恢复 (88..105 → 123..140).
inline constexpr int 擦伤恢复 = 123;
inline constexpr int 小伤口恢复 = 124;
inline constexpr int 大伤口恢复 = 125;
inline constexpr int 流血恢复 = 126;
inline constexpr int 骨折恢复 = 127;
inline constexpr int 感染恢复 = 128;
inline constexpr int 中毒恢复 = 129;
inline constexpr int 辐射过量恢复 = 130;
inline constexpr int 饥饿恢复 = 131;
inline constexpr int 饱腹恢复 = 132;
inline constexpr int 缺水恢复 = 133;
inline constexpr int 饮食不健康恢复 = 134;
inline constexpr int 饮食健康恢复 = 135;
inline constexpr int 缺乏营养恢复 = 136;
inline constexpr int 营养充足恢复 = 137;
inline constexpr int 心情低落恢复 = 138;
inline constexpr int 心情高昂恢复 = 139;
inline constexpr int 自然恢复恢复 = 140;
    // Thresholds and caps of the needs.
inline constexpr int 营养_下限 = 141;
inline constexpr int 健康_下限 = 142;
inline constexpr int 心情_下限 = 143;
inline constexpr int 营养_上限 = 144;
inline constexpr int 健康_上限 = 145;
inline constexpr int 心情_上限 = 146;
inline constexpr int 营养_最大上限 = 147;
inline constexpr int 健康_最大上限 = 148;
inline constexpr int 心情_最大上限 = 149;
inline constexpr int 饱腹_最大上限 = 150;
inline constexpr int 饮水_最大上限 = 151;
}  // namespace 属性代码


// One row of the attribute table: 名称 is the hero-record key; 显示名称 is what
// item screens print; 显示百分比 adds "%" to shown values.
struct 属性行 {
    int 编号;
    std::string_view 名称;
    std::string_view 显示名称;
    bool 显示百分比;
};

// Every attribute, ordered by code.
extern const 属性行 属性表[];
extern const std::size_t 属性表长度;

// The row of a code; null when the code is not an attribute.
const 属性行* 查属性(int 编号);
// Hero-record key of a code; empty when unknown.
std::string_view 属性名称(int 编号);
// Code of a hero-record key; -1 when no attribute has that name. For the name
// 饱腹 this is the need (72), not the condition (97).
int 属性编号(std::string_view 名称);
