/*
 * Shows the offered items beside the bag as two paged grids and works on the two live arrays, so
 * taking an item moves a value between slots and the result is whatever the offered array still
 * holds. The constructor builds the widgets, 设置输入 stores the options, and entering the tree fills
 * the cells and grants a mood bonus for new items. Paging, taking all and sorting finish in 刷新图像,
 * which clamps the pages and redraws both sides. The box opener at the end pads a box, waits for
 * the window and writes the remainder back.
 */
#include "world/SupplyWindow.h"

#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/Button.h"
#include "world/Widgets.h"
#include "engine/Container.h"
#include "engine/Label.h"
#include "engine/Panel.h"
#include "engine/SceneTree.h"
#include "heroes/Hero.h"
#include "items/AttributeCodes.h"
#include "items/InventoryCell.h"
#include "items/ItemObject.h"
#include "main/HubMusic.h"
#include "main/Main.h"
#include "skills/SkillIds.h"
#include "state/Global.h"
#include "state/Lord.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using 界面::标签;
using 界面::按钮;

namespace {
constexpr float kCell = 40;
constexpr int kCols = 4;

// Rounds up: 24 slots give 1 page and 25 give 2. No slots still give 1, so the upper bound of the
// page clamps, count minus one, cannot fall below 0.
int 页数(size_t slots) { return std::max(1, static_cast<int>((slots + WZSJ::单页大小 - 1) / WZSJ::单页大小)); }

void 音效(eng::SceneTree* tree, const char* s, int v = 100) {
    if (tree) 音乐服务::播放音效(tree, s, v);
}

// The level of one skill; a null hero or a skill missing from the hero's levels counts as 0.
int 技能(const std::shared_ptr<英雄_数据基类>& h, skills::技能编号 id) {
    return h ? h->取技能等级().get(static_cast<int>(id), 0).ii() : 0;
}
}  // namespace

WZSJ::WZSJ() : 窗口("物资收集") {
    add_to_group("收集物资");
    mouse_filter = MouseFilter::Stop;
    auto* bg = add<eng::Panel>("底");
    bg->set_anchors_preset(Preset::FullRect);
    bg->color = {0.07f, 0.06f, 0.05f, 1};
    bg->mouse_filter = MouseFilter::Ignore;
    标签(this, "标题", {12, 64, 200, 24}, 17, "物资收集");
    收集标题_ = 标签(this, "收集数量", {12, 96, 160, 20}, 13);
    背包标题_ = 标签(this, "背包数量", {188, 96, 160, 20}, 13);
    auto grid = [this](bool left, std::vector<背包_存储单元类*>& out) {
        std::vector<eng::Control*>& frames = left ? 收集框_ : 背包框_;
        const float x0 = left ? 12 : 188;
        for (int i = 0; i < 单页大小; ++i) {
            // The empty frame a cell sits on, so an empty slot still shows.
            auto* frame = add<eng::Panel>(std::string(left ? "收集框" : "背包框") + std::to_string(i));
            // Cells run row by row: on the left side i = 5 is column 1, row 1, at x = 12 + 40 = 52
            // and y = 120 + 40 = 160.
            frame->set_rect({x0 + (i % kCols) * kCell, 120 + (i / kCols) * kCell, kCell - 2, kCell - 2});
            frame->color = {0.16f, 0.14f, 0.12f, 1};
            frame->border_color = {0.32f, 0.28f, 0.22f, 1};
            frame->border_width = 1;
            frame->mouse_filter = MouseFilter::Ignore;
            frames.push_back(frame);
            auto* c = add_child(std::make_unique<背包_存储单元类>(std::string(left ? "收集格" : "背包格") + std::to_string(i)));
            // The shared cell is 56 wide; two grids of four fit the screen at 0.68.
            c->set_position({x0 + (i % kCols) * kCell, 120 + (i / kCols) * kCell});
            // 56 * 0.68 is about 38, which matches the frame's side of kCell - 2.
            c->set_scale({0.68f, 0.68f});
            c->放下位来源 = left ? "收集" : "仓库";
            c->编号 = i;
            out.push_back(c);
        }
    };
    grid(true, 收集格_);
    grid(false, 背包格_);
    空标签_ = 标签(this, "空", {12, 220, 160, 24}, 14, "没有可以收集的物资");
    空标签_->align = eng::Label::HAlign::Center;
    空标签_->hide();
    // The page buttons sit below the six rows that 24 cells in four columns make: 120 + 240 + 6 =
    // 366.
    const float py = 120 + 6 * kCell + 6;
    按钮(this, "收集左", "<", {12, py, 36, 28})->pressed.connect([this] { 翻页(true, -1); });
    收集页码_ = 标签(this, "收集页码", {52, py + 4, 80, 20}, 13);
    收集页码_->align = eng::Label::HAlign::Center;
    按钮(this, "收集右", ">", {136, py, 36, 28})->pressed.connect([this] { 翻页(true, 1); });
    背包翻页_[0] = 按钮(this, "背包左", "<", {188, py, 36, 28});
    背包翻页_[0]->pressed.connect([this] { 翻页(false, -1); });
    背包页码_ = 标签(this, "背包页码", {228, py + 4, 80, 20}, 13);
    背包页码_->align = eng::Label::HAlign::Center;
    背包翻页_[1] = 按钮(this, "背包右", ">", {312, py, 36, 28});
    背包翻页_[1]->pressed.connect([this] { 翻页(false, 1); });
    const float by = py + 40;
    按钮(this, "全部收集", "全部收集", {12, by, 104, 34})->pressed.connect([this] { 全部收集(); });
    按钮(this, "整理", "整理背包", {128, by, 104, 34})->pressed.connect([this] { 整理(); });
    批量按钮_ = 按钮(this, "批量", "批量收集", {244, by, 104, 34});
    批量按钮_->toggle_mode = true;
    批量按钮_->toggled.connect([this](bool on) { 切换批量(on); });
    结束_ = 按钮(this, "结束", "结束收集", {100, by + 46, 160, 38});
    结束_->add_to_group(eng::kCloseControlGroup);
    结束_->action_on_press = true;  // the end fires on the press; its hold bar does nothing
    结束_->pressed.connect([this] { 结束收集(); });

    bind_method("刷新图像", [this](const Array&) { 刷新图像(); return Var(); });
    bind_method("结束收集", [this](const Array&) { 结束收集(); return Var(); });
    bind_method("全部收集", [this](const Array&) { 全部收集(); return Var(); });
    bind_method("取收集状态", [this](const Array&) { return Var(批量_); });
}

void WZSJ::设置输入(const Var& in) {
    数据 = in.get("数据", Dict{}).dict();
    类型 = in.get("类型", "仓库").str();
    丢弃物资 = in.get("丢弃物资", false).truthy();
}

// 全部收集 empties slots through the array returned here, so it must share its storage with the one
// Lord holds. Without a 道具 entry the result is just an empty list.
Array WZSJ::收集() const { return Lord->可收集物资.get("道具", Array{}).arr(); }

const std::string& WZSJ::收集标题() const { return 收集标题_->text(); }
const std::string& WZSJ::背包标题() const { return 背包标题_->text(); }
const std::string& WZSJ::收集页码() const { return 收集页码_->text(); }
const std::string& WZSJ::背包页码() const { return 背包页码_->text(); }
bool WZSJ::结束可用() const { return !结束_->disabled(); }
bool WZSJ::空列表显示() const { return 空标签_->is_visible(); }

// Builds a new array without the gaps, in the same order, so clearing the source list afterwards
// does not touch the result.
Array WZSJ::取剩余物品() const {
    Array out;
    for (const Var& it : 收集())
        if (!it.is_null()) out.push_back(it);
    return out;
}

void WZSJ::_enter_tree() {
    窗口::_enter_tree();
    // The batch choice outlives the window in 临时数据, where 切换批量 writes it, and is taken up again
    // here.
    if (Lord->临时数据.get("批量收集", false).truthy()) 批量按钮_->set_pressed(true);
    if (Main) Main->主界面处理(true);
    音效(tree(), "bgm/anniu15.wav");
    // This counts slots, not items: a list whose slots are all null still shows its cells, and the
    // label appears only for a list of size zero.
    const bool has_slots = 收集().size() > 0;
    for (auto* c : 收集格_) {
        c->set_visible(has_slots);
        c->数组 = Var();
    }
    空标签_->set_visible(!has_slots);
    刷新图像();
    垃圾佬();
    刷新图像();
}

void WZSJ::_exit_tree() {
    if (Main) Main->主界面处理(false);
    窗口::_exit_tree();
}

// Gives heroes with this skill mood for a large find: one point for every five new items, so 12
// new items give 12 / 5 = 2. Each counted item is marked in its own data, so opening the window on
// it again brings nothing more. The marks are set even when fewer than five items are new.
void WZSJ::垃圾佬() {
    Array list = 收集();
    // A quick way out only, since empty slots count here too; the test on n below decides.
    if (list.size() < 5) return;
    int n = 0;
    for (const Var& it : list) {
        auto item = 物品对象(it);
        if (!item || item->数据.get("垃圾佬", false).truthy()) continue;
        item->数据["垃圾佬"] = true;
        ++n;
    }
    if (n < 5) return;
    // Runs over a copy of the party list, so a change to the party while a hero is fed cannot
    // disturb the loop.
    for (const Var& h : Global->英雄数组.duplicate()) {
        auto hero = h.as<英雄_数据基类>();
        if (技能(hero, skills::技能编号::垃圾佬) <= 0) continue;
        hero->使用食物(Dict{{属性代码::心情, n / 5}}, true, Dict{{"显示信息", true}, {"可用", true}});
    }
}

void WZSJ::刷新图像() {
    const Array list = 收集();
    const Array& bag = Lord->背包;
    auto draw = [](std::vector<背包_存储单元类*>& cells, std::vector<eng::Control*>& frames, const Array& arr, int page,
                   bool grid_on) {
        for (size_t i = 0; i < cells.size(); ++i) {
            // Turns a place in the grid into an index of the whole array: cell 3 on page 1 is slot
            // 27. The cell's 编号 is set to that index below, so it changes with the page.
            const size_t slot = i + static_cast<size_t>(page) * WZSJ::单页大小;
            背包_存储单元类* c = cells[i];
            const bool shown = grid_on && slot < arr.size();
            frames[i]->set_visible(shown);
            if (!shown) {
                c->hide();
                continue;
            }
            c->show();
            c->编号 = static_cast<int>(slot);
            auto item = 物品对象(arr[slot]);
            if (item) c->刷新物品(item->取属性(), true);
            else c->置存在(false);
        }
    };
    // The arrays may have shrunk since the last drawing, so both pages are pulled back into range
    // before they are used as offsets.
    收集物当前页面 = std::clamp(收集物当前页面, 0, 页数(list.size()) - 1);
    当前页面 = std::clamp(当前页面, 0, 页数(bag.size()) - 1);
    draw(收集格_, 收集框_, list, 收集物当前页面, list.size() > 0);
    draw(背包格_, 背包框_, bag, 当前页面, true);
    // The titles count items, not slots: a bag of 40 slots holding 3 items reads 3/40.
    size_t offered = 0, held = 0;
    for (const Var& it : list) offered += !it.is_null();
    for (const Var& it : bag) held += !it.is_null();
    收集标题_->set_text(std::to_string(offered));
    背包标题_->set_text(std::to_string(held) + "/" + std::to_string(bag.size()));
    收集页码_->set_text(std::to_string(收集物当前页面 + 1) + "/" + std::to_string(页数(list.size())));
    背包页码_->set_text(std::to_string(当前页面 + 1) + "/" + std::to_string(页数(bag.size())));
    const bool tutorial = Lord->全局开关.get("新手教程", false).truthy();
    // During the tutorial the window cannot be ended from its button until every offered item has
    // been taken.
    结束_->set_disabled(tutorial && offered > 0);
}

void WZSJ::翻页(bool 收集侧, int 方向) {
    音效(tree(), "bgm/anniu2.wav");
    if (收集侧) {
        收集物当前页面 = std::clamp(收集物当前页面 + 方向, 0, 页数(收集().size()) - 1);
    } else {
        当前页面 = std::clamp(当前页面 + 方向, 0, 页数(Lord->背包.size()) - 1);
    }
    刷新图像();
}

void WZSJ::全部收集() {
    Array list = 收集();
    Array& bag = Lord->背包;
    // The search for a free slot never goes back, because the slots behind it are filled. With a
    // bag of [A, null, B, null] and an offer of [X, null, Y, Z], X goes to slot 1, Y to slot 3,
    // and Z stays offered because the bag is full.
    size_t free_at = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].is_null()) continue;
        while (free_at < bag.size() && !bag[free_at].is_null()) ++free_at;
        if (free_at >= bag.size()) break;
        bag[free_at] = list[i];
        list[i] = Var();
    }
    音效(tree(), "bgm/anniu7.wav");
    if (Main) Main->新刷新仓库();
    刷新图像();
}

void WZSJ::整理() {
    Global->整理背包();
    if (Main) Main->新刷新仓库();
    音效(tree(), "bgm/anniu11.wav");
    刷新图像();
}

void WZSJ::切换批量(bool on) {
    批量_ = on;
    Lord->临时数据["批量收集"] = on;
    音效(tree(), "bgm/anniu6.wav");
}

// Turns the bag's page while a dragged item rests on a page button. The first turn comes on the
// 11th tick, the next ones on the 9th, 7th and 5th, then on every 4th, because the threshold
// shrinks by 2 per turn down to 3. Leaving a button resets its count but not the speed gained.
void WZSJ::翻页计时() {
    const bool dragging = tree() && !tree()->nodes_in_group("拿取").empty();
    for (int k = 0; k < 2; ++k) {
        if (!背包翻页_[k]->is_hovered()) {
            翻页计数_[k] = 0;
            continue;
        }
        // Hovering without a drag freezes the count rather than clearing it.
        if (!dragging) continue;
        if (++翻页计数_[k] > std::max(10 - 2 * 自动翻页_, 3)) {
            当前页面 = std::clamp(当前页面 + (k == 0 ? -1 : 1), 0, 页数(Lord->背包.size()) - 1);
            ++自动翻页_;
            翻页计数_[k] = 0;
            刷新图像();
        }
    }
}

void WZSJ::_process(double dt) {
    计时_ += dt;
    // Ticks are 0.1 s whatever the frame rate: a frame of 0.35 s runs three and carries the
    // remainder over.
    while (计时_ >= 0.1) {
        计时_ -= 0.1;
        翻页计时();
    }
}

void WZSJ::结束收集() {
    // The button and the bound method both lead here, and a second call must not pay experience or
    // close again.
    if (已结束_) return;
    已结束_ = true;
    // Items left on a ground pile pay experience to every hero with this skill, each getting the
    // full sum. The division is done per item: values of 50 and 39 give 2 + 1 = 3. The mark on
    // each item stops it from paying again when the pile is next opened.
    if (丢弃物资) {
        std::vector<std::shared_ptr<英雄_数据基类>> takers;
        for (const Var& h : Global->英雄数组)
            if (auto hero = h.as<英雄_数据基类>(); hero && 技能(hero, skills::技能编号::断舍离) > 0) takers.push_back(hero);
        if (!takers.empty()) {
            int64_t sum = 0;
            for (const Var& it : 收集()) {
                auto item = 物品对象(it);
                if (!item || item->数据.get("断舍离", false).truthy()) continue;
                item->数据["断舍离"] = true;
                sum += item->取属性().get("价值", 0).i() / 20;
            }
            for (auto& hero : takers) hero->获得经验(static_cast<int>(sum));
        }
    }
    音效(tree(), "bgm/anniu14.wav", 60);
    关闭();
}

eng::Task<> 打开储存箱(Array 箱子, int 容量) {
    while (箱子.size() < static_cast<size_t>(std::max(容量, 0))) 箱子.push_back(Var());
    if (!Main) co_return;
    Array none;
    Array left = co_await Main->呼出物资收集界面(none, 箱子, false);
    // The box is emptied and refilled rather than replaced, so the holders of this array see the
    // result.
    箱子.clear();
    for (const Var& it : left) 箱子.push_back(it);
}
