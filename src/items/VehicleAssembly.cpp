/*
 * Runs the assembly window from two kinds of pick, the chassis and the components, each awaited
 * from the hub's item picker. A chassis pick rebuilds the component groups from its 底盘数据; a
 * component pick is stored in its slot. Both end in 向上刷新, which derives the counts, the attribute
 * sums and the state of the build button from the picks alone. Picks only refer to bag items until
 * 组装 checks them again, takes them out and appends the record to Global->载具. 存档地面物品 later reads
 * those records for the save.
 */
#include "items/VehicleAssembly.h"

#include <algorithm>

#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Scroll.h"
#include "items/ItemCatalogue.h"
#include "items/ItemFrame.h"
#include "items/ItemPicture.h"
#include "items/Pickers.h"
#include "items/SlotView.h"
#include "items/WorkPicks.h"
#include "state/Global.h"
#include "state/HubInterface.h"
#include "state/UiSounds.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {
// The attributes the panel has a line for.
const int kLines[] = {属性代码::大地图移动速度, 属性代码::物品携带量, 属性代码::累赘度, 属性代码::护甲上限, 属性代码::生命上限};

// The position [3, 5] becomes "3_5"; a missing coordinate counts as 0. 存档地面物品 splits this form
// again at the underscore.
std::string 键(const Var& pos) { return std::to_string(pos.get(0, 0).i()) + "_" + std::to_string(pos.get(1, 0).i()); }
}  // namespace

namespace 载具规则 {

// Because the clamp follows each addition, order matters: 80, +50, −30 gives 100 and then 70,
// while 80, −30, +50 gives 100. Values that are not numbers are skipped. An attribute adding 0
// still gets an entry, and so a visible line in the panel.
void 累加(std::map<int, double>& sum, const Var& attrs) {
    for (const auto& [k, v] : attrs.dict()) {
        if (!v.is_number()) continue;
        double& t = sum[物品窗口::键码(k)];
        t = std::clamp(t + v.f(), -100.0, 100.0);
    }
}

Dict 存档地面物品() {
    Dict out = Global->地面堆存档();
    auto 放 = [&](const std::string& k, const Var& item) {
        // 组装 stores an unfilled component slot as null; such slots put nothing on the pile.
        if (item.is_null()) return;
        Var pile = out.get(k, {});
        if (pile.is_null()) {
            pile = Dict{{"时间", 0}, {"物品", Array{}}};
            out.set(k, pile);
        }
        // Array copies share their storage, so the push below reaches the pile already held in
        // out.
        Array items = pile.get("物品", Array{}).arr();
        items.push_back(item);
    };
    for (const auto& [k, list] : Global->载具) {
        const std::string cell = k.str();
        const auto sep = cell.find('_');
        if (sep == std::string::npos) continue;
        // The vehicle key "3_5" is cut into the numbers 3 and 5, from which 地面键 builds the pile's
        // key. Both halves must be numeric, as 键 writes them, or stoll throws.
        const std::string pile = 地面键(Var(std::stoll(cell.substr(0, sep))), Var(std::stoll(cell.substr(sep + 1))));
        for (const Var& v : list.arr()) {
            放(pile, v.get("底盘", {}));
            for (const auto& [g, slots] : v.get("组件", Dict{}).dict())
                for (const Var& it : slots.arr()) 放(pile, it);
        }
    }
    return out;
}

}  // namespace 载具规则

// ------------------------------------------------------------------ a component slot

ZJJM_槽::ZJJM_槽(ZJJM* w, int 组_, int 编号_) : eng::HBox("槽"), 组(组_), 编号(编号_), 窗口_(w) {
    auto* b = add<eng::Button>("选择");
    b->set_custom_minimum_size({48, 48});
    图片_ = b->add<ItemPos>("图片");
    图片_->set_anchors_preset(Preset::FullRect);
    b->pressed.connect([this] { start(选择组件()); });
    文字_ = 物品窗口::文字(this, "文字", "请选择安装的组件。", 12);
    文字_->size_flags_h = ExpandFill;
    图片_->置图像(0);
}

eng::Task<> ZJJM_槽::选择组件() {
    const auto& g = 窗口_->组件组.at(static_cast<size_t>(组));
    // The avoid list spans all groups and the chassis, and includes this slot's own present pick.
    Dict req{{"要求", g.要求}, {"回避数组", 窗口_->取回避数组()}};
    Var prompt = "选择使用的组件:";
    auto r = co_await Hub->呼出物品选择窗口(false, prompt, req);
    // A cancelled or empty answer clears the slot, even when it held a pick before.
    置选择(r && !r->empty() ? std::optional<ItemSlotRef>(r->front()) : std::nullopt);
    窗口_->向上刷新();
}

// Changes this slot alone; the caller must run 向上刷新 afterwards, or the counts, sums and build
// button keep their old state.
void ZJJM_槽::置选择(std::optional<ItemSlotRef> r) {
    选择 = std::move(r);
    if (!选择) {
        图片_->置图像(0);
        文字_->set_text("请选择安装的组件。");
        return;
    }
    const Var v = 槽位视图::取属性(选择->物品);
    图片_->置物品(v);
    文字_->set_text(v.get("名称", "").str() + (v.get("介绍", "").str().empty() ? "" : "\n" + v.get("介绍", "").str()));
}

std::string ZJJM_槽::文字() const { return 文字_->text(); }

// ------------------------------------------------------------------ the window

ZJJM::ZJJM() : 窗口("ZJJM") {
    auto* col = 物品窗口::铺开(this, 24, 12);
    物品窗口::文字(col, "标题", "组装载具", 16, false)->set_bold(true);
    auto* head = col->add<eng::HBox>("底盘");
    auto* pick = head->add<eng::Button>("选择底盘");
    pick->set_custom_minimum_size({56, 56});
    底盘图片_ = pick->add<ItemPos>("图片");
    底盘图片_->set_anchors_preset(Preset::FullRect);
    pick->pressed.connect([this] { start(选择底盘()); });
    底盘文字_ = 物品窗口::文字(head, "文字", "请选择安装的底盘。", 13);
    底盘文字_->size_flags_h = ExpandFill;
    auto* scroll = col->add<eng::Scroll>("滚动");
    scroll->size_flags_v = ExpandFill;
    组区_ = scroll->add<eng::VBox>("组");
    属性区_ = col->add<物品框>("属性")->add<eng::VBox>("列");
    物品窗口::文字(属性区_, "标题", "载具属性", 13, false)->color = eng::Color(0.95f, 0.78f, 0.4f, 1);
    for (int code : kLines) {
        // The line is named by its attribute code, which is how 向上刷新 and 属性行 find it again.
        auto* line = 属性区_->add<eng::HBox>(std::to_string(code));
        物品窗口::文字(line, "名称", Item->属性.get(code, {}).get("名称", "").str(), 13, false)->size_flags_h = ExpandFill;
        物品窗口::文字(line, "数值", "0", 13, false);
        line->hide();
    }
    // 属性区_ is the column inside the frame, so its parent is hidden to make the whole frame vanish
    // while no line is shown.
    static_cast<eng::Control*>(属性区_->parent())->hide();
    auto* row = col->add<eng::HBox>("按钮");
    组装_ = 物品窗口::按钮(row, "组装", "组装", [this] { 组装(); });
    组装_->size_flags_h = ExpandFill;
    组装_->set_disabled(true);
    物品窗口::按钮(row, "关闭", "关闭", [this] { 关闭窗口(); })->add_to_group(eng::kCloseControlGroup);
    底盘图片_->置图像(0);
}

void ZJJM::_enter_tree() {
    窗口::_enter_tree();
    // The hub call and the opening sound below belong to the first entry only.
    if (已搭建_) return;
    已搭建_ = true;
    Hub->主界面处理(true);
    Hub->播放音效(界面音效::打开);
}

void ZJJM::_exit_tree() {
    Hub->主界面处理(false);
    窗口::_exit_tree();
}

void ZJJM::关闭窗口() {
    if (!已关闭()) 关闭();
}

eng::Task<> ZJJM::选择底盘() {
    Dict words;
    // The value true asks for the word to be present; false would ask for its absence.
    words[Var(词条代码::底盘)] = true;
    Dict req{{"要求", Dict{{"要求_词条", words}}}, {"多选数量", 1}};
    Var prompt = "选择使用的【底盘】:";
    auto r = co_await Hub->呼出物品选择窗口(false, prompt, req);
    // A cancelled choice arrives as nullopt, which drops the present chassis and every component
    // pick with it.
    置底盘(r && !r->empty() ? std::optional<ItemSlotRef>(r->front()) : std::nullopt);
}

// Discards all component picks, since the slots belong to the old chassis; the items themselves
// stay in the bag. The slot nodes are freed and 组件组 is cleared together because the groups hold
// raw pointers to them. nullopt leaves the window empty, with building disabled.
void ZJJM::置底盘(std::optional<ItemSlotRef> r) {
    while (组区_->child_count() > 0) 组区_->child(组区_->child_count() - 1)->free();
    组件组.clear();
    底盘 = std::move(r);
    if (!底盘) {
        底盘图片_->置图像(0);
        底盘文字_->set_text("请选择安装的底盘。");
        向上刷新();
        return;
    }
    const Var v = 槽位视图::取属性(底盘->物品);
    底盘图片_->置物品(v);
    底盘文字_->set_text(v.get("介绍", "").str());
    const Var groups = v.get("底盘数据", Dict{});
    for (int i = 0;; ++i) {
        // Group keys may be integers or their text. Reading stops at the first missing index, so
        // keys 0, 1 and 3 give two groups.
        Var g = groups.has(Var(i)) ? groups.get(Var(i)) : groups.get(std::to_string(i), {});
        if (g.is_null()) break;
        组 group;
        group.名称 = g.get("名称", "").str();
        group.要求 = g.get("要求", Dict{});
        group.数量要求 = g.get("数量要求", 0).ii();
        auto* box = 组区_->add<物品框>("组" + std::to_string(i))->add<eng::VBox>("列");
        auto* head = box->add<eng::HBox>("头");
        物品窗口::文字(head, "名称", group.名称, 13, false)->size_flags_h = ExpandFill;
        // 数量 is how many slots are made, 数量要求 how many must be filled. With 4 and 2 the count
        // starts at 0/4 and the group is satisfied at 2/4; a requirement of 0 makes it optional.
        const int n = g.get("数量", 0).ii();
        group.计数 = 物品窗口::文字(head, "计数", "0/" + std::to_string(n), 13, false);
        // i is the index this group gets in 组件组 by the push_back below; 选择组件 uses it to look up
        // the requirement.
        for (int s = 0; s < n; ++s) group.槽.push_back(box->add<ZJJM_槽>(this, i, s));
        组件组.push_back(std::move(group));
    }
    向上刷新();
}

// A pick is named by its bag slot, so index 7 gives "背包7".
Array ZJJM::取回避数组() const {
    Array out;
    // The chosen chassis cannot serve as one of its own components.
    if (底盘) out.push_back("背包" + std::to_string(底盘->编号));
    for (const auto& g : 组件组)
        for (const ZJJM_槽* s : g.槽)
            if (s->选择) out.push_back("背包" + std::to_string(s->选择->编号));
    return out;
}

void ZJJM::向上刷新() {
    // The sums are rebuilt from nothing, because the clamp in 累加 loses what it cuts off and a
    // removed component could not simply be subtracted.
    属性总和.clear();
    bool ok = 底盘.has_value();
    for (auto& g : 组件组) {
        int filled = 0;
        for (const ZJJM_槽* s : g.槽)
            if (s->选择) {
                载具规则::累加(属性总和, 槽位视图::取属性(s->选择->物品).get("属性", Dict{}));
                ++filled;
            }
        g.计数->set_text(std::to_string(filled) + "/" + std::to_string(g.槽.size()));
        // One group short of its 数量要求 is enough to block building, whatever the others hold.
        if (filled < g.数量要求) ok = false;
    }
    组装_->set_disabled(!ok);
    bool any = false;
    for (int code : kLines) {
        auto* line = 属性区_->find_as<eng::Control>(std::to_string(code));
        auto it = 属性总和.find(code);
        // Presence in the map decides, not the value: a sum of 0 is shown. Codes outside kLines
        // are summed but have no line.
        line->set_visible(it != 属性总和.end());
        if (it != 属性总和.end()) {
            line->find_as<eng::Label>("数值")->set_text(物品窗口::数(it->second));
            any = true;
        }
    }
    static_cast<eng::Control*>(属性区_->parent())->set_visible(any);
}

bool ZJJM::可组装() const { return !组装_->disabled(); }

void ZJJM::组装() {
    // The freshness check below covers every pick before the first is taken, so a stale one cannot
    // leave a half-built vehicle with items already gone from the bag.
    if (!可组装() || !底盘) return;
    // Every pick must still hold its item; a stale one clears the window instead.
    bool fresh = 工作选取::仍在(*底盘);
    for (const auto& g : 组件组)
        for (const ZJJM_槽* s : g.槽)
            if (s->选择) fresh = fresh && 工作选取::仍在(*s->选择);
    if (!fresh) {
        Hub->新增提示("有物品已经不在原处了，请重新选择。");
        置底盘(std::nullopt);
        return;
    }
    const std::string key = 键(Global->主数据.get("位置", Array{}));
    Var list = Global->载具.get(key, {});
    if (!list.is_array()) {
        // The new list is stored right away and shares its storage with the local handle, so the
        // push at the end reaches Global->载具.
        list = Array{};
        Global->载具.set(key, list);
    }
    Dict parts;
    for (size_t i = 0; i < 组件组.size(); ++i) {
        Array slots;
        for (const ZJJM_槽* s : 组件组[i].槽) {
            Var item;
            if (s->选择) {
                item = s->选择->物品;
                // A bag list keeps an empty slot where an item was, so taking one pick does not
                // shift the others.
                工作选取::取走(*s->选择);
            }
            // Unfilled slots are pushed as null, so each component keeps its slot index: picks in
            // slots 0 and 2 of three give item, null, item.
            slots.push_back(item);
        }
        parts.set(std::to_string(i), slots);
    }
    const Var chassis = 底盘->物品;
    工作选取::取走(*底盘);
    list.arr().push_back(Dict{{"底盘", chassis}, {"组件", parts}, {"使用", true}});
    Hub->新刷新仓库();
    // The picks now refer to items that have left the bag, so they must be dropped together with
    // the chassis.
    置底盘(std::nullopt);
}

std::string ZJJM::底盘文字() const { return 底盘文字_->text(); }

// Reads the labels back, so the text is as the last 向上刷新 left it.
std::vector<std::string> ZJJM::属性行() const {
    std::vector<std::string> out;
    for (int code : kLines) {
        auto* line = 属性区_->find_as<eng::Control>(std::to_string(code));
        if (line->is_visible())
            out.push_back(line->find_as<eng::Label>("名称")->text() + ": " + line->find_as<eng::Label>("数值")->text());
    }
    return out;
}
