// What --open shows of the item and hero screens, with the leader kitted out so the
// pages have something to show: "WPXX" a weapon's item window (input {编号, 滚动}); "NZZJM"
// the crafting window, in its recipe view with {配方: [item, recipe]}; "NYXJD" the hero
// window on page {页面} and equipment sub-page {子页}, scrolled by {滚动}; "SJJM" a level-up roll; "SJJN"
// the upgrade window of the first skill of the dagger tree; "ZJJM" a vehicle half
// assembled; "BFXX" a status popup ({编号, 时间, 层数}). Called by open_for_look (OpenForLook.cpp).
#include <algorithm>

#include "App.h"
#include "engine/SceneTree.h"
#include "engine/Scroll.h"
#include "heroes/Hero.h"
#include "items/CraftingWindow.h"
#include "party/HeroWindow.h"
#include "items/ItemCatalogue.h"
#include "party/SkillTree.h"
#include "items/StatusPopup.h"
#include "items/VehicleAssembly.h"
#include "main/Main.h"
#include "skills/SkillIds.h"
#include "state/Global.h"
#include "state/Lord.h"

namespace app {

namespace {

using eng::Array;
using eng::Dict;
using eng::Var;

Var 造(int code, Dict extra = {}) {
    extra.set("无随机能力", true);
    auto it = Item->创建物品(code, 72, extra);
    return it ? Var(it) : Var();
}

void 装备领袖() {
    auto h = Global->英雄数组.get(0, {}).as<英雄_数据基类>();
    if (!h) return;
    Array worn = h->装备列表();
    const int kit[] = {物品代码::轻型凯夫拉头盔, -1, 物品代码::轻型凯夫拉军靴, 物品代码::轻型凯夫拉盔甲, 物品代码::武士刀,
                       物品代码::斯巴达盾, 物品代码::美工刀, -1, -1, 物品代码::财运手环, 物品代码::轻型凯夫拉腿甲, -1};
    for (size_t i = 0; i < 12; ++i)
        if (kit[i] >= 0) worn[i] = 造(kit[i]);
    h->数据["生化插件"] = Array{造(物品代码::液压肌肉纤维), 造(物品代码::人造肝脏)};
    h->新增状态(1, 30);
    h->新增状态(6, 12);
    // Two crafting skills, so the skills page has rows and crafting shows their effect.
    h->技能升级(static_cast<int>(skills::技能编号::多));
    h->技能升级(static_cast<int>(skills::技能编号::省));
    h->技能升级(static_cast<int>(skills::技能编号::省));
    h->数据["待升级等级"] = 1;
    h->数据["经验"] = 2400;
    for (int code : {物品代码::面包, 物品代码::净水, 物品代码::绷带, 物品代码::木板, 物品代码::树枝, 物品代码::树枝, 物品代码::铁片,
                     物品代码::AK74, 物品代码::皮袋})
        Main->新增物品(造(code));
}

eng::Task<> 英雄界面(主界面* hub, Var in) {
    co_await hub->tree()->next_frame();
    hub->创建英雄界面(true, true, Dict{{"页面", 0}});
    co_await hub->tree()->next_frame();
    auto* w = hub->浮动节点->find_as<NYXJD>("NYXJD");
    if (!w) co_return;
    w->切换页面(in.get("页面", 1).ii(1));
    if (in.has("子页")) w->切换背包页面(true, in.get("子页", 1).ii(1));
    if (in.has("滚动")) {
        co_await hub->tree()->next_frame();
        const std::string page = "窗体/列/英雄操作/界面" + std::to_string(in.get("页面", 1).ii(1)) + "/滚动";
        if (auto* s = w->find_as<eng::Scroll>(page)) s->set_scroll_v(static_cast<float>(in.get("滚动", 0).f()));
    }
    if (in.get("升级窗口", false).truthy()) {
        w->切换页面(5);
        w->选择技能种类(0);
        if (!w->技能树().empty() && !w->技能树()[0].empty()) w->技能树()[0][0]->press();
    }
}

}  // namespace

bool 物品演示(主界面* hub, const std::string& name, const Var& in) {
    if (name != "WPXX" && name != "NZZJM" && name != "NYXJD" && name != "SJJM" && name != "SJJN" && name != "ZJJM" &&
        name != "BFXX")
        return false;
    装备领袖();
    if (name == "BFXX") {
        // {编号, 时间, 层数}: a status as a hero carries it.
        const Var rec = 状态记录(in.get("编号", 6).ii(6), in.get("时间", 12), in.get("层数", {}));
        if (!rec.is_null()) hub->提示信息(rec);
    } else if (name == "WPXX") {
        Var gun = 造(in.get("编号", 物品代码::AK74).ii(物品代码::AK74));
        Lord->背包[0] = gun;
        hub->弹出信息(Dict{{"来源", "仓库"}, {"位置", 0}, {"数组", Lord->背包}});
        // {滚动: y} scrolls the sections, to show those below the first screen.
        if (in.has("滚动"))
            hub->运行([](主界面* h, float y) -> eng::Task<> {
                co_await h->tree()->next_frame();
                co_await h->tree()->next_frame();
                if (auto* s = h->浮动节点->find_as<eng::Scroll>("WPXX/窗体/列/滚动")) s->set_scroll_v(y);
            }(hub, static_cast<float>(in.get("滚动", 0).f())));
    } else if (name == "NZZJM") {
        auto w = std::make_unique<NZZJM>();
        NZZJM* raw = w.get();
        hub->加入窗口(std::move(w), "", true);
        const Var r = in.get("配方", {});
        if (r.is_array()) raw->刷新物品数据(r.get(0, 0).ii(), r.get(1, 0).ii());
    } else if (name == "NYXJD" || name == "SJJN") {
        Var opts = in;
        if (name == "SJJN") opts = Dict{{"升级窗口", true}};
        hub->运行(英雄界面(hub, opts));
    } else if (name == "SJJM") {
        hub->运行([](主界面* h) -> eng::Task<> {
            co_await h->tree()->next_frame();
            h->创建英雄界面(false, false, Dict{});
            co_await h->tree()->next_frame();
            if (auto* w = h->浮动节点->find_as<NYXJD>("NYXJD")) w->start(w->英雄升级(false));
        }(hub));
    } else if (name == "ZJJM") {
        for (int code : {物品代码::越野车底盘, 物品代码::柴油引擎, 物品代码::铁片, 物品代码::铁片, 物品代码::木板,
                         物品代码::车载货架})
            Main->新增物品(造(code));
        auto w = std::make_unique<ZJJM>();
        ZJJM* raw = w.get();
        hub->加入窗口(std::move(w), "", true);
        std::vector<size_t> taken;
        auto slot = [&](int code) -> std::optional<ItemSlotRef> {
            for (size_t i = 0; i < Lord->背包.size(); ++i)
                if (auto it = 物品对象(Lord->背包[i]);
                    it && it->编号() == code && std::find(taken.begin(), taken.end(), i) == taken.end()) {
                    taken.push_back(i);
                    return ItemSlotRef{"背包", static_cast<int>(i), Lord->背包[i], Lord->背包, std::nullopt};
                }
            return std::nullopt;
        };
        raw->置底盘(slot(物品代码::越野车底盘));
        if (raw->组件组.size() == 3) {
            raw->组件组[0].槽[0]->置选择(slot(物品代码::柴油引擎));
            raw->组件组[1].槽[0]->置选择(slot(物品代码::铁片));
            raw->组件组[1].槽[1]->置选择(slot(物品代码::铁片));
            raw->组件组[1].槽[2]->置选择(slot(物品代码::木板));
            raw->组件组[2].槽[0]->置选择(slot(物品代码::车载货架));
            raw->向上刷新();
        }
    }
    return true;
}

}  // namespace app
