// Experience, levels, knowledge experience and own skill levels.
#include "engine/Random.h"
#include "heroes/Hero.h"
#include "heroes/ExperienceCurves.h"
#include "heroes/HeroIds.h"
#include "heroes/HeroInternal.h"
#include "heroes/HeroTables.h"
#include "heroes/HeroUtil.h"
#include "skills/BattleSkillTables.h"
#include "state/Lord.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 英雄工具;

// Returns the gain after the rate, not the amount asked for. The rate comes from the derived
// record but the experience goes into the saved one, and 升级判断 then spends it on levels.
int 英雄_数据基类::获得经验(int 数值_) {
    Var rec = 取数据();
    double rate = 读(rec, "经验值获取", 1);
    // The skill adds one to five percentage points whatever its level: 100 at rate 1 with a draw
    // of 3 gives 103.
    if (rec.get("技能").get(技能号::经验骰子, 0).ii() > 0) rate += 0.01 * static_cast<double>(eng::Random::game().range(1, 5));
    int gain = static_cast<int>(取整(数值_ * rate));
    加(数据, "经验", gain);
    升级判断();
    return gain;
}

void 英雄_数据基类::升级判断() {
    const Dict& curves = 英雄内部::经验要求();
    Array levels = curves.get("等级", Array{}).arr();
    Array knowledge = curves.get("技能", Array{}).arr();
    double cap = Lord->全局开关.get("等级上限", 100).f(100);

    // Level 1 reads entry 0. Past the end of the list it returns -1, which stops the loop below
    // instead of granting free levels.
    auto level_need = [&](double level) -> double {
        int64_t idx = static_cast<int64_t>(level) - 1;
        if (idx < 0 || idx >= static_cast<int64_t>(levels.size())) return -1;
        return levels[static_cast<size_t>(idx)].f();
    };
    double level = 取整(读(数据, "等级", 1));
    if (level < cap) {
        double need = level_need(level);
        // One call can climb several levels and the remainder is kept. With needs of 100 and then
        // 150, 260 experience takes level 1 to level 3 and leaves 10.
        while (need >= 0 && need <= 读(数据, "经验") && level < cap) {
            level += 1;
            数据["等级"] = 数值(level);
            double owed = 读(数据, "待升级等级") + 1;
            // Each level owes one advance and each multiple of ten owes two, so going from 8 to 10
            // adds 3.
            if (static_cast<int64_t>(level) % 10 == 0) owed += 1;
            数据["待升级等级"] = 数值(owed);
            加(数据, "经验", -need);
            need = level_need(level);
        }
    }

    for (const auto& [name, exp_key, top] : ClassHero->知识键表) {
        const Var* now = 数据.find(name);
        double lv = 取整(now ? now->f(0) : 0);
        if (lv >= top) continue;
        auto need_at = [&](double l) {
            size_t idx = static_cast<size_t>(std::min(20.0, std::max(0.0, l)));
            // A level beyond the curve gets a need too large to reach, so a short list halts
            // progress.
            return idx < knowledge.size() ? knowledge[idx].f() : 1e18;
        };
        double need = need_at(lv);
        bool rose = false;
        // Strictly more than the need is required here, whereas a hero level is granted on an
        // exact match.
        while (need < 读(数据, exp_key) && lv < top) {
            lv += 1;
            加(数据, exp_key, -need);
            need = need_at(lv);
            rose = true;
        }
        // Written only when it changes: twice an advance for every hero, it mostly does not.
        const Var whole = 数值(lv);
        // The record was written to in the loop, so the pointer taken before it may no longer hold
        // and is looked up again.
        if (rose) now = 数据.find(name);
        if (!now || !now->identical(whole)) 数据[name] = whole;
    }
}

void 英雄_数据基类::获得技能经验(const std::string& 技能, int 数值_, bool 热诚影响) {
    Var rec = 取数据();
    double rate = 读(rec, "技能经验值获取", 1);
    if (rec.get("技能").get(技能号::有志商人, 0).ii() > 0) rate *= 1.1;
    double gain = 取整(数值_ * rate);
    // Applied after rounding, so fractions can be stored: 10 at rate 1.1 becomes 11, and a 热诚 of 2
    // makes it 13.2.
    if (热诚影响) gain *= 1 + 0.1 * 读(数据, 技能 + "热诚");
    加(数据, 技能 + "经验", gain);
    升级判断();
}

void 英雄_数据基类::技能升级(int 编号) {
    Var& skills = 数据["技能"];
    if (!skills.is_dict()) skills = Dict{};
    double lv = skills.get(编号, 0).f() + 1;
    double cap = ClassBattleSkill->最大等级(编号);
    // A skill the hero lacks starts from 0 and becomes 1; at the cap a further call changes
    // nothing.
    skills[编号] = 数值(std::min(lv, cap));
}

void 英雄_数据基类::属性提升(const std::string& 属性, int 数值_) { 加(数据, 属性, 数值_); }

namespace 英雄内部 {
const Dict& 经验要求() {
    // Before the main screen has filled the curves (tools, early start-up) the same
    // lists are built here once.
    const Dict& filled = Lord->英雄_经验要求;
    // Tested on every call, so the lists built here give way as soon as Lord's are filled.
    if (!filled.get("等级", Array{}).arr().empty()) return filled;
    static const Dict built = 计算英雄经验要求();
    return built;
}
}  // namespace 英雄内部
