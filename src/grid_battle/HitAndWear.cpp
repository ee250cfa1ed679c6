// The hit roll of one blow, the wear of a used item (with the misfire), and the
// free-cell search.
#include "grid_battle/GridWindow.h"
#include "grid_battle/UnitToken.h"
#include "heroes/HeroIds.h"
#include "items/ItemCodes.h"
#include "items/ItemObject.h"
#include "state/Lord.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 网格;

// The weights are not percentages: a blow lands with chance H / (H + M), so 60 against 20 hits
// three times in four. The attacker's 敏捷 counts in full for H, the target's only by a fifth for M,
// and the target's own 累赘度 makes it easier to hit.
NewZDJD::命中权重 NewZDJD::计算命中权重(const Var& 卡牌, const ZD_YX* 来源, const ZD_YX* 目标) const {
    const Var av = 来源->视图();
    const Var tv = 目标->视图();
    const int id = 卡牌.get("编号", 0).ii();
    double H = 卡牌.get("命中率修正", 0).f();
    double M = 卡牌.get("丢失率修正", 0).f();
    H += 数(tv, "累赘度") + 数(av, "敏捷") + 数(av, "命中修正") + 3 * 技能级(av, 技能号::精准攻击);
    // Only shots lose accuracy with distance: 4 cells against 避弹体质 level 1 add 4 * (5 + 2) = 28 to
    // the miss weight.
    if (行动号::是射击(id)) M += 直线距离(来源->位置, 目标->位置) * (5 + 2 * 技能级(tv, 技能号::避弹体质));
    if (id == 行动号::挥舞) H += 10 * 技能级(av, 技能号::全垒打);
    M += 整(数(tv, "敏捷") / 5) + 数(tv, "闪避修正");
    return {H, M};
}

bool NewZDJD::计算命中率(const Var& 卡牌, const ZD_YX* 来源, const ZD_YX* 目标) {
    if (!来源 || !目标) return false;
    const auto [H, M] = 计算命中权重(卡牌, 来源, 目标);
    if (H <= 0) return false;
    // Negative modifiers can push M below zero, which is no valid weight; at 0 only the hit entry
    // can be drawn.
    const Var pick = Lord->权重随机(Array{Dict{{"概率", H}, {"命中", true}}, Dict{{"概率", std::max(M, 0.0)}, {"命中", false}}});
    return pick.get("命中", false).truthy();
}

bool NewZDJD::装备处理(ZD_YX* 来源, int 装备编号) {
    if (!来源 || !来源->单位 || 装备编号 < 0) return true;
    英雄_数据基类& h = *来源->单位;
    Array gear = h.数据.get("装备", Array{}).arr();
    auto item = 物品对象(gear.get(装备编号, {}));
    if (!item) return true;
    const Dict levels = h.取技能等级();
    auto lv = [&](int skill) { return levels.get(skill, 0).f(); };
    // The loss is a negative change, so 中看不中用 level 2 makes it -3.
    double loss = -1 - item->取物品能力级别(能力代码::中看不中用);
    // The draw starts at 0.1, so a skill at level 0 never saves; 耐用 level 3 saves about 30 times
    // in 100.
    auto saved = [](double bound) { return 随机(0.1, 100) < bound; };
    if (saved(item->取物品能力级别(能力代码::耐用) * 10)) loss = 0;
    if ((item->取词条(词条代码::枪支) || item->取词条(词条代码::弓弩)) && saved(lv(技能号::枪械专家) * 5)) loss = 0;
    if (item->取词条(词条代码::近战武器) && saved(lv(技能号::坚硬武器) * 5)) loss = 0;
    if (item->取词条(词条代码::盾牌) && saved(lv(技能号::经久耐用) * 20)) loss = 0;
    // Rolled after the savers, so a misfire costs its 20 points even when the ordinary wear was
    // cancelled.
    if (随机(0.1, 100) < 2 * item->取物品能力级别(能力代码::容易炸膛)) {
        loss -= 20;
        Dict r = h.承受伤害_战斗(Dict{{"真实伤害", 4}});
        来源->受击(r.get("造成伤害", 0).ii(), r.get("被击败", false).truthy());
        const std::string who = 来源->视图().get("名称", "").str();
        提示(who + "在使用【" + item->取属性().get("名称", "").str() + "】时它突然炸膛了！");
    }
    item->置物品耐久度(loss, false, false);
    const Var d = item->取物品耐久度();
    if (d.get("耐久物品", false).truthy() && d.get("耐久度", 0).f() < 1) {
        // Worn out: the slot empties and the item is gone.
        Array now = h.数据.get("装备", Array{}).arr();
        // The slot is read afresh and emptied only if it still holds this same item.
        if (物品对象(now.get(装备编号, {})) == item) now[static_cast<size_t>(装备编号)] = Var();
    }
    return true;
}

std::optional<格> NewZDJD::寻找位置(格 起始点) const {
    for (int n = 1; n <= 地图大小; ++n) {
        for (int x = 起始点.x - n; x <= 起始点.x + n; ++x)
            for (int y = 起始点.y - n; y <= 起始点.y + n; ++y) {
                const 格 c{x, y};
                // The board test must come first, because the square reaches past the edges and 场
                // is indexed by cell. The start cell is tried in its scan turn, not ahead of its
                // neighbours.
                if (!c.在棋盘内() || 场.at(c).障碍 || 取位置状态(c)) continue;
                return c;
            }
        // The square covers the whole board: there is none.
        if (起始点.x - n <= 0 && 起始点.y - n <= 0 && 起始点.x + n >= 地图大小 - 1 && 起始点.y + n >= 地图大小 - 1) break;
    }
    return std::nullopt;
}
