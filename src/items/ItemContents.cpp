// The container section of the item information window: one content cell WPCC per
// slot of 储存内容; in a window the player owns, a filled cell opens the content
// item's own window, an empty cell of a container in the bag or the equipment
// loads a bag item through the picker, and a content item's window empties it
// back into the bag.
#include "engine/Button.h"
#include "engine/SceneTree.h"
#include "heroes/Hero.h"
#include "items/ItemCatalogue.h"
#include "items/ItemFrame.h"
#include "items/ItemInfoParts.h"
#include "items/ItemInfoWindow.h"
#include "items/ItemPicture.h"
#include "items/ShownHero.h"
#include "items/SlotView.h"
#include "state/HubInterface.h"
#include "state/Lord.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {

// An unknown source gives an empty array, and so does 装备 when the shown hero is not a 英雄_数据基类.
// Callers therefore find no item there rather than fail.
Array 容器所在(const std::string& 来源) {
    if (来源 == "仓库") return Lord->背包;
    if (来源 == "装备")
        if (auto h = 当前英雄().as<英雄_数据基类>()) return h->装备列表();
    if (来源 == "收集") return Lord->可收集物资.get("道具", Array{}).arr();
    return {};
}

// Every open item window closes and the container's own opens on its new state.
void 重开容器(eng::SceneTree* tree, const std::string& 来源, int 位置) {
    if (tree) tree->call_group("物品信息界面", "关闭");
    Hub->弹出信息(Dict{{"来源", 来源}, {"位置", 位置}, {"数组", 容器所在(来源)}}, Dict{});
}

void 刷新全部(eng::SceneTree* tree) {
    Hub->刷新英雄页面();
    Hub->新刷新仓库();
    if (tree) tree->call_group("交易界面", "刷新所有商品");
}

}  // namespace

// Builds the filter for the item picker from a deep copy, so the catalogue's own 要求 stays
// unchanged. The rules added here replace what the definition says under the same key.
Var 装入要求(const Var& 单元, const Var& 容器视图) {
    Var req = 单元.get("要求", Dict{}).duplicate(true);
    if (!req.is_dict()) req = Dict{};
    req["要求_容器"] = false;
    const Var liquid = 单元.get("液体", {});
    // Once a liquid lies in the container, a further item is held to that liquid's code.
    if (!liquid.is_null()) req["要求_编号_真"] = Array{liquid};
    Var words = req.get("要求_词条", Dict{}).is_dict() ? req.get("要求_词条", Dict{}) : Var(Dict{});
    bool 装液 = false;
    for (const Var& a : 容器视图.get("能力", Array{}).arr()) 装液 = 装液 || a.get("编号", -1).ii(-1) == 能力代码::装载液体;
    if (!装液) words[Var(词条代码::液体)] = false;
    // This comes after the ability check so that 仅限液体 wins: a container with that word but without
    // 装载液体 first gets false for 液体, then true.
    if (Item->取物品词条(容器视图, 词条代码::仅限液体)) words[Var(词条代码::液体)] = true;
    if (!words.dict().empty()) req["要求_词条"] = words;
    return req;
}

void 物品信息搭建::填储存(WPXX& w) {
    const Var def = Item->定义(w.展示数据.get("编号", -1).ii(-1));
    if (!def.has("储存")) return;
    区(w, "储存")->show();
    // Without a live item object there are no contents to read, so the section shows with no
    // cells.
    auto item = 物品对象(w.展示数据_类);
    const Array 内容 = item ? item->数据.get("储存内容", Array{}).arr() : Array{};
    Var liquid;
    // Each cell gets the same liquid code; with several liquids inside, the last one found counts.
    for (const Var& c : 内容)
        if (!c.is_null() && Item->取物品词条(槽位视图::取属性(c), 词条代码::液体)) liquid = 槽位视图::记录(c).get("编号", {});
    auto* grid = 行区(w, "储存")->find_as<eng::HBox>("格");
    const Var 要求 = def.get("储存", Dict{}).get("要求", Dict{});
    for (size_t i = 0; i < 内容.size(); ++i) {
        auto* cell = grid->add<WPCC>();
        cell->道具类 = 内容[i];
        Var d = Dict{{"编号", static_cast<int64_t>(i)},
                     {"数组", 内容},
                     {"要求", 要求.is_dict() ? 要求.duplicate(true) : Var(Dict{})},
                     {"液体", liquid}};
        // Without 来源 a cell can neither open its content nor load an item, because both checks
        // need a source.
        if (w.拥有的物品) {
            d["来源"] = w.来源();
            d["位置"] = w.信息.get("位置", -1);
        }
        cell->数据 = d;
        cell->禁用 = !w.拥有的物品;
        cell->刷新();
        w.储存格_.push_back(cell);
    }
}

// ------------------------------------------------------------------ WPCC

WPCC::WPCC() : eng::Control("WPCC") {
    set_custom_minimum_size({52, 52});
    图片_ = add<ItemPos>("图片");
    图片_->空框 = true;
    图片_->set_anchors_preset(Preset::FullRect);
    查看_ = add<eng::Button>("查看");
    查看_->flat = true;
    查看_->set_anchors_preset(Preset::FullRect);
    查看_->pressed.connect([this] { 查看(); });
    装入_ = add<eng::Button>("装入", "+");
    装入_->set_anchors_preset(Preset::FullRect);
    装入_->pressed.connect([this] { start(装入()); });
}

bool WPCC::可查看() const {
    const std::string src = 数据.get("来源", "").str();
    // A container inside a container shows its contents but does not open them.
    return !道具类.is_null() && !src.empty() && src.rfind("储存_", 0) != 0;
}

// The source must match exactly, so cells of 收集 loot and of a container inside another container
// never offer loading.
bool WPCC::可装入() const {
    const std::string src = 数据.get("来源", "").str();
    return 道具类.is_null() && !禁用 && (src == "仓库" || src == "装备");
}

void WPCC::刷新() {
    // The button covers any filled cell, even one that may not be opened; 查看 checks that again on
    // the click.
    查看_->set_visible(!道具类.is_null());
    装入_->set_visible(可装入());
    if (道具类.is_null()) 图片_->置图像(0);
    else 图片_->置物品(槽位视图::取属性(道具类));
}

void WPCC::查看() {
    if (!可查看()) return;
    // 位置 is the container's slot and 编号 the cell within it: cell 2 of a container in bag slot 7
    // opens as 储存_仓库, 位置 7, 编号 2.
    Hub->弹出信息(Dict{{"来源", "储存_" + 数据.get("来源", "").str()},
                       {"位置", 数据.get("位置", -1)},
                       {"编号", 数据.get("编号", 0)},
                       {"数组", 数据.get("数组", Array{})}},
                  Dict{});
}

eng::Task<> WPCC::装入() {
    if (!可装入()) co_return;
    const std::string src = 数据.get("来源", "").str();
    const int 位置 = 数据.get("位置", -1).ii(-1);
    const Var 容器 = 容器所在(src).get(位置, {});
    if (物品对象(容器) == nullptr) co_return;
    Dict 请求{{"要求", 装入要求(数据, 槽位视图::取属性(容器))}};
    Var 提示 = "装入物品:";
    // The tree outlives this cell, which the reopening below frees.
    eng::SceneTree* tree = this->tree();
    auto r = co_await Hub->呼出物品选择窗口(false, 提示, 请求);
    if (!r || r->empty()) co_return;
    const ItemSlotRef pick = r->front();
    // The contents are read only after the picker returns, since the cell may have been filled
    // while it was open; the check below then gives up and the picked item stays where it was.
    Array 内容 = 槽位视图::记录(容器).get("储存内容", Array{}).arr();
    const int 编号 = 数据.get("编号", 0).ii();
    if (static_cast<size_t>(编号) >= 内容.size() || !内容[static_cast<size_t>(编号)].is_null()) co_return;
    // Nothing writes 内容 back into the record, so this relies on the array sharing its storage with
    // it.
    内容[static_cast<size_t>(编号)] = pick.物品;
    重开容器(tree, src, 位置);
    ItemSlotRef taken = pick;
    // The item leaves its old place only after it lies in the container, so each early return
    // above leaves both untouched.
    taken.取走();
    刷新全部(tree);
}

// ------------------------------------------------------------------ emptying

void WPXX::取出() {
    const std::string src = 来源();
    // Acts only on content of a container in the bag or the equipment; other windows are left
    // alone.
    if (src != "储存_仓库" && src != "储存_装备") return;
    物品位置 p = 所在位置();
    Var it = p.物品();
    if (it.is_null()) return;
    Hub->新增物品(it);
    p.置(Var());
    eng::SceneTree* t = tree();
    // Cutting the prefix turns 储存_仓库 into 仓库, and 位置 still names the container's slot, so the
    // container's window opens again without the item.
    重开容器(t, src.substr(std::string("储存_").size()), 信息.get("位置", -1).ii(-1));
    刷新全部(t);
    关闭窗口();
}

// Clears the slot without handing the item on, so a caller that wants to keep it must hold it
// beforehand. Returns false, with nothing changed, when the place is invalid or already empty.
// Unlike 取出 it refreshes no bag or hero page.
bool WPXX::移出物品() {
    物品位置 p = 所在位置();
    if (!p.有效 || p.物品().is_null()) return false;
    p.置(Var());
    const std::string src = 来源();
    if (src.rfind("储存_", 0) == 0) 重开容器(tree(), src.substr(std::string("储存_").size()), 信息.get("位置", -1).ii(-1));
    return true;
}
