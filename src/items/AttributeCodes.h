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

namespace 属性代码 {
enum : int {
    累赘度 = 0,
    力量 = 1, 体质 = 2, 智慧 = 3, 敏捷 = 4, 幸运 = 5,
    力量比例 = 6, 体质比例 = 7, 智慧比例 = 8, 敏捷比例 = 9, 幸运比例 = 10,
    生命上限 = 11, 体力上限 = 12, 生命上限比例 = 13, 体力上限比例 = 14,
    生命恢复 = 15, 体力恢复 = 16, 生命恢复比例 = 17, 体力恢复比例 = 18,
    暴击率 = 19, 暴击伤害 = 20, 经验值获取 = 21, 技能经验值获取 = 22, 物品携带量 = 23, 范围 = 24,
    行动力增长 = 25, 行动力上限 = 26, 命中修正 = 27, 闪避修正 = 28, 副手效率 = 29, 嘲讽度 = 30,
    反击率 = 31, 大地图移动速度 = 32, 生化插件上限 = 33, 护甲上限 = 34,
    正面状态持续时间 = 35, 负面状态持续时间 = 36,
    头部钝击抗性 = 37, 头部锋锐抗性 = 38, 头部毒素抗性 = 39, 头部温度抗性 = 40,
    躯干钝击抗性 = 41, 躯干锋锐抗性 = 42, 躯干毒素抗性 = 43, 躯干温度抗性 = 44,
    手臂钝击抗性 = 45, 手臂锋锐抗性 = 46, 手臂毒素抗性 = 47, 手臂温度抗性 = 48,
    腿脚钝击抗性 = 49, 腿脚锋锐抗性 = 50, 腿脚毒素抗性 = 51, 腿脚温度抗性 = 52,
    头部全属性抗性 = 53, 躯干全属性抗性 = 54, 手臂全属性抗性 = 55, 腿脚全属性抗性 = 56,
    钝击伤害 = 57, 锋锐伤害 = 58, 温度伤害 = 59, 毒素伤害 = 60, 真实伤害 = 61,
    钝击穿透 = 62, 锋锐穿透 = 63, 温度穿透 = 64, 毒素穿透 = 65,
    钝击伤害加深 = 66, 锋锐伤害加深 = 67, 毒素伤害加深 = 68, 温度伤害加深 = 69,
    真实伤害加深 = 70, 全伤害加深 = 71,
    // The five needs; their names are top-level keys of the hero record.
    饱腹 = 72, 饮水 = 73, 营养 = 74, 健康 = 75, 心情 = 76,
    生命 = 77, 体力 = 78, 损伤值 = 79, 行动力 = 80,
    // Injury and condition kinds (the need 饱腹 above keeps the plain name; the
    // condition of the same name is 损伤代码::饱腹 = 97).
    擦伤 = 88, 小伤口 = 89, 大伤口 = 90, 流血 = 91, 骨折 = 92, 感染 = 93, 中毒 = 94,
    辐射过量 = 95, 饥饿 = 96, 缺水 = 98, 饮食不健康 = 99, 饮食健康 = 100,
    缺乏营养 = 101, 营养充足 = 102, 心情低落 = 103, 心情高昂 = 104, 自然恢复 = 105,
    // Knowledge levels, by the knowledge names of the heroes' table (ids 0..16 → 106..122).
    烹饪 = 106, 植物学 = 107, 贸易 = 108, 社交 = 109, 工艺 = 110, 机械 = 111, 医疗 = 112,
    狩猎 = 113, 裁缝 = 114, 利器 = 115, 钝器 = 116, 手枪 = 117, 步枪 = 118, 机关枪 = 119,
    霰弹枪 = 120, 投掷物 = 121, 弓弩 = 122,
    // Hourly recovery of each injury kind: kind name followed by 恢复 (88..105 → 123..140).
    擦伤恢复 = 123, 小伤口恢复 = 124, 大伤口恢复 = 125, 流血恢复 = 126, 骨折恢复 = 127,
    感染恢复 = 128, 中毒恢复 = 129, 辐射过量恢复 = 130, 饥饿恢复 = 131, 饱腹恢复 = 132,
    缺水恢复 = 133, 饮食不健康恢复 = 134, 饮食健康恢复 = 135, 缺乏营养恢复 = 136,
    营养充足恢复 = 137, 心情低落恢复 = 138, 心情高昂恢复 = 139, 自然恢复恢复 = 140,
    // Thresholds and caps of the needs.
    营养_下限 = 141, 健康_下限 = 142, 心情_下限 = 143,
    营养_上限 = 144, 健康_上限 = 145, 心情_上限 = 146,
    营养_最大上限 = 147, 健康_最大上限 = 148, 心情_最大上限 = 149,
    饱腹_最大上限 = 150, 饮水_最大上限 = 151,
};
}  // namespace 属性代码

// The injury and condition kinds by their own names (all eighteen, 饱腹 included).
namespace 损伤代码 {
enum : int {
    擦伤 = 88, 小伤口 = 89, 大伤口 = 90, 流血 = 91, 骨折 = 92, 感染 = 93, 中毒 = 94,
    辐射过量 = 95, 饥饿 = 96, 饱腹 = 97, 缺水 = 98, 饮食不健康 = 99, 饮食健康 = 100,
    缺乏营养 = 101, 营养充足 = 102, 心情低落 = 103, 心情高昂 = 104, 自然恢复 = 105,
};
inline constexpr int 首个 = 88;
inline constexpr int 末个 = 105;
}  // namespace 损伤代码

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
