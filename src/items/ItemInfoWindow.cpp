// The item information window: the request, finding the item and whether the
// player owns it, the build, the short facts and the window's life.
#include "items/ItemInfoWindow.h"

#include <cmath>

#include "engine/Button.h"
#include "engine/HoldConfirm.h"
#include "engine/Label.h"
#include "engine/ProgressBar.h"
#include "engine/RichText.h"
#include "engine/SceneTree.h"
#include "engine/Scroll.h"
#include "engine/TabContainer.h"
#include "heroes/Hero.h"
#include "items/ItemCatalogue.h"
#include "items/ItemFrame.h"
#include "items/SlotView.h"
#include "items/ItemInfoParts.h"
#include "items/ItemPicture.h"
#include "items/ShownHero.h"
#include "items/StatusPopup.h"
#include "items/TradeWindowInterface.h"
#include "skills/BattleSkillTables.h"
#include "state/HubInterface.h"
#include "state/Lord.h"
#include "state/UiSounds.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using 物品窗口::数;

namespace {

// Each entry is both the node name of a row and its label text, and the order here is the order on
// screen. 置事实 uses the row it looks up without a null check, so a new fact needs its name in this
// list first.
const char* const kFacts[] = {"名称", "质量", "价值", "类型", "交易价值", "买入价格", "利润",
                              "新鲜度", "完成度", "耐久度", "弹药", "装填消耗"};

// The hero the hero window shows, with its equipment list.
std::shared_ptr<英雄_数据基类> 展示英雄() { return 当前英雄().as<英雄_数据基类>(); }

// Gives a whole percentage without the sign, rounding halves away from zero: 1 of 8 is 12.5 and
// becomes "13". A zero denominator yields "100", so callers that want another text for that case
// must test for it first.
std::string 百分(double 分子, double 分母) {
    if (分母 == 0) return "100";
    return std::to_string(static_cast<int64_t>(std::llround(分子 / 分母 * 100)));
}

}  // namespace

// Each band excludes its upper bound: 20.5 is still 废弃, while 21 is already 劣质.
std::string 品质文字(double q) {
    const char* band = q < 21 ? "(废弃)" : q < 41 ? "(劣质)" : q < 61 ? "(普通)" : q < 81 ? "(优秀)" : "(完美)";
    return 数(q) + band;
}

// Counts a year as 8760 hours and a month as 720. The comparisons are strict, so exactly 720 hours
// reads as 30 days, not one month. Units that do not apply are left out, but the hours are
// appended even when nothing remains: 9000 hours gives 1 year, then 240 left over gives 10 days
// and 0 hours.
std::string 保质期文字(double h) {
    std::string out;
    if (h > 8760) {
        out += std::to_string(static_cast<int64_t>(h / 8760)) + "年";
        h = std::fmod(h, 8760);
    }
    if (h > 720) {
        out += std::to_string(static_cast<int64_t>(h / 720)) + "月";
        h = std::fmod(h, 720);
    }
    if (h > 24) {
        out += std::to_string(static_cast<int64_t>(h / 24)) + "日";
        h = std::fmod(h, 24);
    }
    return out + 数(h) + "小时";
}

// ------------------------------------------------------------------ window

WPXX::WPXX() : 窗口("WPXX") {
    auto* col = 物品窗口::铺开(this, 28, 12, [this] { 关闭窗口(); });
    auto* scroll = col->add<eng::Scroll>("滚动");
    // The scroll takes the spare height, which keeps the action grid and the close button, added
    // to the column after it, outside the scrolled content.
    scroll->size_flags_v = ExpandFill;
    内容_ = scroll->add<eng::VBox>("内容");
    内容_->separation = 6;
    auto* head = 内容_->add<eng::HBox>("头");
    图片_ = head->add<ItemPos>("图片");
    事实_ = head->add<eng::VBox>("事实");
    事实_->size_flags_h = ExpandFill;
    事实_->separation = 2;
    // Rows and bars start hidden; 填写事实 later shows those the item has data for.
    for (const char* f : kFacts) {
        auto* row = 事实_->add<eng::VBox>(f);
        auto* line = row->add<eng::HBox>("行");
        auto* name = 物品窗口::文字(line, "名", std::string(f) + ":", 13, false);
        name->color = eng::Color(0.75f, 0.75f, 0.8f, 1);
        auto* value = 物品窗口::文字(line, "值", "", 13, false);
        value->size_flags_h = ExpandFill;
        auto* bar = row->add<eng::ProgressBar>("条");
        bar->set_custom_minimum_size({0, 6});
        bar->hide();
        row->hide();
    }
    // The freshness line switches between its two forms when tapped.
    auto* fresh = 事实_->find_as<eng::HBox>("新鲜度/行");
    auto* tap = fresh->add<eng::Button>("保质期转换", "⇄");
    tap->flat = true;
    tap->set_font_size(12);
    tap->pressed.connect([this] { 保质期转换(); });
    // This is the same label 置事实 writes for 新鲜度, so the toggle can rewrite the text without
    // refilling the other facts.
    新鲜度_ = fresh->find_as<eng::Label>("值");
    介绍_ = 内容_->add<eng::RichText>("介绍");
    介绍_->font_size = 13;
    介绍_->link_clicked.connect([](const Var& l) { 打开链接(l); });
    介绍_->hide();
    物品信息搭建::建区块(*this, 内容_);

    auto* actions = col->add<eng::Grid>("动作");
    actions->set_columns(4);
    动作行_ = actions;
    struct 钮 {
        const char* 名;
        const char* 字;
        bool 按住;
    };
    // The third value marks actions that must be held: they get a progress bar and a HoldConfirm
    // child, and the rest act on a plain press. The names become node names that the path lookups
    // below and in 设置按钮 depend on.
    for (const 钮& b : {钮{"使用", "使用", true}, 钮{"食用", "食用", false}, 钮{"丢弃", "丢弃", true},
                        钮{"拆解", "拆解", true}, 钮{"重命名", "重命名", false}, 钮{"装填", "装填", false},
                        钮{"继续制作", "继续制作", false}, 钮{"取出", "取出", false}}) {
        auto* btn = 物品窗口::按钮(actions, b.名, b.字, {});
        btn->size_flags_h = ExpandFill;
        btn->hide();
        if (b.按住) {
            auto* bar = btn->add<eng::ProgressBar>("进度");
            bar->set_anchors_preset(Preset::BottomWide);
            bar->set_custom_minimum_size({0, 4});
            // Lets presses on the strip along the bottom edge reach the button instead of stopping
            // at the bar.
            bar->mouse_filter = MouseFilter::Ignore;
            auto* hold = btn->add<eng::HoldConfirm>("按住");
            hold->tick_interval = 0.1;
            // Sliding off the button cancels a hold on 使用 and 丢弃, but not on 拆解.
            hold->cancel_on_leave = std::string(b.名) != "拆解";
            hold->set_bar(bar);
        }
    }
    auto 按住 = [this](const char* 名) { return find_as<eng::HoldConfirm>(std::string("窗体/列/动作/") + 名 + "/按住"); };
    按住("使用")->confirmed.connect([this] { 使用(); });
    按住("丢弃")->confirmed.connect([this] { 丢弃(); });
    按住("拆解")->confirmed.connect([this] { 拆解(); });
    auto 按 = [this](const char* 名) { return find_as<eng::Button>(std::string("窗体/列/动作/") + 名); };
    按("食用")->pressed.connect([this] { 食用(); });
    按("重命名")->pressed.connect([this] { start(重命名()); });
    按("装填")->pressed.connect([this] { 装填弹药(); });
    按("继续制作")->pressed.connect([this] { 继续制作(); });
    按("取出")->pressed.connect([this] { 取出(); });
    物品窗口::按钮(col, "关闭", "关闭", [this] { 关闭窗口(); })->add_to_group(eng::kCloseControlGroup);
}

// Accepts three shapes. An item object, or a request whose 来源 is 展示, sets the shown item directly
// and leaves 信息 untouched, so by default nothing counts as owned. Other dictionaries are kept in
// 信息 for 找到物品 to resolve once the window enters the tree.
void WPXX::设置输入(const Var& in) {
    Var req = in.get("信息", {});
    if (物品对象(req)) {
        展示数据_类 = req;  // an item picture's display request
    } else if (req.is_dict()) {
        if (req.get("来源", "").str() == "展示") 展示数据_类 = req.get("物品", {});
        else 信息 = req;
    }
    Var other = in.get("其他数据", {});
    if (other.is_dict()) 其他数据 = other;
}

void WPXX::_enter_tree() {
    窗口::_enter_tree();
    // The base class runs on each entry, but the bindings, the sound and the first build happen
    // once, even if the window is put into the tree again.
    if (已搭建_) return;
    已搭建_ = true;
    add_to_group("物品信息界面");
    bind_method("初始准备", [this](const Array&) { 初始准备(); return Var(); });
    bind_method("关闭", [this](const Array&) { 关闭窗口(); return Var(); });
    // A call by name without an argument disables the button, as the default is true.
    bind_method("调整拆解按钮", [this](const Array& a) { 调整拆解按钮(a.get(0, true).b()); return Var(); });
    Hub->播放音效(界面音效::打开);
    for (const char* b : {"使用", "丢弃", "拆解"})
        if (auto* h = find_as<eng::HoldConfirm>(std::string("窗体/列/动作/") + b + "/按住")) h->step = Lord->当前确定速度() * 999.0;
    初始准备();
    物品窗口::弹入(find_as<eng::Control>("窗体"));
}

// Reverses the two switches 初始准备 makes: the hub's main-interface state and the selection marks on
// the bag cells.
void WPXX::_exit_tree() {
    Hub->主界面处理(false);
    if (tree()) tree()->call_group("背包格子", "切换选中可视", Array{true});
    窗口::_exit_tree();
}

void WPXX::关闭窗口() {
    if (!已关闭()) 关闭();
}

// 位置 indexes the outer list and 编号 the slot inside a container. With 储存_仓库, 位置 3 and 编号 1, the
// result is content slot 1 of the item in bag slot 3. A missing hero or trade window, or an index
// out of range, leaves a null item and returns false.
bool WPXX::找到物品() {
    const std::string src = 来源();
    const int 位置 = 信息.get("位置", -1).ii(-1);
    const int 编号 = 信息.get("编号", 0).ii();
    auto 槽 = [](const Array& a, int i) { return i >= 0 && static_cast<size_t>(i) < a.size() ? a[static_cast<size_t>(i)] : Var(); };
    auto 内容物 = [&](const Var& 容器) { return 槽(槽位视图::记录(容器).get("储存内容", {}).arr(), 编号); };
    auto hero = 展示英雄();
    Array 收集 = Lord->可收集物资.get("道具", Array{}).arr();
    Var 物;
    拥有的物品 = true;
    if (src == "仓库") 物 = 槽(Lord->背包, 位置);
    else if (src == "储存_仓库") 物 = 内容物(槽(Lord->背包, 位置));
    else if (src == "装备") 物 = hero ? 槽(hero->装备列表(), 位置) : Var();
    else if (src == "储存_装备") 物 = hero ? 内容物(槽(hero->装备列表(), 位置)) : Var();
    else if (src == "收集") 物 = 槽(收集, 位置);
    else if (src == "储存_收集") 物 = 内容物(槽(收集, 位置));
    else {
        // Trade goods, the trade area and any unlisted source are not the player's; the last case
        // reads the array carried in the request itself.
        拥有的物品 = false;
        交易窗口接口* trade = 查找交易窗口(tree());
        if (src == "商品") 物 = trade ? 槽(trade->商品(), 位置) : Var();
        else if (src == "交易区") 物 = trade ? 槽(trade->交易区(), 位置) : Var();
        else 物 = 槽(信息.get("数组", Array{}).arr(), 位置);
    }
    // A null is stored too, so the next 初始准备 searches again, whereas a found item is kept across
    // rebuilds.
    展示数据_类 = 物;
    return 物品对象(物) != nullptr;
}

// Clears the old sections first, settles the item and its ownership next, then computes the view,
// because the buttons, facts and sections all read 展示数据 and the buttons also read 拥有的物品.
void WPXX::初始准备() {
    Hub->主界面处理(true);
    清空生成();
    const bool 有请求 = 信息.is_dict() && !信息.dict().empty();
    if (展示数据_类.is_null() && 有请求) {
        找到物品();
    } else {
        // Display mode owns nothing; a rebuild keeps what its request says it owns.
        const std::string src = 来源();
        // The prefix test covers every container source, such as 储存_仓库; 商品 and 交易区 fail it and
        // stay unowned.
        拥有的物品 = 有请求 && (src == "仓库" || src == "装备" || src == "收集" || src.rfind("储存_", 0) == 0);
    }
    auto item = 物品对象(展示数据_类);
    if (!item) {
        // A slot emptied meanwhile: the window says so rather than vanishing under the finger.
        展示数据 = Dict{};
        // Must precede 设置按钮, which then hides every action. With the empty view, 填写事实 shows the
        // name as "Null" and the quality in the lowest band.
        拥有的物品 = false;
        设置按钮();
        填写事实();
        return;
    }
    英雄数据_ = Var();
    if (来源() == "装备") {
        auto hero = 展示英雄();
        英雄数据_ = hero ? hero->取数据() : Var();
        // The wearer's word counts go in because an item with set bonuses has its view computed
        // and cached by them. The view that comes back is frozen and shared with the item's cache,
        // so treat it as read-only.
        展示数据 = item->取属性(Dict{{"装备位", 信息.get("位置", 0)}, {"全词条", 英雄数据_.get("全词条", Dict{})}});
    } else {
        展示数据 = item->取属性();
    }
    设置按钮();
    填写事实();
    物品信息搭建::填区块(*this);
    if (tree()) tree()->call_group("背包格子", "切换选中可视", Array{false});
}

// The three lists hold plain pointers to pages and cells, so they are emptied together with the
// sections to keep the accessors from returning those of an earlier build.
void WPXX::清空生成() {
    物品信息搭建::清空(*this);
    拆解页_.clear();
    插件页_.clear();
    储存格_.clear();
}

// ------------------------------------------------------------------ short facts

namespace {

void 置事实(eng::VBox* 事实, const char* 名, const std::string& 值) {
    auto* row = 事实->find_as<eng::VBox>(名);
    row->find_as<eng::Label>("行/值")->set_text(值);
    row->show();
}

void 置条(eng::VBox* 事实, const char* 名, double 值, double 上限) {
    auto* bar = 事实->find_as<eng::ProgressBar>(std::string(名) + "/条");
    // A limit of zero or less becomes 1 so that the bar keeps a usable range.
    bar->max_value = 上限 > 0 ? 上限 : 1;
    bar->set_value(值);
    bar->show();
}

}  // namespace

// Hides every row and bar before filling, so a fact missing from the new view cannot linger from
// the previous one.
void WPXX::填写事实() {
    const Var& v = 展示数据;
    for (const char* f : kFacts) {
        事实_->find_as<eng::Control>(f)->hide();
        事实_->find_as<eng::Control>(std::string(f) + "/条")->hide();
    }
    置事实(事实_, "名称", v.has("名称") ? v.get("名称").str() : "Null");
    置事实(事实_, "质量", 品质文字(v.get("质量", 0).f()));
    const double 价值 = v.get("价值", 0).f(), 原始 = v.get("原始价值", 0).f();
    // The percentage compares with 原始价值: 210 against 200 shows 105%. A worthless item gets a fixed
    // text.
    置事实(事实_, "价值", 价值 != 0 ? 数(价值) + "(" + 百分(价值, 原始) + "%)" : "0(100%)");
    置事实(事实_, "类型", Item->类型.get(v.get("类型", -1).ii(-1), {}).get("名称", "").str());
    if (其他数据.has("交易价值")) {
        const double t = 其他数据.get("交易价值", 0).f();
        置事实(事实_, "交易价值", 价值 == 0 ? "0" : 数(t) + "(" + 百分(t, 原始) + "%)");
    }
    const double 买入 = v.get("买入价格", 0).f();
    if (价值 != 0 && v.has("买入价格"))
        置事实(事实_, "买入价格", 买入 > 0 ? 数(std::round(买入)) + "(" + 百分(买入, 原始) + "%)" : "0(0%)");
    if (价值 != 0 && 其他数据.has("利润")) {
        const double p = 其他数据.get("利润", 0).f();
        // Profit is measured against the purchase price: 30 on 120 is 25%. The zero test is needed
        // because 百分 would answer "100" for a price of 0.
        置事实(事实_, "利润", p == 0 || 买入 == 0 ? 数(p) + "(0%)" : 数(std::round(p)) + "(" + 百分(p, 买入) + "%)");
    }
    if (v.has("新鲜度")) {
        const double h = v.get("新鲜度", 0).f();
        置事实(事实_, "新鲜度", 日期形式_ ? 保质期文字(h) : 数(h) + "小时");
        // Without a stored limit the current value serves as the limit, which draws a full bar.
        置条(事实_, "新鲜度", h, v.get("新鲜度上限", h).f());
    }
    if (v.has("完成度")) {
        置事实(事实_, "完成度", 数(v.get("完成度")) + "/" + 数(v.get("完成度上限", 0)));
        置条(事实_, "完成度", v.get("完成度", 0).f(), v.get("完成度上限", 0).f());
    }
    if (v.has("耐久度")) {
        const double d = v.get("耐久度", 0).f();
        const bool 有上限 = v.has("耐久度上限");
        置事实(事实_, "耐久度", d == 0 ? "损坏" : 数(d) + "/" + 数(v.get("耐久度上限", 0)));
        置条(事实_, "耐久度", d, 有上限 ? v.get("耐久度上限", 0).f() : d);
    }
    if (v.has("装填")) {
        const Var load = v.get("装填");
        const double 上限 = load.get("弹药上限", 0).f();
        置事实(事实_, "弹药", 数(v.get("弹药", 0)) + "/" + 数(上限));
        置条(事实_, "弹药", v.get("弹药", 0).f(), 上限);
        const Var need = load.get("需求", Dict{});
        // A missing or empty 编号 in 需求 means that reloading costs nothing.
        const bool 无 = need.get("编号", {}).is_null() || need.get("编号", "").str().empty();
        置事实(事实_, "装填消耗", 无 ? "无消耗装填" : Item->物品名称(need.get("编号", -1).ii(-1)) + "×" + 数(need.get("数量", 1)));
    }
    图片_->置物品(v);
    const std::string intro = v.get("介绍", "").is_text() ? v.get("介绍", "").s() : "";
    介绍_->set_visible(!intro.empty());
    if (!intro.empty()) 介绍_->set_text(intro);
}

// The chosen form survives a rebuild of this window, while a newly opened one starts with dates.
// For 30 hours the text alternates between 1 day 6 hours and plain 30 hours.
void WPXX::保质期转换() {
    日期形式_ = !日期形式_;
    if (展示数据.has("新鲜度")) {
        const double h = 展示数据.get("新鲜度", 0).f();
        新鲜度_->set_text(日期形式_ ? 保质期文字(h) : 数(h) + "小时");
    }
}

std::string WPXX::事实(const std::string& 名称) const {
    auto* row = 事实_->find_as<eng::Control>(名称);
    // Hidden rows keep their last text, so visibility decides whether a fact counts as present.
    if (!row || !row->is_visible()) return "";
    return row->find_as<eng::Label>("行/值")->text();
}

// ------------------------------------------------------------------ buttons

namespace {
bool 可见食用区(eng::SceneTree* t) { return t && t->first_in_group("食物使用节点") != nullptr; }
}  // namespace

void WPXX::设置按钮() {
    auto 钮 = [this](const char* 名) { return find_as<eng::Button>(std::string("窗体/列/动作/") + 名); };
    for (const char* b : {"使用", "食用", "丢弃", "拆解", "重命名", "装填", "继续制作", "取出"}) 钮(b)->hide();
    // 调整拆解按钮 may have disabled the button during an earlier build.
    钮("拆解")->set_disabled(false);
    const Var& v = 展示数据;
    // The mere presence of 完成度 marks an unfinished item: it blocks 使用 and 食用 and offers 继续制作
    // instead.
    const bool 未完成 = v.has("完成度");
    const std::string src = 来源();
    auto 有词 = [&](int w) { return Item->取物品词条(v, w); };
    if (拥有的物品) {
        钮("使用")->set_visible(有词(词条代码::可使用) && !未完成);
        const bool 可吃来源 = src == "仓库" || src == "装备" || src == "储存_仓库" || src == "储存_装备";
        钮("食用")->set_visible(v.has("食物成分") && 可吃来源 && !未完成 && 可见食用区(tree()));
        钮("丢弃")->set_visible(!有词(词条代码::不可丢弃));
        钮("拆解")->set_visible(v.has("拆解配方") && !v.get("拆解配方").dict().empty());
        const int 类 = v.get("类型", -1).ii(-1);
        钮("重命名")->set_visible(类 == 类型代码::装备 || 类 == 类型代码::武器);
        if (v.has("装填")) {
            const Var load = v.get("装填");
            const Var need = load.get("需求", Dict{}).get("编号", {});
            // True from the start when reloading is free; otherwise one bag slot with the required
            // 编号 is enough. Ammunition lying elsewhere, such as inside a container, is not looked
            // for.
            bool 有弹 = need.is_null() || need.str().empty();
            for (const Var& it : Lord->背包)
                if (!有弹 && !it.is_null()) 有弹 = 槽位视图::记录(it).get("编号", -1) == need;
            钮("装填")->set_visible(v.get("弹药", 0).f() < load.get("弹药上限", 0).f() && 有弹);
        }
        钮("继续制作")->set_visible(未完成);
        钮("取出")->set_visible(src == "储存_仓库" || src == "储存_装备");
    }
    bool any = false;
    for (const auto& c : 动作行_->children())
        if (auto* b = dynamic_cast<eng::Control*>(c.get())) any = any || b->is_visible();
    动作行_->set_visible(any);
}

void WPXX::调整拆解按钮(bool 禁用) {
    if (auto* b = find_as<eng::Button>("窗体/列/动作/拆解")) b->set_disabled(禁用);
}

bool WPXX::按钮可见(const std::string& 名称) const {
    auto* b = find_as<eng::Button>("窗体/列/动作/" + 名称);
    return b && b->is_visible() && 动作行_->is_visible();
}

bool WPXX::按钮可用(const std::string& 名称) const {
    auto* b = find_as<eng::Button>("窗体/列/动作/" + 名称);
    // 按钮可见 comes first because it returns false for an unknown name, which keeps the null pointer
    // from being used.
    return 按钮可见(名称) && !b->disabled();
}

// ------------------------------------------------------------------ places and reopening

物品位置 WPXX::所在位置() const {
    物品位置 p;
    const std::string src = 来源();
    auto hero = 展示英雄();
    if (src == "仓库") p.数组 = Lord->背包;
    else if (src == "装备") p.数组 = hero ? hero->装备列表() : Array{};
    else if (src == "收集") p.数组 = Lord->可收集物资.get("道具", Array{}).arr();
    else p.数组 = 信息.get("数组", Array{}).arr();
    // For container sources the array above is the content list from the request, so the index
    // must be 编号; for the others it is 位置. 有效 is false when the index lies outside the array.
    p.位置 = src.rfind("储存_", 0) == 0 ? 信息.get("编号", 0).ii() : 信息.get("位置", -1).ii(-1);
    p.有效 = p.位置 >= 0 && static_cast<size_t>(p.位置) < p.数组.size();
    return p;
}

// The replacement window gets the same request and looks the item up afresh. In display mode 信息 is
// empty, so the window just closes.
void WPXX::重新打开() {
    if (信息.is_dict() && !信息.dict().empty()) Hub->弹出信息(信息, 其他数据);
    关闭窗口();
}

void WPXX::刷新视图(bool 交易窗口) {
    Hub->刷新英雄页面();
    Hub->新刷新仓库();
    if (交易窗口 && tree()) tree()->call_group("交易界面", "刷新所有商品");
}

void WPXX::打开链接(const Var& 链接) {
    const std::string kind = 链接.get("类型", "").str();
    const int id = 链接.get("编号", -1).ii(-1);
    if (kind == "buff") {
        Var rec = 状态记录(id, 链接.get("时间", {}));
        if (!rec.is_null()) Hub->提示信息(rec);
    } else if (kind == "技能") {
        const int n = ClassBattleSkill->最大等级(id);
        // Caps the level at the skill's highest: a link asking for 5 on a skill with 3 levels
        // opens level 3. If no row exists for the result, nothing is shown.
        const int lv = std::min(链接.get("等级", 1).ii(1), n);
        const auto* row = ClassBattleSkill->等级行(id, lv);
        if (row) Hub->弹出通用信息(Array{Dict{{"类型", "长文本"}, {"名称", row->名称}, {"内容", row->介绍}}});
    }
}
