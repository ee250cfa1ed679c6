// The end test, the settlement (experience, loot, the heroes written back) and the
// status panel of the selected party unit.
#include <cmath>

#include "engine/Button.h"
#include "engine/Container.h"
#include "engine/Label.h"
#include "engine/ProgressBar.h"
#include "engine/TextureRect.h"
#include "engine/Assets.h"
#include "grid_battle/GridWindow.h"
#include "grid_battle/UnitInfo.h"
#include "grid_battle/UnitToken.h"
#include "heroes/HeroIds.h"
#include "heroes/HeroTables.h"
#include "items/DetailWidgets.h"
#include "items/ItemCatalogue.h"
#include "items/StatusPopup.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "state/Registry.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 网格;

// A side is beaten once nobody waits to deploy and no token has 能否释放 set. The own side is tested
// first, so if both are empty the battle counts as lost.
std::optional<bool> NewZDJD::检测战斗结果() const {
    auto count = [](const Array& waiting, const std::vector<ZD_YX*>& side) {
        size_t n = waiting.size();
        for (ZD_YX* t : side)
            if (t && t->能否释放) ++n;
        return n;
    };
    if (count(我方_未登场, 我方) == 0) return false;
    if (count(敌方_未登场, 敌方) == 0) return true;
    return std::nullopt;
}

void NewZDJD::战斗检测类() {
    if (战斗结束挂起) return;
    const auto result = 检测战斗结果();
    if (!result) return;
    // Set before the settlement starts, so later calls return at the top and the rewards are paid
    // once.
    战斗结束挂起 = true;
    底栏->hide();
    结束回合按钮->hide();
    if (*result) {
        if (数据.get("掉落物资", true).truthy())
            for (const Var& item : 敌方物资)
                if (!item.is_null()) 战利品.push_back(item);
    } else {
        战利品按钮->set_disabled(true);
    }
    记录(std::string("结束 ") + (*result ? "胜利" : "失败"));
    const bool won = *result;
    // The window and the result are passed as parameters, which the coroutine frame copies.
    // Captures would live in the temporary lambda, which is gone before the wait ends.
    另起([](NewZDJD* w, bool r) -> eng::Task<> {
        co_await w->等待(2);
        co_await w->结束战斗(r);
    }(this, won));
}

// Works in a fixed order: the party's units set the loot factors, the defeated enemies then yield
// experience and items with them, and the experience is shared out before the heroes leave. A
// defeat shares experience the same way.
eng::Task<> NewZDJD::结束战斗(bool 结果) {
    for (const auto& n : 单位层->children())
        if (auto* t = dynamic_cast<ZD_YX*>(n.get())) t->隐藏();
    double loot = 1.0, quality = 1.0, xp_factor = 1.0;
    if (Global->主数据.get("难度", 1).ii() == 0) {
        loot += 0.5;
        xp_factor += 0.8;
    }
    // Each party unit's share of the loot: the fallen first, then those standing,
    // by position in their own list.
    auto 搜刮 = [&](const 英雄指针& h, size_t i) {
        // Adds one unit's part to the running factors. With 幸运 3, no 搜刮策略 and i = 1, loot grows by
        // 0.05 + 3 * 0.01 = 0.08; at i = 0 the rate is 0.02.
        const Var v = h->取数据();
        const double base = i == 0 ? 0.02 : 0.01;
        double mult = 0;
        const int scav = 技能级(v, 技能号::搜刮策略);
        if (scav == 1) mult += std::min(1.0, 0.1 + 0.1 * 数(v, "智慧"));
        if (scav >= 2) mult += std::min(1.0, 0.15 + 0.15 * 数(v, "智慧"));
        if (技能级(v, 技能号::焕然如新) > 0) quality += 0.2;
        mult += 数(v, "幸运");
        loot += 0.05;
        loot += mult * base;
        // Doubles everything gathered so far, including the 1.0 base and earlier units' parts, but
        // not what later units add, so the order of the calls matters.
        if (技能级(v, 技能号::大满贯) > 0 && 随机(0, 100) < 数(v, "暴击率")) loot *= 2;
    };
    size_t party = 0;
    for (size_t i = 0; i < 我方_被击败.size(); ++i)
        if (我方_被击败[i].单位) {
            搜刮(我方_被击败[i].单位, i);
            ++party;
        }
    for (size_t i = 0; i < 我方.size(); ++i)
        if (我方[i]) {
            搜刮(我方[i]->单位, i);
            ++party;
        }
    int64_t xp = 0;
    int drawn = 0;
    for (const 被击败记录& r : 敌方_被击败) {
        if (!r.单位) continue;
        // A level 3 enemy gives 150, or 270 at difficulty 0, where the factor is 1.8.
        xp = static_cast<int64_t>(std::trunc(static_cast<double>(xp) + r.单位->数据.get("等级", 1).f() * 50 * xp_factor));
        if (数据.get("掉落装备", true).truthy())
            for (const Var& item : r.单位->数据.get("装备", Array{}).arr())
                if (物品对象(item) && 随机(0, 100) > 75) 战利品.push_back(item);
        const Var tpl = ClassHero->模板(r.单位->数据.get("编号", -1).ii(-1));
        const Array drops = tpl.get("掉落道具", Array{}).arr();
        if (!数据.get("掉落道具", true).truthy() || drops.empty()) continue;
        const Var times = tpl.get("掉落道具次数", 1);
        // The number of draws is either a [least, most] pair to roll between or a plain number.
        double n = times.is_array() ? static_cast<double>(eng::Random::game().range(times.get(0, 1).i(), times.get(1, 1).i()))
                                    : times.f(1);
        // Fractions round up: 2 draws at loot 1.08 give 2.16, so 3. The tiny subtraction stops
        // floating-point noise just above a whole number from buying an extra draw.
        const int draws = static_cast<int>(std::ceil(n * loot - 1e-9));
        drawn += std::max(draws, 0);
        for (int d = 0; d < draws; ++d) {
            const Var row = Lord->权重随机(drops);
            // A drawn row without a numeric 编号 is a blank: the draw is used up and yields nothing.
            if (!row.get("编号").is_number()) continue;
            const Var q = row.get("质量", Array{50, 100});
            // The factor applies after rounding down, so the result can be fractional or pass the
            // row's upper bound: 100 at 1.2 becomes 120.
            const double made = std::floor(随机(q.get(0, 50).f(), q.get(1, 100).f())) * quality;
            if (auto item = Item->创建物品(row.get("编号", -1).ii(-1), made, row.get("附加数据", Dict{}).dict()))
                战利品.push_back(Var(item));
        }
    }
    // Nobody of the party was on the board: nobody shares.
    const int64_t share = party == 0 ? 0 : xp / static_cast<int64_t>(party);
    // The share is a whole-number quotient whose remainder is dropped. Only standing units gain
    // from 战斗狂: level 1 turns a share of 205 into 225.5, paid as 225.
    auto 归队 = [&](const 英雄指针& h, bool standing) {
        double gain = static_cast<double>(share);
        if (const int L = 技能级(h->取数据(), 技能号::战斗狂); standing && L > 0) gain *= 1.05 + 0.05 * L;
        h->获得经验(static_cast<int>(gain));
    };
    for (ZD_YX* t : 我方)
        if (t) 归队(t->单位, true);
    for (const 被击败记录& r : 我方_被击败)
        if (r.单位) 归队(r.单位, false);
    // Must follow the experience, since this call writes the heroes back and clears their battle
    // records.
    英雄离场(true);
    记录("结算 经验" + std::to_string(xp) + " 每人" + std::to_string(share) + " 抽取" + std::to_string(drawn) + " 战利品" +
         std::to_string(战利品.size()));
    结算界面->show();
    结果标签->set_text(结果 ? "我方胜利" : "敌方胜利");
    // Until this point 取结果 answers with an empty record.
    战斗结果 = Dict{{"胜负", 结果}};
    co_return;
}

void NewZDJD::刷新体力界面() {
    const auto selected = 取当前选中英雄();
    if (!selected) {
        行动框->hide();
        return;
    }
    行动框->show();
    ZD_YX* t = 我方[static_cast<size_t>(*selected)];
    const Var v = t->视图();
    const Var& b = t->单位->战斗数据;
    头像->set_texture(eng::Assets->frame("头像", v.get("头像", 0).ii()));
    const double ap = b.get("行动力", 0).f(), ap_max = b.get("行动力上限", 0).f();
    // The bar's range is kept at 1 or more even when the unit's maximum is 0; the label still
    // shows the real maximum.
    行动力条->max_value = std::max(1.0, ap_max);
    行动力条->set_value(ap);
    行动力标签->set_text(std::to_string(整(ap)) + "/" + std::to_string(整(ap_max)));
    // Current life comes from the battle record, its maximum from the computed view.
    const double life = b.get("生命", 0).f(), life_max = 数(v, "生命上限");
    生命条->max_value = std::max(1.0, life_max);
    生命条->set_value(life);
    生命标签->set_text(std::to_string(整(life)) + "/" + std::to_string(整(life_max)));
    for (eng::Node* n : 状态数组) {
        // queue_free removes the icon later, so it is hidden at once to keep old and new icons
        // from showing together.
        if (auto* c = dynamic_cast<eng::Control*>(n)) c->hide();
        n->queue_free();
    }
    状态数组.clear();
    for (const Var& s : v.get("状态", Array{}).arr())
        if (std::unique_ptr<eng::Node> icon = 状态图标件(s, 22)) 状态数组.push_back(状态栏->add_child(std::move(icon)));
}
