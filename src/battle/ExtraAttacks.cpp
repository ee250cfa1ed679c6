// The blows one blow sets off: the struck unit's counter-attacks, the pierce
// shot to the unit behind, the self-destruct blast of a fallen unit, and the
// extra strikes of a weapon attack (off-hand, sweeps, blade storm, shockwave,
// blood rage). Counter records carry 禁止反击 and extra records 额外攻击, so
// no chain grows without end.
#include <algorithm>
#include <cmath>

#include "battle/AttackPipeline.h"
#include "battle/BattleSounds.h"
#include "heroes/HeroIds.h"
#include "items/ItemCodes.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 战斗;

namespace {

// Builds a new record on each call, so every blow is handed its own.
Var 反击动画() { return Dict{{"动画", "16"}, {"命中音效", 战斗音效::反击命中}}; }

// The flag goes on a copy, which leaves the record of the blow in progress unmarked.
Var 额外记录(const 攻击过程& a) {
    Var copy = a.复制记录();
    copy["额外数据"]["额外攻击"] = true;
    return copy;
}

std::vector<NEWZDYX*> 可攻击(NNZD& w, 阵营 side) {
    std::vector<NEWZDYX*> out;
    for (NEWZDYX* u : w.场上(side))
        if (u->能否释放) out.push_back(u);
    return out;
}

}  // namespace

// The struck unit, a.目标, is the attacker here. The coroutine holds a by reference across its
// awaits, so the caller must keep it alive until the task ends.
eng::Task<> 战斗::执行反击(攻击过程& a, Array 反击) {
    NNZD& w = a.窗口;
    for (const Var& rec : 反击) {
        if (rec.get("名称", "").s() == "战意") {
            // This counter answers only blows from a distance above 3; nearer ones skip it and go
            // on to the next record.
            if (w.距离() <= 3) continue;
            std::vector<NEWZDYX*> cands = 可攻击(w, a.来源->阵营);
            if (cands.empty()) continue;
            w.技能提示(a.目标, Dict{{"名称", rec.get("名称", "")}, {"图标", rec.get("图标", 0)}});
            // Draws from the game's generator, not the one for screen scatter, since the order
            // decides which unit is struck first. Every candidate is struck once.
            eng::Random::game().shuffle(cands);
            for (NEWZDYX* c : cands) {
                Var anim = 反击动画();
                co_await w.攻击(a.目标, c, rec, anim);
                co_await w.等待(0.05);
            }
            continue;
        }
        Var anim = 反击动画();
        co_await w.攻击(a.目标, a.来源, rec, anim);
        co_await w.等待(0.05);
    }
}

eng::Task<> 战斗::穿透射击(攻击过程& a) {
    int l = a.L(技能号::穿透力);
    if (l <= 0) co_return;
    // A critical hit pierces without a roll. Otherwise the threshold is 12 per level plus luck:
    // level 3 with 5 luck gives 41.
    if (!a.暴击 && !低于(12.0 * l + a.来源视图.get("幸运", 0).f())) co_return;
    NEWZDYX* behind = a.窗口.相对单位(a.目标, 0, 1);
    if (!behind) co_return;
    Var copy = 额外记录(a);
    // Replaces any modifier the copied record had. Level 1 sets -70 and level 3 sets -50, so
    // higher levels weaken the shot less.
    copy["额外数据"]["全伤害加深"] = -80 + 10 * l;
    co_await a.窗口.攻击(a.来源, behind, copy, a.动画);
}

eng::Task<> 战斗::自爆(攻击过程& a) {
    NNZD& w = a.窗口;
    NEWZDYX* fallen = a.目标;
    int l = a.目标L(技能号::自爆);
    w.技能提示(fallen, 技能号::自爆);
    for (int i = 0; i < l; ++i) {
        // Gathered again for each blast, because the previous one may have changed who can still
        // be struck.
        std::vector<NEWZDYX*> cands = 可攻击(w, a.来源->阵营);
        if (cands.empty()) break;
        NEWZDYX* pick = cands[static_cast<size_t>(随机整数(0, static_cast<double>(cands.size())))];
        // Both the number of blasts and their damage grow with the level: level 2 means two blasts
        // of 3 + 4 = 7 each.
        Var blast = Dict{{"伤害", Dict{{"真实伤害", 3 + 2 * l}}},
                         {"卡牌", Dict{}},
                         {"额外数据", Dict{{"禁止反击", true}, {"命中率修正", 20}}}};
        Var anim = 反击动画();
        co_await w.攻击(fallen, pick, blast, anim, true);
        co_await w.等待(0.05);
    }
}

// Runs three stages in a fixed order, awaiting each blow before the next. The blows use marked
// copies of the record, and a must outlive the task.
eng::Task<> 战斗::武器额外攻击(攻击过程& a) {
    NNZD& w = a.窗口;
    // 1. The off-hand strike.
    int single = a.L(技能号::单持足矣);
    // Needs a one-handed weapon in slot 4 or 5 and a roll against 5 per level, so level 4 has a
    // threshold of 20.
    if (!a.有词条(词条代码::双手武器) && single > 0 && 低于(5.0 * single) &&
        (a.装备编号 == 4 || a.装备编号 == 5)) {
        int other = a.装备编号 == 4 ? 5 : 4;
        // The strike is made only when the opposite slot is empty.
        if (a.来源视图.get("装备").get(other, {}).is_null()) {
            w.技能提示(a.来源, 技能号::单持足矣);
            Var copy = 额外记录(a);
            co_await w.攻击(a.来源, a.目标, copy, a.动画);
        }
    }
    // 2. The weapon's sweeping abilities.
    for (const Var& e : a.V.get("能力").arr()) {
        int code = e.get("编号", -1).ii(-1);
        double g = e.get("等级", 0).f();
        std::vector<std::pair<int, int>> around;
        // Offsets are relative to the struck unit, not the attacker: x goes along its row and y to
        // the other rows.
        if (code == 能力代码::横扫) around = {{-1, 0}, {1, 0}};
        else if (code == 能力代码::贯穿) around = {{0, -1}, {0, 1}};
        else if (code == 能力代码::大杀四方) around = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        if (!around.empty()) {
            for (auto [dx, dy] : around) {
                NEWZDYX* n = w.相对单位(a.目标, dx, dy);
                if (!n) continue;
                Var copy = 额外记录(a);
                // Grade 2 gives -60 and grade 5 gives 0, so a higher grade brings the sweep closer
                // to the main blow.
                copy["额外数据"]["全伤害加深"] = -20 * (5 - g);
                co_await w.攻击(a.来源, n, copy, a.动画);
            }
        } else if (code == 能力代码::刀锋狂飙) {
            // With 20 agility and grade 2 the base is 10 + 5 = 15, scaled to between 1.5 and 4.5.
            // Rounding up makes 2 to 5 strikes, and the cap keeps it at 5 for higher values.
            double n = std::min(5.0, (0.5 * a.来源视图.get("敏捷", 0).f() + 2.5 * g) * 随机(0.1, 0.3));
            int times = static_cast<int>(std::ceil(n));
            for (int i = 0; i < times; ++i) {
                Var copy = 额外记录(a);
                copy["额外数据"]["全伤害加深"] = -70;
                co_await w.攻击(a.来源, a.目标, copy, a.动画);
                co_await w.等待(0.02);
            }
        }
    }
    // 3. The weapon's tags, in the order of its tag list.
    for (const Var& t : a.V.get("词条").arr()) {
        int tag = t.ii(-1);
        if (tag == 词条代码::锤子 && a.L(技能号::裂地震波) > 0) {
            int l = a.L(技能号::裂地震波);
            w.技能提示(a.来源, 技能号::裂地震波);
            for (auto [dx, dy] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}}) {
                NEWZDYX* n = w.相对单位(a.目标, dx, dy);
                if (!n || !(300.0 * l + a.来源视图.get("力量", 0).f() > 随机(0, 100))) continue;
                Var copy = 额外记录(a);
                // Adds to the modifier the copied record already has: at level 2 a value of 10
                // becomes 10 - 100 + 40 = -50.
                copy["额外数据"]["全伤害加深"] = copy.get("额外数据").get("全伤害加深", 0).f() - 100 + 20 * l;
                co_await w.攻击(a.来源, n, copy, a.动画);
            }
        } else if (tag == 词条代码::血之狂暴) {
            // Awaited like every other blow, so the strike lands before the card closes.
            if (低于(20.0 * a.目标->英雄->取状态层数_直接(状态号::流血))) {
                Var copy = 额外记录(a);
                co_await w.攻击(a.来源, a.目标, copy, a.动画);
            }
        }
    }
}
