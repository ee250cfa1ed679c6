/*
 * Shows and edits one camp record of the older shape, looked up by the cell the party stands on.
 * The constructor lays out controls and connects signals without reading the record; _enter_tree
 * finds it, normalises it and fills the pages. Building and hero rows carry a number rather than
 * the data, and look the record up again through 营地键 when they act. Building changes end in 重开,
 * which puts up a new window, while hero changes rebuild just the hero list. Without a matching
 * record 营地_ stays null and the window's own actions return at once.
 */
#include "world/OldCampWindow.h"

#include <spdlog/spdlog.h>

#include "engine/Assets.h"
#include "engine/Button.h"
#include "world/Widgets.h"
#include "engine/Container.h"
#include "engine/HoldConfirm.h"
#include "engine/Label.h"
#include "engine/Panel.h"
#include "engine/ProgressBar.h"
#include "engine/SceneTree.h"
#include "engine/Scroll.h"
#include "engine/TextureRect.h"
#include "heroes/Hero.h"
#include "items/InventoryCell.h"
#include "items/ItemObject.h"
#include "main/HubMusic.h"
#include "main/Main.h"
#include "skills/SkillIds.h"
#include "state/Global.h"
#include "state/HubInterface.h"
#include "state/Lord.h"
#include "state/Registry.h"
#include "world/LocationPage.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using 界面::标签;
using 界面::按钮;

namespace {
// Camps are keyed row first, the reverse of the stored position: a party at {3, 8, 1} gives the
// key {8, 3}. Swapping the two would look up another cell's camp.
Var 营地键() {
    const Var p = Global->主数据.get("位置", Array{});
    return Array{p.get(1, 0).ii(), p.get(0, 0).ii()};
}
}  // namespace

// A missing camp fails the first test because null is no dictionary. A camp with no buildings yet
// still counts as older, since no box turns up to rule it out.
bool 是旧营地(const Var& c) {
    if (!c.is_dict() || !c.get("数据", {}).is_dict()) return false;
    for (const Var& b : c.get("建筑", Array{}).arr())
        if (b.has("储存")) return false;  // a live camp's buildings carry boxes
    return true;
}

// Returns the total first and what is left second. The base is 2, and a leader with the skill adds
// one for each hero, the leader included: four heroes give 6, and jobs holding 2 and 1 leave 3.
// The remainder is not clamped, so it goes negative when the jobs hold more than the total.
std::pair<int, int> 计算工作力(const Var& c) {
    auto leader = Global->英雄数组.get(0, {}).as<英雄_数据基类>();
    int total = 2;
    if (leader && leader->取技能等级().get(static_cast<int>(skills::技能编号::人尽其职), 0).ii() > 0)
        total += static_cast<int>(Global->英雄数组.size());
    int used = 0;
    for (const Var& b : c.get("建筑", Array{}).arr())
        for (const auto& [job, n] : b.get("工作", Dict{}).dict()) used += n.ii();
    return {total, total - used};
}

// --- YDJM

YDJM::YDJM() : 窗口("营地界面") {
    add_to_group("营地界面");
    mouse_filter = MouseFilter::Stop;
    auto* bg = add<eng::Panel>("底");
    bg->set_rect({6, 40, 348, 510});
    bg->color = {0.1f, 0.09f, 0.07f, 1};
    static const char* tabs[4] = {"建筑", "驻扎", "仓库", "日志"};
    for (int i = 0; i < 4; ++i) {
        标签_[i] = 按钮(bg, tabs[i], tabs[i], {6.f + i * 68.f, 6, 64, 28});
        标签_[i]->pressed.connect([this, i] { 切换页面(i); });
        页面_[i] = bg->add<eng::Control>(std::string("页") + std::to_string(i));
        页面_[i]->set_rect({6, 40, 336, 420});
        页面_[i]->mouse_filter = MouseFilter::Ignore;
    }
    auto* close = 按钮(bg, "关闭", "关闭", {282, 6, 60, 28});
    close->pressed.connect([this] { 关闭(); });
    close->add_to_group(eng::kCloseControlGroup);

    // Page 0: progress, work force, buildings, build.
    auto* p0 = 页面_[0];
    进度_ = p0->add<eng::ProgressBar>("工作进度");
    进度_->set_rect({0, 0, 220, 10});
    进度文字_ = 标签(p0, "进度文字", {226, -4, 110, 18}, 11);
    工作力_ = 标签(p0, "工作力", {0, 16, 120, 18}, 12);
    // Twenty pips are made once and reused; 刷新建筑 shows as many as the camp's total and blanks the
    // ones in use.
    for (int i = 0; i < 20; ++i) {
        auto* pip = p0->add<eng::Panel>("点" + std::to_string(i));
        pip->set_rect({120.f + i * 10.f, 20, 8, 8});
        pip->color = {0.9f, 0.75f, 0.35f, 1};
        pip->mouse_filter = MouseFilter::Ignore;
        刻度_.push_back(pip);
    }
    auto* scroll = p0->add<eng::Scroll>("建筑");
    scroll->set_rect({0, 40, 336, 330});
    建筑列_ = scroll->add<eng::VBox>("列");
    按钮(p0, "建造", "建造建筑", {0, 378, 120, 32})->pressed.connect([this] { start(建造()); });
    废弃_ = 按钮(p0, "废弃", "废弃营地（长按）", {190, 378, 146, 32});
    auto* bar = 废弃_->add<eng::ProgressBar>("条");
    bar->set_rect({4, 26, 138, 4});
    // Abandoning hangs on the hold's confirmed signal. The button's own pressed signal is left
    // unconnected, so a plain tap does not abandon the camp.
    废弃长按_ = 废弃_->add<eng::HoldConfirm>("长按");
    废弃长按_->step = 1;  // one a tick, whatever the hold speed
    废弃长按_->set_bar(bar);
    废弃长按_->confirmed.connect([this] { 废弃(); });

    // Page 1: stationed heroes.
    auto* p1 = 页面_[1];
    英雄列_ = p1->add<eng::VBox>("英雄");
    英雄列_->set_rect({0, 0, 336, 360});
    按钮(p1, "驻扎", "派驻英雄", {0, 378, 120, 32})->pressed.connect([this] { start(驻扎()); });
    按钮(p1, "清空", "全部撤回", {216, 378, 120, 32})->pressed.connect([this] { 清空驻扎(); });

    // Page 2: the bag and the camp store.
    auto* p2 = 页面_[2];
    标签(p2, "背包标题", {0, 0, 160, 18}, 12, "背包");
    标签(p2, "仓库标题", {176, 0, 160, 18}, 12, "营地仓库");
    // Four cells to a row, 40 apart: cell 17 sits in column 1 of row 4, at x 216 and y 182. The
    // count has to match the 18 slots that _enter_tree gives the store.
    for (int i = 0; i < 18; ++i) {
        auto* c = p2->add_child(std::make_unique<背包_存储单元类>("营地仓库" + std::to_string(i)));
        c->set_position({176.f + (i % 4) * 40.f, 22.f + (i / 4) * 40.f});
        c->set_scale({0.68f, 0.68f});
        // The two grids on this page are told apart by this string: camp cells carry "营地仓库", while
        // the bag cells made in _enter_tree carry "仓库".
        c->放下位来源 = "营地仓库";
        c->编号 = i;
        c->toggle_mode = false;
        仓库格_.push_back(c);
    }
    // Page 3: the camp's log.
    日志_ = 标签(页面_[3], "日志", {0, 0, 336, 400}, 12);
    日志_->set_autowrap(true);
    bind_method("刷新仓库", [this](const Array&) { 刷新仓库(); return Var(); });
}

void YDJM::_enter_tree() {
    窗口::_enter_tree();
    // The key is taken once here, so 废弃 erases the camp this window was opened on.
    键_ = 营地键();
    const Var camp = Global->营地.get(键_, {});
    if (是旧营地(camp)) {
        营地_ = camp;
    } else {
        spdlog::warn("YDJM: the camp on {} is not of the older shape; nothing to show", 键_.str());
        废弃_->set_disabled(true);
    }
    if (Main) Main->主界面处理(true);
    if (tree()) 音乐服务::播放音效(tree(), "bgm/anniu15.wav", 100);
    if (有营地()) {
        Var store = 营地_.get("仓库", Array{});
        // A missing or malformed store becomes an empty array and is then sized to 18, so each
        // cell's 编号 has a slot behind it.
        Array box = store.is_array() ? store.arr() : Array{};
        box.resize(18);
        营地_["仓库"] = box;
        Array buildings = 营地_.get("建筑", Array{}).arr();
        for (size_t i = 0; i < buildings.size(); ++i) buildings[i]["数组编号"] = static_cast<int64_t>(i);
    }
    // The bag cells of page 2, as many as the bag has slots shown on one page.
    auto* p2 = 页面_[2];
    // The bag's size is read on entry, so these cells are made here and not in the constructor.
    // The cap of 32 makes eight rows of four; a bag of 40 slots shows slots 0 to 31.
    for (size_t i = 0; i < Lord->背包.size() && i < 32; ++i) {
        auto* c = p2->add_child(std::make_unique<背包_存储单元类>("背包" + std::to_string(i)));
        c->set_position({static_cast<float>(i % 4) * 40.f, 22.f + static_cast<float>(i / 4) * 40.f});
        c->set_scale({0.68f, 0.68f});
        c->放下位来源 = "仓库";
        c->编号 = static_cast<int>(i);
        c->toggle_mode = false;
        背包格_.push_back(c);
    }
    切换页面(0);
    // The refreshes come after the cells exist, because 刷新仓库 walks the two cell lists and would
    // have nothing to fill earlier.
    刷新建筑();
    刷新英雄();
    刷新仓库();
}

void YDJM::_exit_tree() {
    if (Main) Main->主界面处理(false);
    窗口::_exit_tree();
}

void YDJM::切换页面(int 页) {
    // An out-of-range page is clamped to the nearest tab, so -1 opens the buildings and 7 opens
    // the log. This also keeps 页_ a valid index.
    页_ = std::clamp(页, 0, 3);
    for (int i = 0; i < 4; ++i) {
        页面_[i]->set_visible(i == 页_);
        标签_[i]->text_color = i == 页_ ? eng::Color{1, 1, 1, 1} : eng::Color{100 / 255.f, 100 / 255.f, 100 / 255.f, 1};
    }
}

const std::string& YDJM::工作力文字() const { return 工作力_->text(); }
int YDJM::可见刻度() const {
    int n = 0;
    for (auto* p : 刻度_) n += p->is_visible();
    return n;
}
// A pip in use stays visible with alpha 0, so visibility alone gives the total and the alpha test
// gives the work force left.
int YDJM::实心刻度() const {
    int n = 0;
    for (auto* p : 刻度_) n += p->is_visible() && p->modulate.a > 0;
    return n;
}
size_t YDJM::建筑行数() const { return 建筑列_->children().size(); }
size_t YDJM::英雄行数() const { return 英雄列_->children().size(); }

// Also refreshes the progress, the work force and the log, not just the rows.
void YDJM::刷新建筑() {
    for (auto& c : 建筑列_->children()) c->queue_free();
    if (!有营地()) return;
    const Var data = 营地_.get("数据", Dict{});
    进度_->set_value(data.get("工作进度", 0).f());
    进度文字_->set_text(data.get("工作进度", 0).str() + "/" + std::to_string(static_cast<int>(进度_->max_value)));
    const auto [total, remaining] = 计算工作力(营地_);
    工作力_->set_text(std::to_string(remaining) + "/" + std::to_string(total));
    for (size_t i = 0; i < 刻度_.size(); ++i) {
        // With a total of 6 and 3 left, pips 0 to 2 are filled, 3 to 5 are visible but
        // transparent, and 6 to 19 are hidden. Totals above 20 show 20 pips, though the text keeps
        // the real figure.
        刻度_[i]->set_visible(static_cast<int>(i) < std::min(20, total));
        刻度_[i]->modulate.a = static_cast<int>(i) < remaining ? 1.f : 0.f;
    }
    const size_t n = 营地_.get("建筑", Array{}).size();
    // Each row gets just its index, so rows must be made in the order of the record's building
    // list.
    for (size_t i = 0; i < n; ++i) 建筑列_->add_child(std::make_unique<SS>(this, static_cast<int>(i)));
    Array log = 营地_.get("日志", Array{}).arr();
    std::string text;
    for (const Var& l : log) text += (text.empty() ? "" : "\n") + l.str();
    日志_->set_text(text);
}

void YDJM::刷新英雄() {
    // The rows are queued for freeing because the refresh can come from a row's own button, as in
    // JDYX::移除, whose handler is still running.
    for (auto& c : 英雄列_->children()) c->queue_free();
    if (!有营地()) return;
    for (const Var& h : 营地_.get("数据", Dict{}).get("驻扎英雄", Array{}).arr())
        英雄列_->add_child(std::make_unique<JDYX>(this, h.ii()));
}

void YDJM::刷新仓库() {
    const Array& bag = Lord->背包;
    // A slot past the end of the bag, or an empty one, yields no item object, and its cell is
    // marked as empty.
    for (auto* c : 背包格_) {
        auto it = 物品对象(bag.get(c->编号, {}));
        if (it) c->刷新物品(it->取属性(), true);
        else c->置存在(false);
    }
    const Array store = 营地_.get("仓库", Array{}).arr();
    for (auto* c : 仓库格_) {
        c->数组 = store;
        auto it = 物品对象(store.get(c->编号, {}));
        if (it) c->刷新物品(it->取属性(), true);
        else c->置存在(false);
    }
}

// Building rows keep the index they were made with, so a changed list needs new rows. The
// replacement goes up first, and closing this window comes last.
void YDJM::重开() {
    if (Main) 放上窗口(Main->浮动节点, "YDJM", Dict{}, "", true);
    关闭();
}

eng::Task<> YDJM::建造() {
    if (!有营地() || !Main) co_return;
    Dict in{{"升级", false}, {"当前页面", 0}};
    Var none = Dict{{"确认", false}};
    auto life = this->life();
    Var r = co_await Main->等待窗口("YDSS", in, "建筑窗口", false, true, none);
    // The window may be destroyed while the dialog is open, so its life is tested before any
    // member is used. An answer without 确认 set changes nothing.
    if (life.expired() || !r.get("确认", false).truthy()) co_return;
    Array list = 营地_.get("建筑", Array{}).arr();
    // A new building starts at level 1 with no jobs, so it takes nothing from the work force.
    list.push_back(Dict{{"编号", r.get("编号", 0).ii()}, {"等级", 1}, {"工作", Dict{}}});
    营地_["建筑"] = list;
    重开();
}

eng::Task<> YDJM::驻扎() {
    if (!有营地()) co_return;
    Var data = 营地_.get("数据", Dict{});
    Array stationed = data.get("驻扎英雄", Array{}).arr();
    // The avoid list is a separate copy, so the leader's 0 does not end up among the stationed
    // heroes. With 2 and 5 stationed, the picker is told to avoid 2, 5 and 0, which also prevents
    // stationing a hero twice.
    Array avoid = stationed.duplicate();
    avoid.push_back(0);  // the leader is never stationed
    auto life = this->life();
    Dict request{{"回避数组", avoid}};
    std::optional<int> who = co_await Hub->呼出英雄选择窗口(request);
    if (life.expired() || !who) co_return;
    stationed.push_back(*who);
    data["驻扎英雄"] = stationed;
    刷新英雄();
}

void YDJM::清空驻扎() {
    if (!有营地()) return;
    Var data = 营地_.get("数据", Dict{});
    data["驻扎英雄"] = Array{};
    刷新英雄();
}

void YDJM::废弃() {
    // 营地_ is set just for a record of the older shape, so this test keeps a live camp on the same
    // cell from being erased.
    if (!有营地()) return;
    Global->营地.erase(键_);
    if (Main) {
        Main->新增提示("该营地已被废弃。");
        if (Main->tree()) Main->tree()->call_group("地图节点", "载入营地");
    }
    关闭();
}

// --- SS

SS::SS(YDJM* w, int 序号) : Control("SS"), 窗口_(w), 序号_(序号) {
    set_custom_minimum_size({336, 70});
    const Var camp = Global->营地.get(营地键(), {});
    const Var b = camp.get("建筑", Array{}).get(序号, Dict{});
    const int type = b.get("编号", 0).ii();
    const Var row = CL->建筑数据.get(type, Dict{});
    auto* pic = add<eng::TextureRect>("图像");
    pic->set_rect({0, 0, 56, 56});
    pic->set_texture(eng::Assets->held(行动页面::图片路径(row.get("图像", 0).ii())));
    标签(this, "名称", {62, 0, 160, 20}, 13, row.get("名称", "").str());
    等级_ = 标签(this, "等级", {62, 20, 80, 18}, 12, "LV " + b.get("等级", 1).str());
    float x = 62;
    for (const Var& job : row.get("工作", Array{}).arr()) {
        const Var jr = CL->工作数据.get(job.ii(), Dict{});
        // Job counts are keyed by the job number as text: job 3 looks up "3", and a job without an
        // entry shows 0.
        const std::string key = std::to_string(job.ii());
        auto* l = 标签(this, "工作", {x, 42, 90, 18}, 11, jr.get("名称", "").str() + ":" + b.get("工作", Dict{}).get(key, 0).str());
        (void)l;
        x += 92;
    }
    升级_ = 按钮(this, "升级", "升级", {226, 0, 50, 28});
    const Array stages = row.get("升级", Array{}).arr();
    // The stage list counts level 1 as well: with three stages the button shows at levels 1 and 2
    // and is hidden at 3.
    升级_->set_visible(!stages.empty() && b.get("等级", 1).i() < static_cast<int64_t>(stages.size()));
    升级_->pressed.connect([this] { start(升级()); });
    auto* demolish = 按钮(this, "拆除", "拆除", {282, 0, 54, 28});
    拆除长按_ = demolish->add<eng::HoldConfirm>("长按");
    拆除长按_->confirmed.connect([this] { 拆除(); });
}

const std::string& SS::等级文字() const { return 等级_->text(); }

eng::Task<> SS::升级() {
    if (!Main) co_return;
    const Var camp = Global->营地.get(营地键(), {});
    Var b = camp.get("建筑", Array{}).get(序号_, Dict{});
    // The dialog takes the building's type as its page and the level less one, so a level 2
    // building passes 1.
    Dict in{{"升级", true}, {"当前页面", b.get("编号", 0).ii()}, {"建造等级", b.get("等级", 1).i() - 1}};
    Var none = Dict{{"确认", false}};
    // The row's own life is watched, not the window's, because a refresh of the building list
    // frees the row while the window stays open.
    auto life = this->life();
    Var r = co_await Main->等待窗口("YDSS", in, "建筑窗口", false, true, none);
    if (life.expired() || !r.get("确认", false).truthy()) co_return;
    b["等级"] = b.get("等级", 1).i() + 1;
    窗口_->重开();
}

void SS::拆除() {
    Var camp = Global->营地.get(营地键(), {});
    Array list = camp.get("建筑", Array{}).arr();
    // The index dates from when the row was made, so it is checked against the present list before
    // erasing.
    if (序号_ < 0 || static_cast<size_t>(序号_) >= list.size()) return;
    list.erase(static_cast<size_t>(序号_));
    窗口_->重开();
}

// --- JDYX

JDYX::JDYX(YDJM* w, int 英雄编号) : Control("JDYX"), 窗口_(w), 英雄_(英雄编号) {
    set_custom_minimum_size({336, 48});
    // A stationed hero is stored as an index into 英雄数组, where 0 is the leader.
    auto hero = Global->英雄数组.get(英雄编号, {}).as<英雄_数据基类>();
    const Var view = hero ? hero->取数据() : Var();
    auto* face = add<eng::TextureRect>("头像");
    face->set_rect({0, 0, 44, 44});
    face->set_texture(eng::Assets->frame("portraits", view.get("头像", 0).ii()));
    标签(this, "名称", {52, 12, 200, 20}, 13, view.get("名称", "").str());
    按钮(this, "移除", "撤回", {270, 8, 60, 28})->pressed.connect([this] { 移除(); });
}

void JDYX::移除() {
    Var data = Global->营地.get(营地键(), {}).get("数据", Dict{});
    Array list = data.get("驻扎英雄", Array{}).arr();
    // Erases by hero number and not by row position, so the order of the rows does not matter.
    list.erase_value(Var(英雄_));
    窗口_->刷新英雄();
}

// --- JZXQ

JZXQ::JZXQ() : Control("JZXQ") {
    set_custom_minimum_size({200, 36});
    名称_ = 标签(this, "名称", {0, 0, 100, 16}, 11);
    文字_ = 标签(this, "数量", {100, 0, 100, 16}, 11);
    条_ = add<eng::ProgressBar>("条");
    条_->set_rect({0, 20, 200, 8});
}

// The public fields do nothing until this is called. The maximum is set before the value, and the
// text puts demand before supply.
void JZXQ::刷新数据() {
    名称_->set_text(名称);
    条_->max_value = 物资需求;
    条_->set_value(物资供应);
    文字_->set_text(eng::Var(物资需求).str() + "/" + eng::Var(物资供应).str());
}

const std::string& JZXQ::文字() const { return 文字_->text(); }
double JZXQ::条最大() const { return 条_->max_value; }
double JZXQ::条值() const { return 条_->value(); }

bool 呼出旧营地窗口() {
    if (!Main) return false;
    // The record is tested before a window is made; _enter_tree repeats the test for a YDJM opened
    // by another route, such as 重开.
    if (!是旧营地(Global->营地.get(营地键(), {}))) {
        spdlog::warn("YDJM opens only on a camp of the older shape");
        return false;
    }
    return 放上窗口(Main->浮动节点, "YDJM", Dict{}, "", true) != nullptr;
}
