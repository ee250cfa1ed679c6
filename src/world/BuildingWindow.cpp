/*
 * Shows one building at a time with the materials and tools it needs, and spends them when the
 * player holds the build button to the end. 翻页 does the main work: it reads the row for the wanted
 * level, turns names into item codes, searches the stores and puts the slots it picked into the
 * rows' 编号. 可建造 checks those picks to enable the button, and 建造 uses up exactly the same slots.
 * The input must be set before the window enters the tree, because the first page is built there.
 * Both ways of closing fill 建造数据 first.
 */
#include "world/BuildingWindow.h"

#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/Assets.h"
#include "engine/Button.h"
#include "world/Widgets.h"
#include "engine/Container.h"
#include "engine/HoldConfirm.h"
#include "engine/Label.h"
#include "engine/Panel.h"
#include "engine/ProgressBar.h"
#include "engine/TextureRect.h"
#include "heroes/Hero.h"
#include "items/ItemCatalogue.h"
#include "items/ItemCodes.h"
#include "items/ItemObject.h"
#include "items/ItemPicture.h"
#include "items/Pickers.h"
#include "main/HubMusic.h"
#include "main/Main.h"
#include "skills/SkillIds.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "state/Registry.h"
#include "world/LocationPage.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using 界面::标签;
using 界面::按钮;

namespace {
// The building's requirement lists one of the items 结构改良 saves on.
bool 省料(const Var& 要求) {
    // Accepts names as well as codes. 翻页 asks after 解析要求 has run, so there the codes are what
    // match.
    for (const Var& c : 要求.get("要求_编号_真", Array{}).arr()) {
        if (c.is_text() && (c.text_ref() == "木板" || c.text_ref() == "铁钉")) return true;
        if (c.is_number() && (c.ii() == 物品代码::木板 || c.ii() == 物品代码::铁钉)) return true;
    }
    return false;
}

bool 有耐久下限(const Var& 要求) {
    // Only the presence of a bound counts, not its value.
    for (const char* k : {"要求_耐久度_高于", "要求_耐久度比例_高于", "要求_耐久度上限_高于"})
        if (要求.has(k)) return true;
    return false;
}

// The camp table names items and abilities; the item query reads codes.
Var 解析要求(const Var& 要求) {
    // Works on a deep copy, so the requirement passed in keeps its names.
    Var out = 要求.duplicate(true);
    if (out.has("要求_编号_真")) {
        Array codes;
        for (const Var& c : out.get("要求_编号_真", Array{}).arr()) {
            const int code = c.is_text() ? Item->物品编号(c.text_ref()) : c.ii(-1);
            // A negative code is logged but still goes into the list, so the entry does not
            // silently lose a condition.
            if (code < 0) spdlog::error("building window: no item {}", c.str());
            codes.push_back(code);
        }
        out["要求_编号_真"] = codes;
    }
    if (out.has("要求_技能")) {
        Dict abilities;
        for (const auto& [k, lv] : out.get("要求_技能", Dict{}).dict()) {
            const int code = k.is_text() ? Item->能力编号(k.text_ref()) : k.ii(-1);
            if (code < 0) spdlog::error("building window: no ability {}", k.str());
            abilities[code] = lv;
        }
        out["要求_技能"] = abilities;
    }
    return out;
}

// A hidden type (0, 1, 3, 5, 6, 7, 8) is never offered as a new building.
bool 可见类型(int 编号) {
    switch (编号) {
        case 0: case 1: case 3: case 5: case 6: case 7: case 8: return false;
        default: return true;
    }
}
}  // namespace

// Decides by the source of the picked slot whether building costs the tool durability. Any source
// with 装备 in its name counts; a source that matches none of the three tests leaves the tool
// unworn.
bool 工具会磨损(const std::string& 来源) {
    return 来源 == "背包" || 来源 == "地面" || 来源.find("装备") != std::string::npos;
}

YDSS::YDSS() : 窗口("建筑窗口") {
    mouse_filter = MouseFilter::Stop;
    auto* bg = add<eng::Panel>("底");
    bg->set_rect({8, 34, 344, 520});  // fits the shortest phone (560)
    bg->color = {0.1f, 0.09f, 0.07f, 1};
    bg->border_color = {0.55f, 0.45f, 0.3f, 1};
    bg->border_width = 1;
    类型_ = 标签(bg, "类型", {10, 8, 160, 20}, 13, "新建");
    页码_ = 标签(bg, "页码", {250, 8, 80, 20}, 13);
    页码_->align = eng::Label::HAlign::Right;
    标题_ = 标签(bg, "名称", {10, 30, 324, 26}, 17);
    标题_->set_bold(true);
    图_ = bg->add<eng::TextureRect>("图像");
    图_->set_rect({10, 60, 96, 72});
    介绍_ = 标签(bg, "介绍", {114, 60, 220, 72}, 12);
    介绍_->set_autowrap(true);
    材料标题_ = 标签(bg, "材料标题", {10, 140, 200, 18}, 13, "所需材料:");
    材料区_ = bg->add<eng::VBox>("材料");
    材料区_->set_rect({10, 160, 324, 150});
    工具标题_ = 标签(bg, "工具标题", {10, 316, 200, 18}, 13, "所需工具:");
    工具区_ = bg->add<eng::VBox>("工具");
    工具区_->set_rect({10, 336, 324, 100});
    时间_ = 标签(bg, "时间", {10, 440, 200, 20}, 13);
    左_ = bg->add<eng::Button>("左", "<");
    左_->set_rect({10, 470, 40, 38});
    左_->pressed.connect([this] { 翻页操作(-1); });
    右_ = bg->add<eng::Button>("右", ">");
    右_->set_rect({294, 470, 40, 38});
    右_->pressed.connect([this] { 翻页操作(1); });
    建造_ = bg->add<eng::Button>("建造", "建造");
    建造_->set_rect({120, 470, 104, 38});
    auto* bar = 建造_->add<eng::ProgressBar>("长按条");
    bar->set_rect({4, 32, 96, 4});
    bar->mouse_filter = MouseFilter::Ignore;
    // Building hangs on the completed hold and not on the button's pressed signal, so a short tap
    // spends nothing.
    长按_ = 建造_->add<eng::HoldConfirm>("长按");
    长按_->set_bar(bar);
    长按_->confirmed.connect([this] { 建造(); });
    auto* close = bg->add<eng::Button>("关闭", "关闭");
    close->set_rect({260, 30, 74, 26});
    close->pressed.connect([this] { 关闭窗口(); });
    close->add_to_group(eng::kCloseControlGroup);
}

void YDSS::设置输入(const Var& in) {
    升级 = in.get("升级", false).truthy();
    当前页面 = in.get("当前页面", 0).ii();
    建造等级 = in.get("建造等级", 0).ii();
}

// Gives one flag per key in the table's own order, hidden types included, whereas 可建类型 drops the
// hidden ones and sorts the rest.
std::vector<bool> YDSS::计算可视建筑() const {
    std::vector<bool> out;
    for (const Var& k : CL->建筑数据.keys()) out.push_back(可见类型(k.ii()));
    return out;
}

std::vector<int> YDSS::可建类型() const {
    std::vector<int> out;
    for (const Var& k : CL->建筑数据.keys())
        if (可见类型(k.ii())) out.push_back(k.ii());
    std::sort(out.begin(), out.end());
    return out;
}

void YDSS::_enter_tree() {
    窗口::_enter_tree();
    长按_->step = 999.0 * Lord->当前确定速度();
    if (升级) {
        左_->hide();
        右_->hide();
        建造_->set_text("升级");
        // 建造等级 counts from 0: a value of 0 reads as 等级1 -> 等级2.
        类型_->set_text("等级" + std::to_string(建造等级 + 1) + " -> 等级" + std::to_string(建造等级 + 2));
    } else {
        类型_->set_text("新建");
    }
    // Fetched before the first 翻页, whose searches pass it on; every later page reuses it.
    工具间_ = Global->取可用工具();
    const auto offered = 可建类型();
    if (升级) 翻页(当前页面);
    else if (!offered.empty()) 翻页(offered.front());
}

// Builds a row and a flat button over it in one holder. 翻页 frees the holder as a whole, so the row
// pointer caught by the button's handler lives as long as the button. The press opens the choice
// only while the row is 可用.
NZZGJ* YDSS::新行(const Var& 条目, eng::VBox* 区, int 损耗, bool 工具) {
    auto* holder = 区->add<eng::Control>("行");
    holder->set_custom_minimum_size({324, 44});
    auto* row = holder->add<NZZGJ>();
    row->set_rect({0, 0, 324, 44});
    row->数据 = 条目;
    row->耐久度损耗 = 损耗;
    row->类型 = 工具;
    row->路径 = this;
    if (auto* pic = row->find_as<eng::Control>("图片")) pic->set_rect({0, 2, 40, 40});
    if (auto* n = row->find_as<eng::Control>("数量")) n->set_rect({4, 28, 40, 14});
    if (auto* t = row->find_as<eng::Label>("说明")) {
        t->set_rect({46, 2, 276, 40});
        t->set_font_size(11);
        t->set_autowrap(true);
    }
    auto* hit = holder->add<eng::Button>("选择");
    hit->set_rect({0, 0, 324, 44});
    hit->flat = true;
    hit->pressed.connect([this, row] {
        if (row->可用) start(row->选择物品());
    });
    return row;
}

void YDSS::翻页(int 页面) {
    当前页面 = 页面;
    const Var def = CL->取建筑(页面);
    标题_->set_text(def.get("名称", "").str());
    介绍_->set_text(def.get("介绍", "").str());
    图_->set_texture(eng::Assets->held(行动页面::图片路径(def.get("图像", 0).ii())));
    for (auto* 区 : {材料区_, 工具区_})
        for (auto& c : 区->children()) c->queue_free();
    // The old rows are only queued for deletion, so the pointer lists are emptied at once and
    // later checks see the new rows alone.
    材料_.clear();
    工具_.clear();
    材料标题_->hide();
    工具标题_->hide();
    材料区_->hide();
    工具区_->hide();

    auto leader = Global->英雄数组.get(0, {}).as<英雄_数据基类>();
    const int 改良 = leader ? leader->取数据().get("技能", Dict{}).get(static_cast<int>(skills::技能编号::结构改良), 0).ii() : 0;
    // A new building uses row 0 of 升级; a building with 建造等级 0 is raised with row 1. A missing row
    // becomes an empty Dict, which gives no entries and the default of 30 minutes.
    const int stage = 升级 ? 建造等级 + 1 : 0;
    当前行_ = def.get("升级", Array{}).get(stage, Dict{});
    if (!当前行_.is_dict()) 当前行_ = Dict{};
    // Shared by all the searches of this page: whatever one entry picks is barred from the next,
    // so one item cannot serve two entries. Materials choose before tools.
    Array avoid;
    auto search = [&](const Var& 要求) {
        return Global->取物品数量(Dict{{"要求", 要求}, {"回避数组", avoid}, {"装备", true}, {"工具间", 工具间_}, {"地面", true}});
    };
    for (Var& entry : 当前行_.get("材料", Array{}).arr()) {
        entry["要求"] = 解析要求(entry.get("要求", Dict{}));
        int64_t need = entry.get("数量", 1).i(1);
        if (改良 >= 1 && 省料(entry.get("要求", Dict{}))) {
            // Each level of 结构改良 takes off a fifth, and the result is cut down: at level 1 a need
            // of 4 gives 3.2 and becomes 3. The new number goes back into the entry because the
            // row and 可建造 read it there.
            need = static_cast<int64_t>(std::trunc(static_cast<double>(need) * (1 - 0.2 * 改良)));
            entry["数量"] = need;
        }
        const 物品数量结果 r = search(entry.get("要求", Dict{}));
        NZZGJ* row = 新行(entry, 材料区_, 1, false);
        if (!r.位置.empty()) {
            // Takes the first slots found, up to the need. With 5 needed and 3 found the row holds
            // 3, and 可建造 keeps the button disabled.
            std::vector<ItemSlotRef> picks(r.位置.begin(), r.位置.begin() + std::min<int64_t>(need, static_cast<int64_t>(r.位置.size())));
            for (const auto& p : picks)
                for (const auto& k : 选择键(p)) avoid.push_back(k);
            row->编号 = picks;
        }
        材料_.push_back(row);
    }
    for (Var& entry : 当前行_.get("工具", Array{}).arr()) {
        entry["要求"] = 解析要求(entry.get("要求", Dict{}));
        int wear = 1;
        if (entry.has("耐久度损耗")) {
            wear = entry.get("耐久度损耗", 1).ii(1);
            Var req = entry.get("要求", Dict{});
            // Without a bound of its own, the tool must outlast the wear: a wear of 5 asks for
            // durability above 4. An entry that names no wear gets no such bound, though its wear
            // counts as 1.
            if (!有耐久下限(req)) {
                req["要求_耐久度_高于"] = wear - 1;
                entry["要求"] = req;
            }
        }
        const 物品数量结果 r = search(entry.get("要求", Dict{}));
        NZZGJ* row = 新行(entry, 工具区_, wear, true);
        if (!r.位置.empty()) {
            row->编号 = std::vector<ItemSlotRef>{r.位置.front()};
            for (const auto& k : 选择键(r.位置.front())) avoid.push_back(k);
        }
        工具_.push_back(row);
    }
    材料标题_->set_visible(!材料_.empty());
    材料区_->set_visible(!材料_.empty());
    工具标题_->set_visible(!工具_.empty());
    工具区_->set_visible(!工具_.empty());
    时间_->set_text("花费时间:" + std::to_string(当前行_.get("花费时间", 30).i()));
    const auto offered = 可建类型();
    const auto at = std::find(offered.begin(), offered.end(), 页面);
    // The place in the sorted list, not the type number: with types 2, 4 and 9 on offer, type 4
    // shows 2/3. A type that is not on offer shows 1.
    页码_->set_text(std::to_string(at == offered.end() ? 1 : (at - offered.begin()) + 1) + "/" + std::to_string(offered.size()));
    for (NZZGJ* r : 材料_) r->刷新物品();
    for (NZZGJ* r : 工具_) r->刷新物品();
    制造条件检测();
}

void YDSS::翻页操作(int 方向) {
    const auto offered = 可建类型();
    if (offered.empty()) return;
    auto at = std::find(offered.begin(), offered.end(), 当前页面);
    long i = at == offered.end() ? 0 : at - offered.begin();
    const long n = static_cast<long>(offered.size());
    // The remainder of a negative number is negative in C++, hence the added n: from index 0 of 5
    // a step back gives -1, then 4, the last page.
    i = ((i + 方向) % n + n) % n;
    if (tree()) 音乐服务::播放音效(tree(), "bgm/anniu2.wav", 100);
    翻页(offered[static_cast<size_t>(i)]);
}

// A material row needs its full count of slots, a tool row just one. A row whose 编号 was never set
// fails either way.
bool YDSS::可建造() const {
    for (NZZGJ* r : 材料_)
        if (!r->编号 || static_cast<int64_t>(r->编号->size()) < r->数据.get("数量", 1).i(1)) return false;
    for (NZZGJ* r : 工具_)
        if (!r->编号 || r->编号->empty()) return false;
    return true;
}

void YDSS::制造条件检测() { 建造_->set_disabled(!可建造()); }

// Lists the slots held by all rows in the same key form that 翻页 uses for its avoid list.
std::vector<std::string> YDSS::取已选择物品数组() {
    std::vector<std::string> out;
    for (const auto* rows : {&工具_, &材料_})
        for (NZZGJ* r : *rows)
            if (r->编号)
                for (const auto& p : *r->编号)
                    for (const auto& k : 选择键(p)) out.push_back(k);
    return out;
}

void YDSS::关闭窗口() {
    建造数据 = Dict{{"确认", false}};
    if (Main) Main->主界面处理(false);
    关闭();
}

void YDSS::建造() {
    // A second confirmation does nothing, so the items cannot be spent twice. 可建造 also guarantees
    // that every row has its 编号, which the loops below dereference unchecked.
    if (已建造_ || !可建造()) return;
    已建造_ = true;
    for (NZZGJ* r : 材料_)
        for (ItemSlotRef& p : *r->编号) {
            // The slot is blanked and not erased; erasing would shift the array and make the
            // indices of the other picks point at the wrong items.
            if (p.编号 >= 0 && static_cast<size_t>(p.编号) < p.数组.size()) p.数组[static_cast<size_t>(p.编号)] = Var();
        }
    for (NZZGJ* r : 工具_)
        for (ItemSlotRef& p : *r->编号) {
            if (!工具会磨损(p.类型)) continue;
            auto item = 物品对象(p.物品);
            // Items without durability are used but not worn.
            if (!item || !item->取物品耐久度().get("耐久物品", false).truthy()) continue;
            item->置物品耐久度(-r->耐久度损耗);
            if (p.编号 < 0 || static_cast<size_t>(p.编号) >= p.数组.size()) continue;
            auto still = 物品对象(p.数组[static_cast<size_t>(p.编号)]);
            // The slot is read again after the wear, and a tool at 0 or below is removed from it.
            // If no durability is reported, the default of 1 keeps the tool.
            if (still && still->取物品耐久度().get("耐久度", 1).f() <= 0) p.数组[static_cast<size_t>(p.编号)] = Var();
        }
    if (Main) {
        Main->时间流逝(static_cast<int>(当前行_.get("花费时间", 30).i()));
        Main->新刷新仓库();
    }
    // The window does not add the building itself; it hands back the type number with the
    // confirmation, set before closing so that it is ready by then.
    建造数据 = Dict{{"确认", true}, {"编号", 当前页面}};
    if (tree()) 音乐服务::播放音效(tree(), "bgm/anniu14.wav", 100);
    关闭();
}

const std::string& YDSS::类型文字() const { return 类型_->text(); }
const std::string& YDSS::页码() const { return 页码_->text(); }
const std::string& YDSS::时间文字() const { return 时间_->text(); }
const std::string& YDSS::标题() const { return 标题_->text(); }
