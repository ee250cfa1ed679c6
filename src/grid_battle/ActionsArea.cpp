// The weapon actions on several targets, with a push, or prepared: the pierce, the
// sweep, the leg sweep, the shield bash, the whirl, and the charged strike with
// the blow it lands when an enemy steps onto its cell.
#include "grid_battle/ActionResolve.h"
#include "grid_battle/UnitToken.h"
#include "heroes/HeroIds.h"
#include "items/ItemCodes.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace 网格 {

// The movement event is started but not awaited, so the caller goes on with its strike meanwhile.
// The result is returned even when the target stays put, since callers read the collisions from
// it.
击退结果 击退(行动过程& p, ZD_YX* 目标, int 距离) {
    if (!目标) return {};
    击退结果 r = p.窗口.计算最远击退距离(p.来源()->位置, 目标->位置, 距离);
    if (r.位置) {
        目标->移动位置(*r.位置);
        p.窗口.另起(p.窗口.移动事件(目标));
    }
    return r;
}

namespace {

// A null on either side counts as not opposed, which lets callers pass an empty cell's result.
bool 对立(const ZD_YX* a, const ZD_YX* b) { return a && b && a->敌我 != b->敌我; }

// The standing tokens of the other side within a square around a cell.
std::vector<ZD_YX*> 周围敌人(const 行动过程& p, 格 中心, int 半径, const ZD_YX* 除外 = nullptr) {
    // Radius 1 looks at 9 cells and radius 2 at 25, the centre included; the acting unit drops out
    // because it is not opposed to itself.
    std::vector<ZD_YX*> out;
    for (int dx = -半径; dx <= 半径; ++dx)
        for (int dy = -半径; dy <= 半径; ++dy) {
            ZD_YX* t = p.窗口.取位置状态(中心 + 格{dx, dy});
            if (t && t != 除外 && t->能否释放 && 对立(p.来源(), t)) out.push_back(t);
        }
    return out;
}

eng::Task<> 刺穿(行动过程& p) {
    if (!p.武器() || !p.目标()) co_return;
    const int L = p.L(技能号::刺穿);
    p.武器伤害(Dict{{"伤害比例", 1 + 0.15 * L}});
    // Added after 武器伤害, which overwrites entries of the same name. Level 2 gives a ratio of 1.3
    // and 12 piercing.
    加值(p.伤害(), "锋锐穿透", 6 * L);
    p.设动画("17", {"bgm/body_hit_finisher_27"});
    p.目标列表 = {p.目标()};
    // The cell one step beyond the target, on the line from the attacker.
    ZD_YX* behind = p.窗口.取位置状态(NewZDJD::计算位置(p.来源()->位置, p.目标()->位置, 1));
    if (behind && behind != p.目标() && 对立(p.来源(), behind)) p.目标列表.push_back(behind);
    p.打();
    p.磨损();
    p.可用 = true;
}

eng::Task<> 横扫(行动过程& p) {
    if (!p.武器() || !p.目标()) co_return;
    p.武器伤害();
    p.设动画("28", {"bgm/body_hit_finisher_27", "bgm/blade_hit_07"});
    p.目标列表 = {p.目标()};
    // The square is centred on the target, not the attacker; the target is left out because it is
    // already listed.
    for (ZD_YX* t : 周围敌人(p, p.目标()->位置, 1, p.目标())) p.目标列表.push_back(t);
    p.打();
    p.磨损();
    p.可用 = true;
}

eng::Task<> 秋风扫落叶(行动过程& p) {
    auto w = p.武器();
    if (!w) co_return;
    const int L = p.L(技能号::秋风扫落叶);
    p.武器伤害(Dict{{"伤害比例", 0.6 + 0.2 * L}});
    p.额外()["命中部位"] = "腿脚";
    // Level 2 with strength 8 gives 20 + 20 + 8 = 48.
    p.加状态(状态号::不稳, 2, 20 + 10 * L + p.属性("力量"));
    if (w->取词条(词条代码::棍棒) && p.L(技能号::穷追猛打) > 0) 加值(p.英雄->战斗数据, "穷追猛打", 1);
    // The radius is 2 while the battle flag is unset; this use sets it, so later ones get 1.
    int radius = 1;
    if (!p.英雄->战斗数据.get("伸缩自如", false).truthy()) {
        radius = 2;
        p.英雄->战斗数据["伸缩自如"] = true;
    }
    p.设动画("17", {"bgm/body_hit_finisher_27"});
    p.目标列表 = 周围敌人(p, p.来源()->位置, radius);
    p.打();
    p.磨损();
    p.花费 = false;
    p.冷却 = 2;
    p.可用 = true;
}

eng::Task<> 盾击(行动过程& p) {
    if (!p.武器() || !p.目标()) co_return;
    const int L = p.L(技能号::盾击);
    p.武器伤害();
    p.设动画("17", {"bgm/body_hit_finisher_27"});
    p.目标列表 = {p.目标()};
    // The push comes before the strike, because its collisions decide both the stun and the second
    // target.
    const 击退结果 push = 击退(p, p.目标());
    if (push.撞击障碍 || push.撞击单位) p.加状态(状态号::晕眩, 2, 10 + 10 * L + p.属性("力量"));
    if (push.撞击单位) p.目标列表.push_back(push.撞击单位);
    p.打();
    p.磨损();
    p.可用 = true;
}

eng::Task<> 旋风斩(行动过程& p) {
    auto w = p.武器();
    if (!w) co_return;
    const int L = p.L(技能号::旋风斩);
    // The move comes first, so the enemies are looked up around the new cell.
    p.来源()->移动位置(p.请求.位置);
    p.移动事件 = true;
    if (w->取词条(词条代码::斧头) && p.L(技能号::打蛇打七寸) > 0) p.额外()["打蛇打七寸"] = true;
    p.冷却 = 2;
    p.可用 = true;
    co_await p.窗口.等待(0.25);
    // Agility 20 gives 4 strikes. The damage ratio is rolled once for all of them: at level 3,
    // between 0.5 and 1.5.
    const int strikes = 2 + 整(p.属性("敏捷") / 10);
    p.武器伤害(Dict{{"伤害比例", 随机(0.2 + 0.1 * L, 1.2 + 0.1 * L)}});
    p.设动画("17", {"bgm/body_hit_finisher_27"});
    const std::vector<ZD_YX*> around = 周围敌人(p, p.来源()->位置, 1);
    p.目标列表.clear();
    // Each strike picks its enemy anew, so one may be hit several times. With nobody near, the
    // move still counts as the action.
    if (!around.empty())
        for (int i = 0; i < strikes; ++i) p.目标列表.push_back(around[eng::Random::game().pick_index(around.size())]);
    if (!p.目标列表.empty()) p.打();
}

// Only remembers the aimed cell; the damage is dealt by 蓄力一击_结算.
eng::Task<> 蓄力一击(行动过程& p) {
    if (!p.武器()) co_return;
    p.英雄->战斗数据["蓄力一击"] = p.请求.位置.记录();
    p.磨损();
    p.可用 = true;
    co_return;
}

eng::Task<> 蓄力一击_结算(行动过程& p) {
    if (!p.武器() || !p.目标()) co_return;
    const int L = p.L(技能号::蓄力一击);
    p.武器伤害(Dict{{"钝击伤害比例", 1.7 + 0.15 * L}});
    p.设动画("17", {"bgm/body_hit_finisher_27"});
    // Level 1 gives 60. The state is added after the push, since hitting an obstacle raises the
    // chance to 100.
    double stun = 40 + 20 * L;
    if (const int L2 = p.L(技能号::重锤); L2 > 0 && 随机(0, 100) > 6 * L2 + p.属性("力量"))
        if (击退(p, p.目标()).撞击障碍) stun = 100;
    p.加状态(状态号::晕眩, 2, stun);
    p.目标列表 = {p.目标()};
    p.打();
    p.磨损();
    p.可用 = true;
}

}  // namespace

// Rows are assigned by id, so a family registered later replaces an earlier row with the same id.
void 登记范围效果(效果表& 表) {
    表[行动号::刺穿] = 刺穿;
    表[行动号::横扫] = 横扫;
    表[行动号::秋风扫落叶] = 秋风扫落叶;
    表[行动号::盾击] = 盾击;
    表[行动号::旋风斩] = 旋风斩;
    表[行动号::蓄力一击] = 蓄力一击;
    表[行动号::蓄力一击_结算] = 蓄力一击_结算;
}

}  // namespace 网格
