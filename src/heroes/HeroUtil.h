// Small shared helpers of the hero rules: numeric reads and writes on records
// and the fixed key lists (attributes, body parts, damage kinds).
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <cmath>
#include <string>

#include "engine/Var.h"

namespace 英雄工具 {

inline const std::array<const char*, 5> 五属性{"力量", "智慧", "敏捷", "体质", "幸运"};
inline const std::array<const char*, 4> 部位{"头部", "躯干", "手臂", "腿脚"};
inline const std::array<const char*, 4> 伤害种类{"钝击", "锋锐", "温度", "毒素"};

// whole(x): toward zero.
inline double 取整(double x) { return std::trunc(x); }

// A number as a Var, whole when it has no fraction, so records read cleanly.
inline eng::Var 数值(double x) {
    if (std::isfinite(x) && x == std::trunc(x) && std::fabs(x) < 9.0e15) return eng::Var(static_cast<int64_t>(x));
    return eng::Var(x);
}

inline double 读(const eng::Var& rec, const eng::Var& key, double def = 0) { return rec.get(key, def).f(def); }

inline void 加(eng::Var& rec, const eng::Var& key, double v) {
    eng::Var& slot = rec[key];
    slot = 数值(slot.f(0) + v);
}

inline void 置(eng::Var& rec, const eng::Var& key, double v) { rec[key] = 数值(v); }

// The same with a text key: looked up without making a text value (a literal by its
// address). Whole-number keys keep the Var forms, so a 0 is never a null text.
inline double 读(const eng::Var& rec, const char* key, double def = 0) { return rec.get(key, def).f(def); }
inline void 加(eng::Var& rec, const char* key, double v) {
    eng::Var& slot = rec[key];
    slot = 数值(slot.f(0) + v);
}
inline void 置(eng::Var& rec, const char* key, double v) { rec[key] = 数值(v); }
template <std::integral T>
inline double 读(const eng::Var& rec, T key, double def = 0) {
    return 读(rec, eng::Var(static_cast<int64_t>(key)), def);
}
template <std::integral T>
inline void 加(eng::Var& rec, T key, double v) {
    加(rec, eng::Var(static_cast<int64_t>(key)), v);
}
template <std::integral T>
inline void 置(eng::Var& rec, T key, double v) {
    置(rec, eng::Var(static_cast<int64_t>(key)), v);
}

inline double 夹(double v, double lo, double hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Rounds to one decimal, halves away from zero.
inline double 一位小数(double v) { return std::round(v * 10.0) / 10.0; }

inline std::string 抗性键(const char* part, const char* kind) { return std::string(part) + kind + "抗性"; }
inline std::string 全抗性键(const char* part) { return std::string(part) + "全属性抗性"; }

}  // namespace 英雄工具
