// Small pieces every file of the card battle shares: sides and slots, the
// uniform draws in the ranges the rules name, whole parts toward zero, and
// reads of skill levels and tag counts from a unit's derived record.
// Nothing here knows the window; the rules that need it live with it.
#pragma once

#include <cmath>
#include <string>

#include "engine/Random.h"
#include "engine/Var.h"

namespace 战斗 {

// A side of the field: false the player's, true the enemy's.
using 阵营 = bool;
inline constexpr 阵营 我方 = false;
inline constexpr 阵营 敌方 = true;
inline int 侧(阵营 a) { return a ? 1 : 0; }

// A slot on one side: column x 0..2, row y 0..1, row 0 the front row.
struct 槽位 {
    int x = 0;
    int y = 0;
    bool operator==(const 槽位&) const = default;
    bool 有效() const { return x >= 0 && x <= 2 && y >= 0 && y <= 1; }
};

// A uniform real in [lo, hi) from the game-wide generator.
inline double 随机(double lo, double hi) { return eng::Random::game().range_f(lo, hi); }
// The whole part of a uniform draw from [lo, hi).
inline int 随机整数(double lo, double hi) { return static_cast<int>(std::trunc(随机(lo, hi))); }
// "A uniform number in [0, 100) below c".
inline bool 低于(double c) { return 随机(0, 100) < c; }
inline double 取整(double x) { return std::trunc(x); }

// The level of a skill in a derived record's 技能 map; 0 when not held.
inline int 技能级(const eng::Var& 视图, int 技能) { return 视图.get("技能").get(技能, 0).ii(); }
// A number of the derived record (attributes are whole numbers there).
inline double 数(const eng::Var& 视图, const char* 键, double def = 0) { return 视图.get(键, def).f(def); }

// Whether an item view's word list holds a word code.
inline bool 有词条(const eng::Var& 物品视图, int 词条) {
    for (const eng::Var& w : 物品视图.get("词条").arr())
        if (w.is_number() && w.i() == 词条) return true;
    return false;
}
// A view attribute as one number: [low, high] counts its low end.
inline double 属性值(const eng::Var& 物品视图, int 属性) {
    eng::Var v = 物品视图.get("属性").get(属性, 0);
    if (v.is_array()) return v.get(0, 0).f();
    return v.f();
}
// The level of an ability in an item view's ability list, 0 when absent.
inline double 能力级(const eng::Var& 物品视图, int 能力) {
    double n = 0;
    for (const eng::Var& a : 物品视图.get("能力").arr())
        if (a.get("编号", -1).i() == 能力) n += a.get("等级", 0).f();
    return n;
}

// The damage kinds in their fixed order, as the attack record names them.
inline const char* const 伤害键[5] = {"钝击伤害", "锋锐伤害", "毒素伤害", "温度伤害", "真实伤害"};
// Their deepening keys (the last, 全伤害加深, counts for every typed kind).
inline const char* const 加深键[5] = {"钝击伤害加深", "锋锐伤害加深", "毒素伤害加深", "温度伤害加深", "全伤害加深"};
inline const char* const 武器加深键[5] = {"武器钝击伤害加深", "武器锋锐伤害加深", "武器毒素伤害加深",
                                          "武器温度伤害加深", "武器全伤害加深"};
inline const char* const 穿透键[4] = {"钝击穿透", "锋锐穿透", "毒素穿透", "温度穿透"};
enum 伤害类 : int { 钝击 = 0, 锋锐 = 1, 毒素 = 2, 温度 = 3, 真实 = 4, 全 = 4 };

}  // namespace 战斗
