/*
 * Turns an item dropped on a zone into eating it, discarding it or using it on the current hero.
 * The payload names a source and a position, and each zone resolves these to a slot before acting.
 * The eat and trash zones then refresh the hero screens through their group, even when nothing was
 * done, while the use zone hands a request to Hub. A zone with 可点按 set also works as a button.
 */
#include "items/DropZones.h"

#include "engine/SceneTree.h"
#include "heroes/Hero.h"
#include "items/Eating.h"
#include "items/InventoryCell.h"
#include "items/ItemCatalogue.h"
#include "items/ShownHero.h"
#include "state/Global.h"
#include "state/HubInterface.h"
#include "state/Lord.h"
#include "state/UiSounds.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {

// The screens are reached by group and method name, so renaming either one there silently ends the
// refresh.
void 刷新英雄界面(eng::SceneTree* tree) {
    if (!tree) return;
    tree->call_group("英雄界面", "刷新页面");
    tree->call_group("英雄界面", "新刷新仓库");
}

// The slot a payload names: its array, or the source's array when it carries none.
物品位置 载荷位置(const Var& P, eng::SceneTree* tree) {
    物品位置 p;
    p.数组 = P.get("数组", {}).is_array() ? P.get("数组", {}).arr()
                                         : 来源数组(P.get("来源", "").s(), {}, false, tree);
    // For 仓库 the backpack itself replaces any array the payload carried.
    if (P.get("来源", "").s() == "仓库") p.数组 = Lord->背包;
    p.位置 = P.get("位置", -1).ii(-1);
    // A missing position reads as -1 and fails here, as does position 20 in an array of 20.
    p.有效 = p.位置 >= 0 && static_cast<size_t>(p.位置) < p.数组.size();
    return p;
}

}  // namespace

void 放置区::gui_input(eng::InputEvent& ev) {
    using K = eng::InputEvent::Kind;
    // Other buttons, and zones that are not clickable, leave the event unhandled.
    if (!可点按 || ev.button != 1) return;
    if (ev.kind == K::PointerDown) {
        按住_ = true;
        ev.handled = true;
    } else if (ev.kind == K::PointerUp && 按住_) {
        按住_ = false;
        ev.handled = true;
        // A click needs the release inside the zone; releasing outside only ends the press, though
        // the event still counts as handled.
        if (has_point(ev.pos)) 点按.emit();
    }
}

// ------------------------------------------------------------------ eat zone

Food_Using::Food_Using(std::string name) : 放置区(std::move(name)) {}

void Food_Using::_enter_tree() {
    eng::Control::_enter_tree();
    add_to_group("食物使用节点");
    // Binding by name lets callers that know only the group reach the zone; the null result just
    // fills the required return value.
    bind_method("放下物品", [this](const Array& a) { 放下物品(a.get(0, {})); return Var(); });
}

void Food_Using::放下物品(const Var& P) {
    auto hero = 当前英雄().as<英雄_数据基类>();
    物品位置 p = 食用来源位置(P);
    // Without a current hero or a valid slot nothing is eaten, but the refresh below still runs.
    if (hero && p.有效) 食用::吃(*hero, p, tree());
    刷新英雄界面(tree());
}

// ------------------------------------------------------------------ trash zone

LJ::LJ(std::string name) : 放置区(std::move(name)) {}

void LJ::_enter_tree() {
    eng::Control::_enter_tree();
    add_to_group("垃圾节点");
    bind_method("隐显", [this](const Array& a) { 隐显(a.get(0, false).b()); return Var(); });
}

void LJ::放下物品(const Var& P) {
    物品位置 p = 载荷位置(P, tree());
    Var 物 = p.物品();
    auto it = 物品对象(物);
    if (it) {
        Var v = it->取属性({});
        // The discard button refuses these too: a quest item cannot be thrown away,
        // and a trader's good is not the player's to throw.
        if (Item->取物品词条(v, 词条代码::不可丢弃)) {
            Hub->新增提示("【" + v.get("名称", "Null").s("Null") + "】无法丢弃。");
            Hub->播放音效(界面音效::拒绝);
        } else if (it->数据.get("商品", false).truthy()) {
            Hub->新增提示("不能丢弃未交割的商品。");
            Hub->播放音效(界面音效::拒绝);
        } else {
            Var 堆 = Global->取地面堆(Global->主数据.get("位置", {}), true);
            // A pile without an item list gets a new array, which is why the list is stored back
            // into the pile below.
            Array 物品 = 堆.get("物品", {}).is_array() ? 堆.get("物品", {}).arr() : Array{};
            物品.push_back(物);
            堆["物品"] = 物品;
            // The slot is emptied only after the item is on the pile; the refusals above never get
            // here, so the item stays where it was.
            p.置({});
            Hub->播放音效(界面音效::放下);
        }
    }
    刷新英雄界面(tree());
}

// ------------------------------------------------------------------ use on hero

SYL::SYL(std::string name) : 放置区(std::move(name)) {}

void SYL::放下物品(const Var& P) {
    Hub->播放音效(界面音效::拒绝);
    // Only backpack items can be used on a hero; drops from elsewhere end here without a message.
    if (P.get("来源", "").s() != "仓库") return;
    const int 位 = P.get("位置", -1).ii(-1);
    auto it = 物品对象(Lord->背包.get(位, {}));
    if (!it) return;
    Var v = it->取属性({});
    // This is tested before usability, so an unidentified item gets this message even if it could
    // be used on a hero.
    if (Item->取物品词条(v, 词条代码::未鉴定)) {
        Hub->新增提示("无法使用此道具，因为其尚未鉴定完成。");
    } else if (Item->取物品词条(v, 词条代码::可向英雄使用)) {
        auto hero = 当前英雄().as<英雄_数据基类>();
        std::string N = hero ? hero->取数据().get("名称", "").s() : "";
        Hub->新增提示("向" + N + "使用了【" + v.get("名称", "Null").s("Null") + "】。");
        Var use = v.duplicate(false);  // the view is shared; the request is this drop's own
        // Source and position tell the receiver which backpack slot the item is in; nothing is
        // removed from the slot here.
        use["来源"] = "仓库";
        use["位置"] = 位;
        Hub->向英雄使用物品(当前英雄编号(), use);
    } else {
        Hub->新增提示("无法使用此道具，因为其缺乏词条:【可向英雄使用】");
    }
}
