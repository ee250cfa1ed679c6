// Small pieces every file of the grid battle shares: the board's size and cells,
// sides keyed by a bool (null for a neutral unit), the uniform draws in the
// ranges the rules name, and reads of skill levels, attributes and item tags from
// derived records. Nothing here knows the window.
#pragma once

#include <cmath>
#include <optional>
#include <vector>

#include "engine/Random.h"
#include "engine/Var.h"
#include "skills/SkillIds.h"

namespace 网格 {

inline constexpr int 地图大小 = 8;    // cells per side
inline constexpr float 格宽 = 48.0f;  // pixels per cell
inline constexpr float 边距 = 300.0f; // the background's margin around the board

// A board cell: column x, row y.
struct 格 {
    int x = 0;
    int y = 0;
    bool operator==(const 格&) const = default;
    bool 在棋盘内() const { return x >= 0 && y >= 0 && x < 地图大小 && y < 地图大小; }
    格 operator+(格 o) const { return {x + o.x, y + o.y}; }
    格 operator-(格 o) const { return {x - o.x, y - o.y}; }
    // The path-graph point of the cell.
    int 点() const { return y * 地图大小 + x; }
    eng::Var 记录() const { return eng::Array{x, y}; }
    static std::optional<格> 读(const eng::Var& v) {
        if (!v.is_array() || v.size() < 2) return std::nullopt;
        return 格{static_cast<int>(v.get(0, 0).f()), static_cast<int>(v.get(1, 0).f())};
    }
};

// The straight-line distance between two cells.
inline double 直线距离(格 a, 格 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// A side: true the enemy, false the player's, none a neutral unit.
using 阵营 = std::optional<bool>;

// A uniform real in [lo, hi) from the game-wide generator.
inline double 随机(double lo, double hi) { return eng::Random::game().range_f(lo, hi); }
// "A roll under p": a uniform real in [0, 99.9) below p.
inline bool 掷中(double p) { return 随机(0, 99.9) < p; }
inline int 整(double x) { return static_cast<int>(std::trunc(x)); }
// The generator of what the screen alone shows (scatter, shakes): never the game's,
// so drawing changes no roll of the battle.
inline eng::RandomGen& 画面随机() {
    static eng::RandomGen g(0x5eed6u);
    return g;
}

// The level of a skill in a derived record's 技能 map; 0 when not held.
inline int 技能级(const eng::Var& 视图, int 技能) { return 视图.get("技能").get(技能, 0).ii(); }
inline double 数(const eng::Var& 视图, const char* 键, double def = 0) { return 视图.get(键, def).f(def); }

// An item view's attribute as one number; a range [low, high] counts its low end.
inline double 属性值(const eng::Var& 物品视图, int 属性) {
    const eng::Var v = 物品视图.get("属性").get(属性, 0);
    return v.is_array() ? v.get(0, 0).f() : v.f();
}

// The damage kinds of a damage record, and its penetrations.
inline const char* const 伤害键[5] = {"钝击伤害", "锋锐伤害", "毒素伤害", "温度伤害", "真实伤害"};
inline const char* const 加深键[5] = {"钝击伤害加深", "锋锐伤害加深", "毒素伤害加深", "温度伤害加深", "真实伤害加深"};
inline const char* const 穿透键[4] = {"钝击穿透", "锋锐穿透", "毒素穿透", "温度穿透"};
// A number of a record, or 0.
inline double 取值(const eng::Var& 记录, const char* 键) { return 记录.get(键, 0).f(); }
inline void 加值(eng::Var& 记录, const char* 键, double n) { 记录[键] = 取值(记录, 键) + n; }

// The grid actions by name, as the whole numbers the action records hold.
namespace 行动号 {
#define 网格_行动(名) inline constexpr int 名 = static_cast<int>(skills::战斗技能编号::名);
网格_行动(正拳) 网格_行动(猛击) 网格_行动(踩脚指) 网格_行动(喘息) 网格_行动(胡乱挥舞) 网格_行动(射击)
网格_行动(瞄准射击) 网格_行动(装填弹药) 网格_行动(轻刺) 网格_行动(突刺) 网格_行动(轻斩) 网格_行动(招架)
网格_行动(重斩) 网格_行动(横扫) 网格_行动(劈碎) 网格_行动(斩杀) 网格_行动(盾击) 网格_行动(架盾) 网格_行动(挥舞)
网格_行动(劈砍) 网格_行动(重捶) 网格_行动(喷火) 网格_行动(啃咬) 网格_行动(撞击) 网格_行动(移动) 网格_行动(纵跃步)
网格_行动(攻击) 网格_行动(蜂袭) 网格_行动(恩赐解脱) 网格_行动(缴械斩) 网格_行动(破甲斩) 网格_行动(投掷)
网格_行动(伺机而动) 网格_行动(刺穿) 网格_行动(举盾) 网格_行动(坚决之心) 网格_行动(立于大地之上) 网格_行动(当头一棒)
网格_行动(秋风扫落叶) 网格_行动(旋风斩) 网格_行动(处决) 网格_行动(重锤) 网格_行动(蓄力一击) 网格_行动(蓄力一击_结算)
网格_行动(倾泻子弹) 网格_行动(喷吐毒液) 网格_行动(闪烁) 网格_行动(投石)
#undef 网格_行动
// The three shots, which reach as far as the weapon's range.
inline bool 是射击(int id) { return id == 射击 || id == 瞄准射击 || id == 倾泻子弹; }
}  // namespace 行动号

}  // namespace 网格
