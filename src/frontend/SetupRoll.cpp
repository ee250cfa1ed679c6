/*
 * Rolls a leader for a new game under point budgets. 重摇 settles the attributes first, then the
 * origin, then the skills; a locked skill lowers both budgets, a locked attribute just the first,
 * and locked entries come through with their old values. The lock methods only change the lock
 * fields, which the next 重摇 reads.
 */
#include "frontend/SetupRoll.h"

#include <algorithm>

#include "engine/Os.h"
#include "engine/Random.h"
#include "skills/BattleSkillTables.h"
#include "state/Lord.h"

namespace {
// The whole part of a uniform real in [lo, hi); lo itself when the range is empty.
int 取整(double lo, double hi) {
    if (hi <= lo) return static_cast<int>(lo);
    return static_cast<int>(eng::Random::game().range_f(lo, hi));
}
}  // namespace

const std::array<const char*, 5>& 开局角色::属性顺序() {
    static const std::array<const char*, 5> t = {"力量", "体质", "智慧", "敏捷", "幸运"};
    return t;
}

const std::vector<开局起源>& 开局角色::职业() {
    static const std::vector<开局起源> t = {
        {0, "荒野求生", 10, "以裸体状态从荒野中开始(非常困难的起源)。"},
        {1, "破产商人", 40, "初登场城市为【旧金山】。\n拥有公文包和2000资金，并且拥有数个交易技能。"},
        {2, "落难佣兵", 30, "初登场城市为【沙漠驿站】。\n拥有一些适合战斗的装备，并且拥有数个战斗技能。"},
    };
    return t;
}

const 开局起源& 开局角色::测试职业() {
    static const 开局起源 r{3, "测试职业", 0, "这个起源只是我自己用来测试一些装备效果的，正式版会删掉。"};
    return r;
}

int 开局角色::属性值(int 序号) const { return 属性.get(属性顺序()[static_cast<size_t>(序号)], 0).ii(); }

int 开局角色::总和() const {
    int sum = 0;
    for (int i = 0; i < 5; ++i) sum += 属性值(i);
    return sum;
}

void 开局角色::重摇() {
    掷属性();
    if (eng::Os::system_name() == "Windows") {
        起源 = &测试职业();
    } else {
        eng::Array rows;
        for (const 开局起源& r : 职业()) rows.push_back(eng::Dict{{"概率", r.概率}});
        eng::Var picked = Lord->权重随机(rows);
        // Clamped because the result indexes the three-row table; a pick without 序号 means the
        // first row.
        起源 = &职业()[static_cast<size_t>(std::clamp(picked.get("序号", 0).ii(), 0, 2))];
    }
    掷技能();
}

void 开局角色::掷属性() {
    int 预算 = 取整(12, 24);
    const char* 锁住 = 锁住属性序号 ? 属性顺序()[static_cast<size_t>(*锁住属性序号)] : nullptr;
    if (锁住) 预算 -= 属性.get(锁住, 0).ii();
    if (锁住技能) 预算 -= 锁住技能->second;
    数组.assign(属性顺序().begin(), 属性顺序().end());
    eng::Random::game().shuffle(数组);
    for (const std::string& 名 : 数组) {
        if (锁住 && 名 == 锁住) continue;
        // With 15 points left the cap is 9 and, the upper end being open, v is 1 to 8; at 2 or
        // fewer it is 1.
        int 上限 = std::clamp(预算, 1, 9);
        int v = 取整(1, 上限);
        属性[名] = v;
        预算 -= v;  // may go below zero: later attributes then get 1
    }
}

void 开局角色::掷技能() {
    技能.clear();
    // 3 to 11 points at 3 a level make at most three levels, or two beside a locked skill; a
    // remainder of 1 or 2 is dropped by the break below.
    int 预算 = 取整(3, 11.99);
    if (锁住技能) 预算 -= 3;
    const auto& pool = ClassBattleSkill->空闲技能();
    std::vector<int> 候选;
    while (预算 > 0) {
        候选.clear();
        if (预算 >= 3)
            for (int id : pool) {
                if (锁住技能 && id == 锁住技能->first) continue;
                if (技能.get(id, 0).ii() < ClassBattleSkill->最大等级(id)) 候选.push_back(id);
            }
        if (候选.empty()) break;
        int id = 候选[static_cast<size_t>(取整(0, static_cast<double>(候选.size())))];
        技能[id] = 技能.get(id, 0).ii() + 1;
        预算 -= 3;
    }
    // The locked skill was kept out of the draw, so it is added last at its locked level.
    if (锁住技能) 技能[锁住技能->first] = 锁住技能->second;
}

void 开局角色::锁住属性(int 序号) {
    if (序号 < 0 || 序号 >= 5) return;
    if (锁住属性序号 == 序号) 锁住属性序号.reset();
    else 锁住属性序号 = 序号;
}

void 开局角色::锁定技能(int 编号) {
    if (锁住技能 && 锁住技能->first == 编号) {
        锁住技能.reset();
        return;
    }
    锁住技能 = std::make_pair(编号, 技能.get(编号, 0).ii());
}
