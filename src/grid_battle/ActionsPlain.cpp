// The actions that use no weapon: the unarmed strikes, the stances, movement and
// reloading.
#include "grid_battle/ActionResolve.h"
#include "grid_battle/UnitToken.h"
#include "heroes/HeroIds.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace 网格 {

namespace {

// A base amount where the record has no entry of that kind.
void 底数(行动过程& p, const char* 键, double n) {
    // 伤害 starts as a copy of the record's own, so an amount given there wins over the computed
    // one.
    if (!p.伤害().has(键)) p.伤害()[键] = n;
}

// One strike on the token aimed at.
void 出手(行动过程& p) {
    // Without a target 可用 stays false, and 新处理行动 then ends the request without cost or cooldown.
    p.目标列表 = {p.目标()};
    if (!p.目标()) return;
    p.打();
    p.可用 = true;
}

eng::Task<> 正拳(行动过程& p) {
    // Strength 12 gives 3 + 2 = 5.
    底数(p, "钝击伤害", 3 + 整(p.属性("力量") / 5));
    p.设动画("0", {"bgm/face_hit_Large_29"});
    // At level 3 the strike is free when the roll falls below 30.
    if (p.L(技能号::快拳手) * 10 > 随机(0, 100)) p.花费 = false;
    出手(p);
    co_return;
}

eng::Task<> 猛击(行动过程& p) {
    底数(p, "钝击伤害", 5 + 整(p.属性("力量") / 5));
    p.设动画("16", {"bgm/face_hit_Large_20"});
    出手(p);
    co_return;
}

eng::Task<> 踩脚指(行动过程& p) {
    // Replaces the whole damage record instead of filling a gap, so amounts from the action record
    // are dropped.
    p.伤害() = Dict{{"钝击伤害", p.属性("力量") + 2}};
    p.设动画("16");
    出手(p);
    co_return;
}

eng::Task<> 啃咬(行动过程& p) {
    const bool fangs = p.L(技能号::尖牙利齿) > 0;
    // With strength 8 and no fangs the roll runs from 0 to 4 on top of 3; fangs add 2 and make the
    // bleeding chance 100. Otherwise luck 5 gives 45.
    底数(p, "锋锐伤害", 3 + 整(随机(0, p.属性("力量") / 2)) + (fangs ? 2 : 0));
    p.加状态(状态号::流血, 2, fangs ? 100 : 30 + 3 * p.属性("幸运"));
    p.设动画("16", {"bgm/face_hit_Large_29"});
    出手(p);
    co_return;
}

eng::Task<> 撞击(行动过程& p) {
    // Agility 10 rolls from 0 to 4 on top of 3.
    底数(p, "钝击伤害", 3 + 整(随机(0, p.属性("敏捷") / 2.5)));
    p.加状态(状态号::蹒跚, 1, 100);
    p.设动画("16", {"bgm/face_hit_Large_29"});
    出手(p);
    co_return;
}

eng::Task<> 喷吐毒液(行动过程& p) {
    底数(p, "毒素伤害", 整(随机(4, 8)));
    p.设动画("16", {"bgm/face_hit_Large_29"});
    出手(p);
    co_return;
}

// ------------------------------------------------------------------ stances

template <int 状态, int 回合>
eng::Task<> 架势(行动过程& p) {
    // A stance goes to the token aimed at, or to the acting unit when there is none. The state is
    // set on the unit directly, without an attack.
    ZD_YX* t = p.目标() ? p.目标() : p.来源();
    Dict extra;
    // Level 2 gives 6 layers; the other stances pass no extra data.
    if (状态 == 状态号::坚决之心) extra.set("层数", 3 * p.L(技能号::坚决之心));
    t->单位->新增状态(状态, 回合, extra);
    p.磨损();
    p.可用 = true;
    co_return;
}

// ------------------------------------------------------------------ movement

eng::Task<> 移动(行动过程& p) {
    p.窗口.播放音效("bgm/Footsteps_DirtyGround_Jump_Start_03");
    p.来源()->移动位置(p.请求.位置);
    // The discount is looked at only when the free move fails. The closing steps keep the reduced
    // cost from going below 0.
    if (p.L(技能号::闪转腾挪) * 10 > 随机(0, 100)) p.花费 = false;
    else if (p.L(技能号::疾驰狂奔) > 0) p.调整 = -1;
    // Leaves the event to the closing steps, which await it before cooldown and cost.
    p.移动事件 = true;
    p.可用 = true;
    co_return;
}

eng::Task<> 闪烁(行动过程& p) {
    p.窗口.播放音效("bgm/punch_short_whoosh_16");
    // Unlike the other two moves, this one starts no movement event here.
    p.来源()->移动位置(p.请求.位置, true);
    p.可用 = true;
    co_return;
}

eng::Task<> 纵跃步(行动过程& p) {
    p.窗口.播放音效("bgm/Footsteps_DirtyGround_Jump_Start_03");
    p.来源()->移动位置(p.请求.位置);
    // Starts the event at once and does not wait for it, so the closing steps run alongside.
    p.窗口.另起(p.窗口.移动事件(p.来源()));
    p.可用 = true;
    co_return;
}

// ------------------------------------------------------------------ reloading

eng::Task<> 装填弹药(行动过程& p) {
    // Each early exit leaves 可用 false, so a reload that fails costs no points.
    auto weapon = p.武器();
    if (!weapon) co_return;
    const Var load = p.武器视图().get("装填", Dict{});
    const int size = load.get("弹药上限", 0).ii();
    // A full magazine takes nothing and the reload does not count.
    if (weapon->取物品弹药数() >= size) co_return;
    const Var need = load.get("需求", Dict{});
    // Without a numeric 编号 the weapon reloads without using up supplies.
    if (need.get("编号").is_number()) {
        const int code = need.get("编号", -1).ii(-1);
        const size_t count = static_cast<size_t>(std::max(1, need.get("数量", 1).ii(1)));
        Array pool = p.窗口.物资指针(p.来源()->是敌方());
        // Slots are collected first and emptied only once there are enough, so a failed reload
        // consumes nothing. They are blanked, not removed, which keeps the collected indices
        // valid.
        std::vector<size_t> found;
        for (size_t i = 0; i < pool.size() && found.size() < count; ++i)
            if (auto it = 物品对象(pool[i]); it && it->编号() == code) found.push_back(i);
        if (found.size() < count) {
            p.窗口.提示("缺乏装填所需的弹药，无法装填。");
            co_return;
        }
        for (size_t i : found) pool[i] = Var();
    }
    weapon->置物品装填弹药(size);
    if (p.L(技能号::见面礼) > 0) p.英雄->战斗数据["见面礼"] = true;
    p.可用 = true;
}

}  // namespace

// The unarmed 攻击 has no slot; with one it is the weapon strike (ActionsWeapon).
eng::Task<> 徒手攻击(行动过程& p) {
    // Has no row in the table below; strength 10 gives 5.
    底数(p, "钝击伤害", 3 + 整(p.属性("力量") / 5));
    p.设动画("17", {"bgm/body_hit_finisher_27"});
    出手(p);
    co_return;
}

// Each stance is its own instance of the template, because the table holds plain function pointers
// that cannot carry a state or a number of turns.
void 登记基础效果(效果表& 表) {
    表[行动号::正拳] = 正拳;
    表[行动号::猛击] = 猛击;
    表[行动号::踩脚指] = 踩脚指;
    表[行动号::啃咬] = 啃咬;
    表[行动号::撞击] = 撞击;
    表[行动号::喷吐毒液] = 喷吐毒液;
    表[行动号::举盾] = 架势<状态号::举盾, 2>;
    表[行动号::坚决之心] = 架势<状态号::坚决之心, 2>;
    表[行动号::招架] = 架势<22, 1>;
    表[行动号::架盾] = 架势<状态号::架盾, 1>;
    表[行动号::移动] = 移动;
    表[行动号::闪烁] = 闪烁;
    表[行动号::纵跃步] = 纵跃步;
    表[行动号::装填弹药] = 装填弹药;
}

}  // namespace 网格
