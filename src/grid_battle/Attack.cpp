// The attack: the preparation once, then each entry of the target list in turn —
// the per-target bonuses, a guardian stepping in, the hit roll, the on-hit steps
// (riders, the damage intake, fear, resolve, loot, splitting, counters, the
// blow's effect, the melee follow-up, the blade frenzy) or the miss with its
// riposte — and after the last entry the shake and the kill bonuses.
#include <cmath>

#include "grid_battle/AttackPipeline.h"
#include "grid_battle/UnitToken.h"
#include "heroes/HeroIds.h"
#include "heroes/HeroTables.h"
#include "items/AttributeCodes.h"
#include "items/ItemCodes.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using eng::Vec2;
using namespace 网格;

namespace {

bool 是丧尸(int 模板) {
    namespace 英 = 英雄编号;
    for (int t : {英::普通丧尸, 英::大嘴丧尸, 英::强壮丧尸, 英::毒素丧尸, 英::爆炸丧尸, 英::疾行丧尸})
        if (t == 模板) return true;
    return false;
}

// The blow's damage: damage entries raised by G and their kind's bonus; penetrations as they are.
Dict 本次伤害(攻击过程& a, double G) {
    // The result is a new dictionary, so the record keeps its values and the next target starts
    // from the same damage.
    Dict out;
    for (const auto& [k, v] : a.伤害().dict()) {
        const std::string key = k.str();
        double x = v.f();
        // Both factors multiply and neither falls below 0: 10 damage with G 50 and a kind bonus of
        // 20 gives 10 * 1.5 * 1.2 = 18. A G of -100 or less gives 0, not a negative blow.
        for (size_t i = 0; i < 5; ++i)
            if (key == 伤害键[i]) x *= std::max(1 + G / 100, 0.0) * std::max(1 + a.加深[i] / 100, 0.0);
        out.set(k, x);
    }
    return out;
}

// A shield-bearing guardian beside the target takes the blow in its place.
ZD_YX* 守护(攻击过程& a, ZD_YX* 目标, bool& stepped) {
    ZD_YX* taker = 目标;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            if (!dx && !dy) continue;
            ZD_YX* t = a.窗口.取位置状态(目标->位置 + 格{dx, dy});
            // Empty cells, tokens that can no longer act and tokens on the attacker's side cannot
            // step in.
            if (!t || !t->能否释放 || t->敌我 == a.来源->敌我) continue;
            if (技能级(t->视图(), 技能号::守护神) <= 0 || t->单位->取词条装备({词条代码::盾牌}).empty()) continue;
            // Each candidate rolls for itself, about one in two, and the scan goes on after a
            // success. If several succeed, the last one in scan order takes the blow.
            if (随机(0, 100) > 50) {
                taker = t;
                stepped = true;
                t->使用技能动画(Dict{{"图标", 111}});
            }
        }
    return taker;
}

// A slime that falls leaves two smaller ones on the nearest free cells.
void 分裂(攻击过程& a, ZD_YX* 目标) {
    if (!目标->敌我.has_value()) return;
    const int tpl = 目标->单位->数据.get("编号", -1).ii(-1);
    for (int i = 0; i < 2; ++i) {
        // The search is repeated for each slime, so the second one looks after the first has been
        // placed. Without a free cell that slime is left out.
        const auto cell = a.窗口.寻找位置(目标->位置);
        if (!cell) continue;
        if (auto h = ClassHero->创建英雄(tpl + 1)) {
            if (ZD_YX* t = a.窗口.创建单位(*目标->敌我, h, *cell)) t->使用技能动画(Dict{{"图标", 189}});
        }
    }
}

// The riposte of a parrying target: its own attack, run on by itself.
eng::Task<> 反击一下(NewZDJD* w, Var 记录, ZD_YX* 来源, ZD_YX* 目标) {
    // The record is taken by value and the list is built here, because the caller starts this task
    // and goes on without waiting. References to the caller's locals could end before the riposte
    // does.
    std::vector<ZD_YX*> list{目标};
    co_await w->攻击(std::move(记录), 来源, std::move(list));
}

}  // namespace

eng::Task<Var> NewZDJD::攻击(Var 攻击数据, ZD_YX* 来源, std::vector<ZD_YX*> 目标) {
    // The deep copy lets the preparation and the critical multiplier rewrite damage and riders
    // without touching the caller's record.
    攻击过程 a{*this, 来源, 攻击数据.duplicate(true)};
    if (!来源 || !来源->单位) co_return Dict{{"伤害", Array{}}, {"被击败", false}};
    // Taken once and before the preparation, which reads it. The attacker's derived values stay
    // the same for all targets, even if a state changes during the attack.
    a.视图 = 来源->单位->取数据(Dict{{"战斗", true}});
    攻击准备(a);
    const int id = a.编号();
    const bool shot = 行动号::是射击(id);
    size_t at = 0;
    bool repeat_blow = false;  // the blow a blade frenzy granted
    while (at < 目标.size()) {
        ZD_YX* target = 目标[at];
        // Checked again on every pass, since an earlier blow may have put the same target down.
        // The remaining entries for it are then skipped.
        if (!target || !target->能否释放) {
            ++at;
            continue;
        }
        // 1-4. The per-target bonuses.
        a.G = a.G基;
        const Var tv = target->视图();
        // The bonuses from here on add to a G that was just set back to its base, so none of them
        // carries over to the next target. A distance of 4 gives +40.
        if (id == 行动号::瞄准射击) a.G += 10 * 整(直线距离(来源->位置, target->位置));
        if (a.武器) {
            // Each ability level gives 5 per layer: level 2 against 3 layers of bleeding adds 30.
            a.G += 5 * a.能力(能力代码::嗜血) * target->单位->取状态层数(状态号::流血);
            const Dict counts = target->单位->取状态数量();
            a.G += 5 * a.能力(能力代码::野蛮) * counts.get("负面", 0).f();
            a.G += 5 * a.能力(能力代码::理智) * counts.get("正面", 0).f();
            if (是丧尸(target->单位->数据.get("编号", -1).ii(-1))) a.G += 10 * a.能力(能力代码::丧尸杀手);
        }
        if (const int L = a.L(技能号::以大欺小); L > 0)
            a.G += std::min(整(std::max(0.0, 数(a.视图, "生命上限") - 数(tv, "生命上限")) / (4 - L)), 100);
        // 5. The blow's damage (a repeat of a blade frenzy at −70).
        const Dict damage = 本次伤害(a, repeat_blow ? a.G - 70 : a.G);
        // Cleared at once, so the reduction holds for a single blow unless the frenzy grants
        // another.
        repeat_blow = false;
        // 6. A guardian may step in.
        bool stepped = false;
        // From here on the token that takes the blow may differ from the one aimed at. The damage
        // was worked out before this and is not computed again for the guardian.
        target = 守护(a, target, stepped);
        if (stepped) co_await 等待(0.2);
        bool again = false;
        // 7. The hit roll.
        if (计算命中率(a.卡牌(), 来源, target)) {
            Var& tb = target->单位->战斗数据;
            if (id == 行动号::啃咬 && a.L(技能号::狂乱之咬) > 0) {
                Var& ab = 来源->单位->战斗数据;
                const double missing = 数(a.视图, "生命上限") - ab.get("生命", 0).f();
                // The healing is capped by the missing health: with 38 of 40 a roll of 4 restores
                // only 2. The inner maximum keeps it from lowering health that is already above
                // the limit.
                ab["生命"] = ab.get("生命", 0).f() + std::min(static_cast<double>(eng::Random::game().range(1, 4)), std::max(0.0, missing));
                target->使用技能动画(Dict{{"图标", 642}});
            }
            target->震动(target->position() - 来源->position());
            // Each rider rolls its chance anew for each hit, and before the damage intake, so a
            // new state is already on the target when the blow is taken.
            for (const Var& rider : a.记录.get("附加状态", Array{}).arr())
                if (掷中(rider.get("概率", 0).f()))
                    target->单位->新增状态(rider.get("状态").get("编号", 0).ii(), rider.get("状态").get("时间", 1).ii());
            if (a.L(技能号::疾风骤雨) > 0 && 掷中(5 * target->单位->取状态层数(状态号::压制)))
                target->单位->新增状态(状态号::缴械, 2);
            // The chance is about 15 percent per level. The count is kept in the target's battle
            // data, grows by 1 per success and stops at 4.
            if (const int L = a.L(技能号::力贯金石); L > 0 && 15 * L > 随机(0.1, 100))
                tb["力贯金石"] = std::min(4.0, tb.get("力贯金石", 0).f() + 1);
            Dict r = target->单位->承受伤害_战斗(damage, a.额外().dict());
            const int dealt = r.get("造成伤害", 0).ii();
            const bool down = r.get("被击败", false).truthy();
            // Fear sends the target to a free neighbouring cell.
            if (技能级(tv, 技能号::惊惧) > 0 && 随机(0, 100) > 50) {
                // All free neighbours are gathered first so that each has the same chance, and the
                // pick is made only from a list that is not empty.
                std::vector<格> free;
                for (int dx = -1; dx <= 1; ++dx)
                    for (int dy = -1; dy <= 1; ++dy) {
                        const 格 c = target->位置 + 格{dx, dy};
                        // 是障碍 is false outside the board as well, so the bounds test has to stand
                        // next to it.
                        if ((dx || dy) && c.在棋盘内() && !场.是障碍(c) && !取位置状态(c)) free.push_back(c);
                    }
                if (!free.empty()) {
                    target->移动位置(free[eng::Random::game().pick_index(free.size())]);
                    target->使用技能动画(Dict{{"图标", 632}});
                }
            }
            if (技能级(tv, 技能号::光滑皮肤) > 0 && 取值(a.伤害(), "锋锐伤害") > 0) target->使用技能动画(Dict{{"图标", 178}});
            if (target->单位->是否有状态(状态号::坚决之心)) target->单位->新增状态(状态号::坚决之心, 0);
            for (const Var& item : r.get("掉落装备", Array{}).arr()) 战利品.push_back(item);
            if (down) {
                a.有击败 = true;
                if (a.武器 && a.武器->取词条(词条代码::浴血)) {
                    const Var gear = 来源->单位->数据.get("装备", Array{});
                    const int slot = a.卡牌().get("装备编号", -1).ii(-1);
                    // The weapon grows only if the slot named by the card still holds this very
                    // object. The gain is written to the weapon's own data and so outlasts the
                    // attack.
                    if (slot >= 0 && 物品对象(gear.get(slot, {})) == a.武器) 加值(a.武器->数据, "浴血", 0.01);
                }
                if (技能级(tv, 技能号::史莱姆分裂) > 0) 分裂(a, target);
            }
            a.结果.push_back(r);
            a.总伤害 += dealt;
            // Counters come back from the target's damage intake and hit the attacker directly,
            // with no hit roll and no preparation of their own.
            for (const Var& c : r.get("反击", Array{}).arr()) {
                Dict back = 来源->单位->承受伤害_战斗(c.get("伤害", Dict{}).dict());
                来源->受击(back.get("造成伤害", 0).ii(), back.get("被击败", false).truthy());
                target->释放动画效果(Dict{{"动画", "0"}});
                播放音效("bgm/blade_hit_08");
            }
            target->释放动画效果(Dict{{"动画", a.记录.get("动画", "0")}});
            for (const Var& s : a.记录.get("音效", Array{}).arr()) 播放音效(s.str());
            target->受击(dealt, down);
            记录("命中 " + std::to_string(id) + " " + std::to_string(dealt) + (down ? " 击倒" : ""));
            // A shooter with a melee weapon strikes a close target as well.
            if (!down && shot && 来源->能否释放) {
                if (const int L = a.L(技能号::远近皆备); L > 0) {
                    const std::vector<int> melee = 来源->单位->取词条装备({词条代码::近战武器});
                    // The first melee slot found is used. Agility 10 and level 2 give a limit of
                    // 20 + 10 + 10 = 40, so about 40 percent.
                    if (!melee.empty() && 随机(0, 100) < 20 + 数(a.视图, "敏捷") + 5 * L) {
                        const Var gear = 来源->单位->数据.get("装备", Array{});
                        auto mw = 物品对象(gear.get(melee.front(), {}));
                        const double reach = mw ? 属性值(mw->取属性(Dict{{"战斗", true}}), 属性代码::范围) : 0;
                        // One cell more than the weapon's range is allowed: range 1 reaches a
                        // distance of 2.
                        if (直线距离(来源->位置, target->位置) <= reach + 1) {
                            co_await 等待(0.2);
                            行动请求 q;
                            q.卡牌 = 计算技能数据(Dict{{"编号", 行动号::攻击}, {"装备编号", melee.front()}});
                            q.来源 = 来源;
                            q.类型 = 目标类型::目标;
                            q.单位 = target;
                            q.位置 = target->位置;
                            // The reach was tested above with its own allowance, so the request
                            // skips the range check and costs no action points. It is started
                            // without waiting, and its damage is not part of this attack's total.
                            q.无视范围 = true;
                            q.消耗行动力 = false;
                            另起(新处理行动(std::move(q)));
                        }
                    }
                }
            }
            // The blade frenzy may keep the entry for one more blow.
            if (const double n = a.能力(能力代码::刀锋狂飙); n > 0 && target->能否释放) {
                // The roll must exceed p, so a lower p makes another blow likelier. Agility 20 and
                // ability 5 give 30 - 10 - 5 = 15 at first; each repeat raises p by 10 for each
                // point added, which brings the chain to an end. The count is shared by all
                // targets of the attack.
                const double p = 30 + 10 * a.重复 - 整(数(a.视图, "敏捷") / 2) - n;
                if (随机(0, 100) > p) {
                    // The index stays where it is, so the same entry is struck again after a new
                    // hit roll.
                    again = true;
                    a.重复 += 随机(1, 3);
                    repeat_blow = true;
                    co_await 等待(0.05);
                }
            }
        } else {
            播放音效("bgm/punch_short_whoosh_16");
            if (id == 行动号::撞击) 来源->单位->新增状态(状态号::蹒跚, 2);
            target->释放未命中效果();
            记录("未命中 " + std::to_string(id));
            if (target->单位->是否有状态(22) && 来源->能否释放) {
                // The roles are swapped and the riposte goes through this same method with 5 sharp
                // damage as its base. It can miss too, and may then be answered by a foe that
                // holds state 22.
                Var riposte = Dict{{"伤害", Dict{{"锋锐伤害", 5}}},
                                   {"卡牌", 计算技能数据(Dict{{"编号", 行动号::突刺}})},
                                   {"额外数据", Dict{}}};
                另起(反击一下(this, riposte, target, 来源));
            }
        }
        if (!again) ++at;
        co_await 等待(0.05);
    }
    // A total of 12 shakes with 20, totals from 42 up with 50, and totals up to 3 not at all.
    if (a.总伤害 > 3) 震动屏幕(std::min(a.总伤害 + 8, 50.0));
    if (a.有击败 && 来源->单位) {
        if (a.L(技能号::战斗狂暴) > 0) 来源->单位->新增状态(状态号::战斗狂暴, 2);
        Var& b = 来源->单位->战斗数据;
        // The mark in the battle data limits the extra action points to one kill until it is
        // cleared; level 2 gives 3 points.
        if (const int L = a.L(技能号::战无止境); L > 0 && !b.get("战无止境", false).truthy()) {
            b["战无止境"] = true;
            加值(b, "行动力", 1 + L);
        }
    }
    // The list holds one intake result per hit; misses add nothing to it.
    co_return Dict{{"伤害", a.结果}, {"被击败", a.有击败}};
}
