/*
 * Both pages build their requirement rows on first entering the tree and pass themselves to each
 * row as its host. Through that interface they give out the keys of all chosen items and
 * re-evaluate whether work may start. NCJ reports the answer to the item window, which owns the
 * dismantle button, while NCJJM switches its own install button. Fitting or removing a plug-in
 * writes to the slot list of the shown item, then has the window reopened to show the new state.
 */
#include "items/DismantleTabs.h"

#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/TabContainer.h"
#include "items/ItemCatalogue.h"
#include "items/ItemFrame.h"
#include "items/ItemPicture.h"
#include "items/WorkPicks.h"
#include "state/Global.h"
#include "state/HubInterface.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {

// Rows without a choice add nothing; the others add the keys of every pick, in row order.
std::vector<std::string> 行键(const std::vector<NZZGJ*>& rows) {
    std::vector<std::string> out;
    for (NZZGJ* r : rows)
        if (r->编号)
            for (const auto& k : 工作选取::键(*r->编号)) out.push_back(k);
    return out;
}

// Fields go in before the row enters the screen, where it draws them.
NZZGJ* 加需求行(eng::Node* 父, const Var& 数据, 制作宿主* 宿主, int 损耗) {
    auto row = std::make_unique<NZZGJ>();
    row->数据 = 数据;
    row->耐久度损耗 = 损耗;
    row->路径 = 宿主;
    return 父->add_child(std::move(row));
}

}  // namespace

// ------------------------------------------------------------------ NCJ

NCJ::NCJ(Var 配方, 物品信息宿主* 宿主) : eng::VBox("NCJ"), 数据(std::move(配方)), 宿主_(宿主) {
    set_name(数据.get("名称", "拆解").str());
    时间_ = 物品窗口::文字(this, "时间", "", 13, false);
    产出_ = add<eng::HBox>("产出");
}

int NCJ::花费时间() const { return 数据.get("花费时间", 30).ii(30); }

void NCJ::_enter_tree() {
    eng::VBox::_enter_tree();
    // A page can leave and re-enter the tree; without this flag its rows would be added a second
    // time.
    if (已搭建_) return;
    已搭建_ = true;
    时间_->set_text("花费" + std::to_string(花费时间()) + "分钟");
    for (const Var& row : 数据.get("产出", Array{}).arr()) {
        auto* jp = 产出_->add<JP>();
        auto it = Item->创建物品(row.get("编号", -1).ii(-1), 100);
        // An output whose code creates no item still gets a cell, with null in it, and 显示产出 passes
        // over that cell.
        jp->道具类 = it ? Var(it) : Var();
        jp->刷新();
    }
    for (const Var& row : 数据.get("工具", Array{}).arr()) {
        // The deep copy keeps the derived 要求 out of the recipe in 数据.
        Var tool = row.duplicate(true);
        tool["要求"] = 工作选取::工具要求(row);
        工具数组.push_back(加需求行(this, tool, this, row.get("耐久度损耗", 1).ii(1)));
    }
}

std::vector<std::string> NCJ::取已选择物品数组() { return 行键(工具数组); }

void NCJ::制造条件检测() {
    // Only the tab shown speaks for the dismantle button.
    if (auto* tabs = dynamic_cast<eng::TabContainer*>(parent()); tabs && tabs->tab_page(tabs->current_tab()) != this) return;
    bool 禁用 = false;
    // One tool row without a pick disables dismantling; a recipe with no tool rows leaves it
    // enabled.
    for (NZZGJ* r : 工具数组) 禁用 = 禁用 || !r->编号 || r->编号->empty();
    if (宿主_) 宿主_->调整拆解按钮(禁用);
}

void NCJ::工具耐久度结算() {
    // Every pick of a row wears by that row's own loss, which is 1 where the recipe names none.
    for (NZZGJ* r : 工具数组)
        if (r->编号)
            for (const ItemSlotRef& pick : *r->编号) 工作选取::磨损工具(pick, r->耐久度损耗);
}

const std::string& NCJ::时间文字() const { return 时间_->text(); }

std::vector<int> NCJ::显示产出() const {
    std::vector<int> out;
    for (const auto& c : 产出_->children())
        if (auto* jp = dynamic_cast<JP*>(c.get()))
            if (auto it = 物品对象(jp->道具类)) out.push_back(it->编号());
    return out;
}

// ------------------------------------------------------------------ NCJJM

NCJJM::NCJJM(Var 插槽, int 编号_, Var 插件, 物品信息宿主* 宿主)
    : eng::VBox("NCJJM"), 数据(std::move(插槽)), 编号(编号_), 插件类(std::move(插件)), 宿主_(宿主) {
    set_name(数据.get("名称", "插槽").str());
}

void NCJJM::_enter_tree() {
    eng::VBox::_enter_tree();
    if (已搭建_) return;
    已搭建_ = true;
    物品窗口::文字(this, "介绍", 数据.get("介绍", "").str(), 13);
    // An occupied slot offers only removal. 安装_ stays null on this path, which 制造条件检测 and 安装可用
    // both check for.
    if (已安装()) {
        auto* jp = add<JP>();
        jp->道具类 = 插件类;
        jp->刷新();
        // Removal waits for the player in another window, so the click handler starts the task and
        // lets it run on.
        物品窗口::按钮(this, "拆解插件", "取出插件", [this] { 拆解插件().detach(); });
        return;
    }
    材料数组.push_back(加需求行(this, 数据.get("插件", Dict{}), this, 1));
    const Array tools = 数据.get("工具", Array{}).arr();
    if (!tools.empty()) 物品窗口::文字(this, "工具标题", "需要的工具:", 13, false);
    for (const Var& row : tools) {
        Var tool = row.duplicate(true);
        tool["要求"] = 工作选取::工具要求(row);
        工具数组.push_back(加需求行(this, tool, this, row.get("耐久度损耗", 1).ii(1)));
    }
    安装_ = 物品窗口::按钮(this, "安装", "安装插件", [this] { 安装插件(); });
    制造条件检测();
}

std::vector<std::string> NCJJM::取已选择物品数组() {
    std::vector<std::string> out = 行键(工具数组);
    for (const auto& k : 行键(材料数组)) out.push_back(k);
    return out;
}

void NCJJM::制造条件检测() {
    if (!安装_) return;
    // The plug-in row needs at least 数量 picks, so one pick for a quantity of 2 keeps the button
    // disabled; a tool row needs just one.
    bool ok = !材料数组.empty();
    for (NZZGJ* r : 材料数组)
        ok = ok && r->编号 && static_cast<int64_t>(r->编号->size()) >= r->数据.get("数量", 1).i(1);
    for (NZZGJ* r : 工具数组) ok = ok && r->编号 && !r->编号->empty();
    安装_->set_disabled(!ok);
}

bool NCJJM::安装可用() const { return 安装_ && !安装_->disabled(); }

void NCJJM::安装插件() {
    // This test also guarantees that the plug-in row holds a pick, which the front() calls below
    // depend on.
    if (!安装可用() || !宿主_) return;
    auto item = 物品对象(宿主_->展示物品());
    const ItemSlotRef pick = 材料数组.front()->编号->front();
    // The item may have moved since it was chosen, so its place is checked again before anything
    // changes.
    if (!item || !工作选取::仍在(pick)) return;
    item->取属性();  // makes the slot list on first need
    Var& slots = item->数据["插件"];
    if (!slots.is_array() || static_cast<size_t>(编号) >= slots.size()) return;
    // The plug-in leaves its old place before it enters the slot; pick is a local copy and still
    // holds the item.
    工作选取::取走(pick);
    slots[编号] = pick.物品;
    Hub->新刷新仓库();
    // Reopening closes the window this page belongs to, so it comes last.
    宿主_->重新打开();
}

eng::Task<> NCJJM::拆解插件() {
    auto item = 宿主_ ? 物品对象(宿主_->展示物品()) : nullptr;
    if (!item || 插件类.is_null()) co_return;
    Var& slots = item->数据["插件"];
    // The slot and 插件类 are cleared before the wait, so a second press meanwhile finds null and
    // returns without handing out the plug-in twice.
    if (slots.is_array() && static_cast<size_t>(编号) < slots.size()) slots[编号] = Var();
    Var plug = 插件类;
    插件类 = Var();
    // The page can be destroyed during the wait, so the host pointer and a life token are kept in
    // locals and no member is read afterwards.
    auto host = 宿主_;
    auto life = this->life();
    // What the player leaves in the supply window stays with the party, on its pile.
    Array 无物资, 道具{plug};
    Array left = co_await Hub->呼出物资收集界面(无物资, 道具, true);
    // Leftovers are put down whether or not the page still exists; only the reopening depends on
    // it.
    Global->放到地面(left);
    Hub->新刷新仓库();
    if (!life.expired()) host->重新打开();
}
