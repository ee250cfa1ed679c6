// Throwing (with the home-made bomb's blast) and the three shots. A shot spends
// the rounds it fires; a weapon with an empty magazine fires nothing, though the
// action still costs its points and wears the weapon.
#include "grid_battle/ActionResolve.h"
#include "grid_battle/UnitToken.h"
#include "heroes/HeroIds.h"
#include "items/ItemCodes.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace 网格 {

// Rounds ready in the slot's weapon; a weapon without a magazine always has one.
int 装填数(const 物品指针& w) {
    if (!w) return 0;
    if (!w->取属性(Dict{{"战斗", true}}).has("装填")) return 1 << 20;
    return w->取物品弹药数();
}

namespace {

eng::Task<> 投掷(行动过程& p) {
    auto item = p.武器();
    if (!item) co_return;
    p.武器伤害();
    p.设动画("17", {"bgm/body_hit_finisher_27"});
    p.可用 = true;
    if (p.目标()) {
        p.目标列表 = {p.目标()};
        p.打();
    }
    if (item->编号() == 物品代码::土制炸弹) {
        const 格 at = p.请求.位置;
        p.窗口.创建动画(2, at);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (dx || dy) p.窗口.创建动画(10, at + 格{dx, dy});
        p.窗口.播放音效("bgm/fire_punch_02");
        std::vector<ZD_YX*> hit;
        for (const auto* side : {&p.窗口.敌方, &p.窗口.我方, &p.窗口.中立})
            for (ZD_YX* t : *side)
                if (t && 直线距离(t->位置, at) < 2) hit.push_back(t);
        const Dict blast = p.伤害().dict();
        for (ZD_YX* t : hit) {
            if (!t->能否释放) continue;
            Dict r = t->单位->承受伤害_战斗(blast);
            t->受击(r.get("造成伤害", 0).ii(), r.get("被击败", false).truthy());
            co_await p.窗口.等待(0.1);
        }
    }
    p.磨损();
}

eng::Task<> 射击(行动过程& p) {
    auto w = p.武器();
    if (!w || !p.目标()) co_return;
    p.武器伤害();
    if (const int L1 = p.L(技能号::射手的专注); L1 > 0) {
        // Only slots 4 and 5 count as in hand.
        bool melee = false;
        const Var gear = p.英雄->数据.get("装备", Array{});
        for (int slot : {4, 5})
            if (auto it = 物品对象(gear.get(slot, {})); it && it->取词条(词条代码::近战武器)) melee = true;
        if (!melee) 加值(p.伤害(), "锋锐伤害", L1);
    }
    p.设动画("17");
    if (p.L(技能号::火力压制) > 0) p.英雄->新增状态(状态号::火力压制, -1, Dict{{"层数", 1}});
    if (const int L = p.L(技能号::爆头); L > 0) p.额外()["爆头"] = 10 + L;
    int shots = 1;
    if (p.编号 == 行动号::瞄准射击) {
        p.加命中(20);
        p.冷却 = 1;
    } else {
        p.加命中(3 * p.L(技能号::鹰眼));
    }
    const int loaded = 装填数(w);
    if (p.编号 == 行动号::倾泻子弹) {
        p.加命中(-15);
        p.攻击数据["禁止暴击"] = true;
        shots = std::min(2 + 整(p.属性("敏捷") / 10), loaded);
    } else {
        shots = std::min(1, loaded);
    }
    p.可用 = true;
    p.目标列表.assign(static_cast<size_t>(std::max(0, shots)), p.目标());
    for (int i = 0; i < shots; ++i) p.窗口.播放音效("bgm/music/FT_SE_0");
    if (shots > 0) p.打();
    const int quantum = p.L(技能号::量子子弹);
    for (int i = 0; i < shots; ++i)
        if (随机(0, 100) > 4 * quantum && w->取物品弹药数() > 0) w->置物品装填弹药(-1);
    if (p.L(技能号::双枪侠) > 0 && p.英雄->取词条装备({词条代码::枪支}).size() > 1 &&
        !p.英雄->战斗数据.get("双枪侠", false).truthy()) {
        p.花费 = false;
        p.英雄->战斗数据["双枪侠"] = true;
    }
    p.磨损();
}

}  // namespace

void 登记远程效果(效果表& 表) {
    表[行动号::投掷] = 投掷;
    表[行动号::射击] = 射击;
    表[行动号::瞄准射击] = 射击;
    表[行动号::倾泻子弹] = 射击;
}

}  // namespace 网格
