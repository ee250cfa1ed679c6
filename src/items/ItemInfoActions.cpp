// The item information window's actions: use, eat, discard, dismantle, rename,
// reload and continue crafting. Each one that changes the item ends by closing the
// window; rename, reload and continue crafting open a fresh window on the same
// request, and a content item that is discarded or dismantled opens its container's.
#include <cmath>

#include "engine/HoldConfirm.h"
#include "engine/RichTextMarkup.h"
#include "engine/SceneTree.h"
#include "heroes/Hero.h"
#include "items/ItemCatalogue.h"
#include "items/ItemFrame.h"
#include "items/SlotView.h"
#include "items/ItemInfoWindow.h"
#include "skills/BattleSkillTables.h"
#include "state/Global.h"
#include "state/HubInterface.h"
#include "state/Lord.h"
#include "state/NeighbourHooks.h"
#include "state/UiSounds.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {

// A record without a skill table, or without this skill, counts as level 0.
int 技能等级(const Var& 记录, skills::技能编号 id) {
    return 记录.get("技能", Dict{}).get(static_cast<int>(id), 0).ii();
}

}  // namespace

// The name as toasts (rich text) show it: a renamed item's text is the player's own.
std::string WPXX::标记名称() const { return eng::rich_text::escape(展示数据.get("名称", "Null").str()); }

void WPXX::使用() {
    物品位置 p = 所在位置();
    if (!p.有效) return;
    Dict d{{"数组", p.数组}, {"位置", p.位置}, {"数据", 展示数据}};
    // The task is detached, so the window refreshes and closes without waiting for the use to
    // finish.
    Hub->使用物品(d).detach();
    刷新视图();
    关闭窗口();
}

void WPXX::食用() {
    if (!tree()) return;
    Var payload = Dict{{"来源", 来源()}, {"位置", 信息.get("位置", -1)}, {"编号", 信息.get("编号", 0)},
                       {"数组", 信息.get("数组", Array{})}};
    // The tree is fetched before 关闭窗口, because the loop below still needs it once this window is
    // closing.
    eng::SceneTree* t = tree();
    t->call_group("食物使用节点", "放下物品", Array{payload});
    关闭窗口();
    // Other open information windows are rebuilt, since eating may have changed what they show.
    // This window and those already queued for deletion are skipped.
    for (eng::Node* n : t->nodes_in_group("物品信息界面"))
        if (n != this && !n->is_queued_for_deletion()) n->call("初始准备");
}


void WPXX::丢弃() {
    auto item = 物品对象(展示数据_类);
    if (!item) return;
    // The item goes to the ground only after it has left its place; otherwise it would exist
    // twice.
    if (移出物品()) {
        // The mark 断舍离 on the item's record limits the reward to its first discard, so picking it
        // up and dropping it again earns nothing. A value of 150 gives floor(7.5) = 7 experience
        // to each hero with the skill.
        if (!展示数据.get("断舍离", false).truthy()) {
            const int gain = static_cast<int>(std::floor(展示数据.get("价值", 0).f() / 20));
            for (const Var& hv : Global->英雄数组)
                if (auto h = hv.as<英雄_数据基类>())
                    if (h->取技能等级().get(static_cast<int>(skills::技能编号::断舍离), 0).ii() > 0) h->获得经验(gain);
            item->数据["断舍离"] = true;
        }
        Global->放到地面(Array{展示数据_类});
        调用(MapHooks->刷新界面);
    }
    Hub->播放音效(界面音效::放下);
    刷新视图(true);
    关闭窗口();
}

void WPXX::拆解() {
    if (!按钮可用("拆解") || 拆解页_.empty()) return;
    if (auto* h = find_as<eng::HoldConfirm>("窗体/列/动作/拆解/按住")) h->stop();
    const int tab = std::clamp(当前拆解页(), 0, static_cast<int>(拆解页_.size()) - 1);
    NCJ* page = 拆解页_[static_cast<size_t>(tab)];
    // A deep copy taken before the tool wear is settled, so the yields and the time below do not
    // depend on what that call does to the page.
    const Var recipe = page->数据.duplicate(true);
    page->工具耐久度结算();
    // The first hero's skill counts, whoever else has it; with no hero the level is 0.
    auto leader = Global->英雄数组.get(0, {}).as<英雄_数据基类>();
    const int L = leader ? 技能等级(leader->取数据(), skills::技能编号::废品回收) : 0;
    auto& rnd = eng::Random::game();
    const double 质量 = 展示数据.get("质量", 0).f();
    int made = 0;
    Array rows = recipe.get("产出", Array{}).arr();
    for (const Var& r : recipe.get("隐藏产出", Array{}).arr()) rows.push_back(r);
    for (const Var& row : rows) {
        int chance = row.get("概率", 100).ii(100);
        // Any level multiplies the chance by 1.25, so 60 becomes 75; the level itself matters for
        // the count below.
        if (L > 0) chance = static_cast<int>(chance * 1.25);
        if (rnd.range_f(0, 100) > chance) continue;
        const Var n = row.get("数量", 1);
        // A range gains the level at its upper end: [1, 3] at level 2 draws between 1 and 5. A
        // fixed count gets no bonus.
        const int count = n.is_array() && n.size() >= 2
                              ? static_cast<int>(rnd.range(n.arr()[0].i(), n.arr()[1].i() + L))
                              : n.ii(1);
        for (int i = 0; i < count; ++i) {
            // Each piece draws its own quality, from three quarters to five quarters of the
            // item's, rounded down: 40 gives 30 to 50.
            auto out = Item->创建物品(row.get("编号", -1).ii(-1), std::floor(质量 * rnd.range_f(0.75, 1.25)));
            if (!out) continue;
            Global->新增物品(Var(out), true);
            ++made;
        }
    }
    if (made == 0) Hub->新增提示("拆解了【" + 标记名称() + "】但未成功回收任何材料。");
    // Removed after the yields are made, whether or not anything was recovered.
    移出物品();
    Hub->时间流逝(recipe.get("花费时间", 30).ii(30));
    刷新视图();
    关闭窗口();
}

eng::Task<> WPXX::重命名() {
    auto item = 物品对象(展示数据_类);
    if (!item) co_return;
    const std::string 占位 = 展示数据.has("名称") ? 展示数据.get("名称").str() : "Null";
    // The window can be destroyed while the input is open. This token is taken before the wait and
    // tested after it, before any member is touched.
    auto life = this->life();
    auto text = co_await Hub->呼出文本输入窗口("", "请输入更改后的名字:", 占位, 0);
    // No text means the input was dismissed, and the name stays. An empty text is an answer: it
    // removes the item's own name, so the definition's shows again.
    if (!text || life.expired()) co_return;
    // Kept as typed: screens that put a name into markup escape it there.
    if (text->empty()) item->数据.dict().erase("名称");
    else item->数据["名称"] = *text;
    重新打开();
}

void WPXX::装填弹药() {
    auto item = 物品对象(展示数据_类);
    if (!item || !展示数据.has("装填")) return;
    const Var load = 展示数据.get("装填");
    const Var need = load.get("需求", Dict{}).get("编号", {});
    const int cap = load.get("弹药上限", 0).ii();
    // Without a required item the magazine fills for free.
    if (need.is_null() || need.str().empty()) {
        item->置物品装填弹药(cap);
    } else {
        // One round item fills the magazine, whatever number the cost shows.
        for (Var& slot : Lord->背包)
            if (!slot.is_null() && 槽位视图::记录(slot).get("编号", -1) == need) {
                item->置物品装填弹药(cap);
                // The slot is emptied rather than removed, so the other slots keep their
                // positions. If no slot matches, nothing is loaded and the window still reopens.
                slot = Var();
                break;
            }
    }
    刷新视图(true);
    重新打开();
}

void WPXX::继续制作() {
    auto item = 物品对象(展示数据_类);
    if (!item || !item->数据.has("完成度")) return;
    const double done = item->数据.get("完成度", 0).f(), all = item->数据.get("完成度上限", 0).f();
    // One step is at most an hour. With 45 of 130 done, the first step adds 60 to reach 105 and
    // the next adds the last 25.
    const int t = static_cast<int>(std::min(60.0, all - done));
    item->数据["完成度"] = done + t;
    const std::string name = 标记名称();
    Hub->新增提示("花费了" + std::to_string(t) + "分钟来继续制作【" + name + "】。");
    if (done + t >= all) {
        // Removing both keys marks the item as finished, as the check at the top looks for 完成度.
        item->数据.dict().erase("完成度");
        item->数据.dict().erase("完成度上限");
        Hub->新增提示("【" + name + "】制作完成了。");
    }
    Hub->时间流逝(t);
    重新打开();
}
