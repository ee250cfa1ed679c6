/*
 * Shows the crafting rules as a window with two views, a paged recipe list and one recipe's
 * details, of which one is visible at a time. The constructor builds the controls, and _enter_tree
 * fills them with the borrowed tools, the leader's record and the recipe lists. Choosing a list
 * row leads through 刷新物品数据, which builds the detail rows with proposed picks. From then on the
 * picks live in those rows: 当前选取 gathers them for the enable check and for the craft. After a
 * craft the details are rebuilt, since the old picks may name items that are gone.
 */
#include "items/CraftingWindow.h"

#include <cmath>

#include "engine/Button.h"
#include "engine/ButtonGroup.h"
#include "engine/Label.h"
#include "engine/Scroll.h"
#include "heroes/HeroTables.h"
#include "items/ItemCatalogue.h"
#include "items/ItemFrame.h"
#include "items/ItemPicture.h"
#include "items/WorkPicks.h"
#include "items/WorkRows.h"
#include "state/Global.h"
#include "state/HubInterface.h"
#include "state/UiSounds.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {
// A box of the recipe view shows only when it holds rows.
void 框可见(eng::VBox* 列, bool 可见) { static_cast<eng::Control*>(列->parent())->set_visible(可见); }
}  // namespace

// ------------------------------------------------------------------ NZZLX

NZZLX::NZZLX(int 类型_) : eng::BaseButton("NZZLX"), 类型(类型_) {
    // A toggle button, because 取当前选中类型 finds the current type by asking which one is pressed.
    toggle_mode = true;
    set_custom_minimum_size({48, 40});
    size_flags_h = ExpandFill;
    图片_ = add<ItemPos>("图片");
    图片_->set_custom_minimum_size({20, 20});
    图片_->set_size({20, 20});
    图片_->set_position({14, 2});
    文字_ = 物品窗口::文字(this, "文字", "", 11, false);
    文字_->set_anchors_preset(Preset::BottomWide);
    文字_->align = eng::Label::HAlign::Center;
    // The label lies over the button and must let clicks through to it.
    文字_->mouse_filter = MouseFilter::Ignore;
}

// Copies the public fields to the screen. Setting 名称, 图像 or 数量 shows nothing until this runs.
void NZZLX::刷新() {
    图片_->置图集帧(物品图集::类别, 图像);
    文字_->set_text(名称 + "(" + std::to_string(数量) + ")");
}

const std::string& NZZLX::文字() const { return 文字_->text(); }

// ------------------------------------------------------------------ NZZLB

NZZLB::NZZLB() : eng::BaseButton("NZZLB") {
    toggle_mode = true;
    set_custom_minimum_size({150, 40});
    size_flags_h = ExpandFill;
    图片_ = add<ItemPos>("图片");
    图片_->set_custom_minimum_size({36, 36});  // before the size: a size never goes below the minimum
    图片_->set_size({36, 36});
    图片_->set_position({2, 2});
    文字_ = 物品窗口::文字(this, "文字", "", 13, false);
    文字_->set_position({40, 4});
    文字_->mouse_filter = MouseFilter::Ignore;
    标记_ = 物品窗口::文字(this, "可制作", "可制作", 11, false);
    标记_->set_position({40, 22});
    标记_->color = eng::Color(0.5f, 0.9f, 0.5f, 1);
    标记_->mouse_filter = MouseFilter::Ignore;
}

void NZZLB::刷新() {
    // A row without a recipe hides itself, which is how a short last page leaves its remaining
    // rows out.
    set_visible(数据.has_value());
    if (!数据) return;
    const Var recipe = 制造::配方(*数据);
    文字_->set_text("『" + recipe.get("名称", "").str() + "』");
    图片_->置图像(Item->定义(数据->物品编号).get("图片", 0), Item->物品名称(数据->物品编号));
    标记_->set_visible(可制作);
    // A recipe that cannot be made now is only dimmed; it can still be opened to see what it
    // lacks.
    modulate = 可制作 ? eng::Color(1, 1, 1, 1) : eng::Color(1, 1, 1, 0.45f);
}

std::string NZZLB::文字() const { return 文字_->text(); }
bool NZZLB::标记可见() const { return 标记_->is_visible(); }

// ------------------------------------------------------------------ NZZJM

NZZJM::NZZJM() : 窗口("NZZJM") {
    // Only the controls are built here. Whatever depends on the game state waits for _enter_tree,
    // so a freshly built window has no type buttons and all its rows are hidden.
    auto* col = 物品窗口::铺开(this, 24, 10);
    标题_ = 物品窗口::文字(col, "标题", "制造", 16, false);
    标题_->set_bold(true);

    列表视图_ = col->add<eng::VBox>("列表视图");
    列表视图_->size_flags_v = ExpandFill;
    类型栏_ = 列表视图_->add<eng::Grid>("类型");
    类型栏_->set_columns(6);
    auto* tools = 列表视图_->add<eng::HBox>("开关");
    // The click handler stays empty because the switch works through its toggled signal, which
    // carries the new state.
    auto* only = 物品窗口::按钮(tools, "仅可制造", "只看可制作", {});
    only->toggle_mode = true;
    only->size_flags_h = ExpandFill;
    only->toggled.connect([this](bool on) { 切换仅可制造(on); });
    工具按钮_ = 物品窗口::按钮(tools, "工具间", "借用的工具", [this] { 工具面板_->show(); });
    工具按钮_->size_flags_h = ExpandFill;
    工具按钮_->hide();
    空列表_ = 物品窗口::文字(列表视图_, "空列表", "", 13);
    空列表_->color = eng::Color(1, 1, 1, 0.7f);
    空列表_->hide();
    auto* rows = 列表视图_->add<eng::Grid>("列表");
    rows->set_columns(2);
    rows->size_flags_v = ExpandFill;
    列表_ = nullptr;
    // One group for all rows, so that at most one recipe is marked as chosen.
    行组_ = eng::ButtonGroup::make();
    for (int i = 0; i < 单页展示数量; ++i) {
        auto* r = rows->add<NZZLB>();
        r->set_name("行" + std::to_string(i));
        r->set_button_group(行组_);
        // The handler keeps the row's index, not its recipe: the rows are reused for each page,
        // and 选择配方 looks up what the row holds at the time of the click.
        r->pressed.connect([this, i] { 选择配方(i); });
        r->hide();
        列表行_.push_back(r);
    }
    auto* pager = 列表视图_->add<eng::HBox>("翻页");
    物品窗口::按钮(pager, "上一页", "上一页", [this] { 翻页(-1); })->size_flags_h = ExpandFill;
    页码_ = 物品窗口::文字(pager, "页码", "1", 14, false);
    页码_->size_flags_v = ShrinkCenter;
    物品窗口::按钮(pager, "下一页", "下一页", [this] { 翻页(1); })->size_flags_h = ExpandFill;

    配方视图_ = col->add<eng::VBox>("配方视图");
    配方视图_->size_flags_v = ExpandFill;
    auto* scroll = 配方视图_->add<eng::Scroll>("滚动");
    scroll->size_flags_v = ExpandFill;
    auto* detail = scroll->add<eng::VBox>("详情");
    detail->separation = 6;
    auto* name = 物品窗口::文字(detail, "名称", "", 15, false);
    name->set_bold(true);
    介绍_ = 物品窗口::文字(detail, "介绍", "", 13);
    // Makes a framed box whose first child is its title. 清空配方视图 relies on this and removes
    // everything after child 0.
    auto 框 = [&](const char* n, const char* t) {
        auto* box = detail->add<物品框>(n)->add<eng::VBox>("列");
        物品窗口::文字(box, "标题", t, 13, false)->color = eng::Color(0.95f, 0.78f, 0.4f, 1);
        return box;
    };
    材料框_ = 框("材料", "材料");
    工具框_ = 框("工具", "工具");
    知识框_ = 框("知识", "需要的知识");
    产品框_ = 框("产出", "产出");
    // Time, warning and buttons lie outside the scroll area and stay in view however long the
    // recipe is.
    时间_ = 物品窗口::文字(配方视图_, "时间", "", 13, false);
    警告_ = 物品窗口::文字(配方视图_, "背包警告", "背包空间可能不够，放不下的物品会留在地上。", 12);
    警告_->color = eng::Color(1, 0.6f, 0.4f, 1);
    auto* buttons = 配方视图_->add<eng::HBox>("按钮");
    收藏_ = 物品窗口::按钮(buttons, "收藏", "收藏", {});
    收藏_->toggle_mode = true;
    收藏_->toggled.connect([this](bool on) { 切换收藏(on); });
    制造_ = 物品窗口::按钮(buttons, "制造", "制作", [this] { 制造物品(); });
    制造_->size_flags_h = ExpandFill;
    物品窗口::按钮(buttons, "返回", "返回", [this] { 返回(); });
    配方视图_->hide();

    工具面板_ = add<物品框>("工具面板", eng::Color(0.08f, 0.08f, 0.1f, 1), 10);
    工具面板_->set_anchors_preset(Preset::Center);
    auto* panel = 工具面板_->add<eng::VBox>("列");
    物品窗口::文字(panel, "标题", "此处可以借用的工具:", 14, false);
    panel->add<eng::HBox>("工具");
    物品窗口::按钮(panel, "收起", "收起", [this] { 工具面板_->hide(); });
    工具面板_->hide();

    物品窗口::按钮(col, "关闭", "关闭", [this] { 关闭窗口(); })->add_to_group(eng::kCloseControlGroup);
}

void NZZJM::_enter_tree() {
    窗口::_enter_tree();
    // Entering the tree again must not add a second set of type buttons and tools.
    if (已搭建_) return;
    已搭建_ = true;
    add_to_group("制造界面");
    // Lets other code ask for the borrowed tools by method name, without knowing this class; the
    // argument is ignored.
    bind_method("取可用工具", [this](const Array&) { return Var(可用工具); });
    // The tools and the leader's record must be in place before 自动类型 below, because filling the
    // list checks recipes against both.
    可用工具 = Global->取可用工具();
    if (!可用工具.empty()) {
        工具按钮_->show();
        auto* box = 工具面板_->find_as<eng::HBox>("列/工具");
        for (const Var& t : 可用工具) {
            auto* jp = box->add<JP>();
            jp->道具类 = t;
            jp->刷新();
        }
    }
    英雄数据 = 制造::制作者::当前领袖();
    // Paired with the call with false in _exit_tree.
    Hub->主界面处理(true);
    // Built before the type buttons, since each shows the length of its list.
    物品制作清单 = 制造::建立清单();
    类型组_ = eng::ButtonGroup::make();
    for (const auto& [k, row] : Item->类型) {
        const int code = 物品窗口::键码(k);
        auto* b = 类型栏_->add<NZZLX>(code);
        b->图像 = row.get("图像", 0).ii();
        b->名称 = row.get("名称", "").str();
        b->数量 = static_cast<int>(物品制作清单[code].size());
        b->set_button_group(类型组_);
        b->pressed.connect([this, code] {
            Hub->播放音效(界面音效::确认);
            // Back to the first page before the list is filled: a page number from a longer list
            // could lie past the end of this one.
            当前页面 = 0;
            自动类型(code);
        });
        b->刷新();
        类型按钮_.push_back(b);
    }
    Hub->播放音效(界面音效::打开);
    // Marks the button without its signals, so its handler does not run; the list is therefore
    // filled by the direct call below.
    if (!类型按钮_.empty()) 类型按钮_.front()->set_pressed_no_signal(true);
    当前类型_ = 类型按钮_.empty() ? 0 : 类型按钮_.front()->类型;
    自动类型(当前类型_);
    显示列表(true);
}

void NZZJM::_exit_tree() {
    Hub->主界面处理(false);
    窗口::_exit_tree();
}

void NZZJM::关闭窗口() {
    // A second request to close does nothing.
    if (!已关闭()) 关闭();
}

void NZZJM::显示列表(bool 列表) {
    列表视图_->set_visible(列表);
    配方视图_->set_visible(!列表);
}

// ------------------------------------------------------------------ list view

void NZZJM::制造界面初始化() {
    // Picks up favourites and unlocks changed since the last build, and updates the counts on the
    // type buttons. The visible rows are not touched; 刷新列表 has to follow.
    物品制作清单 = 制造::建立清单();
    for (NZZLX* b : 类型按钮_) {
        b->数量 = static_cast<int>(物品制作清单[b->类型].size());
        b->刷新();
    }
}

bool NZZJM::检测制造(const Var& 配方) const { return 制造::检测制造(配方, 英雄数据, 可用工具); }

// Returns a reference, with a static empty list standing in for an unknown type. It points into
// 物品制作清单, so it must not be held across a rebuild of the lists.
const std::vector<制造::配方引用>& NZZJM::当前清单() const {
    static const std::vector<制造::配方引用> none;
    auto it = 物品制作清单.find(当前类型_);
    return it == 物品制作清单.end() ? none : it->second;
}

void NZZJM::自动类型(int 类型) {
    当前类型_ = 类型;
    刷新列表();
}

void NZZJM::刷新列表() {
    const auto& list = 当前清单();
    std::vector<std::pair<制造::配方引用, bool>> shown;
    // The filtered view has to check the whole list, since the number of pages depends on how many
    // recipes pass. The unfiltered view checks no more than one page.
    if (仅可制造) {
        可见清单_.clear();
        for (const auto& r : list)
            if (检测制造(制造::配方(r))) 可见清单_.push_back(r);
        仅可见翻页数量 = static_cast<int>(可见清单_.size());
        // Skips the earlier pages: with 10 rows to a page, page 2 would start at entry 20 and stop
        // at the list's end or after ten entries.
        for (size_t i = static_cast<size_t>(当前页面) * 单页展示数量; i < 可见清单_.size() && shown.size() < 单页展示数量; ++i)
            shown.emplace_back(可见清单_[i], true);
    } else {
        // Only the page's recipes are checked.
        for (size_t i = static_cast<size_t>(当前页面) * 单页展示数量; i < list.size() && shown.size() < 单页展示数量; ++i)
            shown.emplace_back(list[i], 检测制造(制造::配方(list[i])));
    }
    // All rows are written each time. Those beyond the shown recipes lose their old one, so a
    // click cannot reach a recipe of the previous page.
    for (size_t i = 0; i < 列表行_.size(); ++i) {
        NZZLB* row = 列表行_[i];
        row->数据 = i < shown.size() ? std::optional<制造::配方引用>(shown[i].first) : std::nullopt;
        row->可制作 = i < shown.size() && shown[i].second;
        row->刷新();
    }
    // An empty list says why, or the player is left looking at nothing.
    if (!shown.empty()) 空列表_->set_text("");
    else if (仅可制造) 空列表_->set_text(list.empty() ? "这一类还没有已知的配方。" : "这一类的配方现在都做不了：缺材料、工具或知识。");
    else 空列表_->set_text("这一类还没有已知的配方。");
    空列表_->set_visible(!空列表_->text().empty());
    页码_->set_text(std::to_string(当前页面 + 1));
}

std::string NZZJM::空列表文字() const { return 空列表_->is_visible() ? 空列表_->text() : ""; }

void NZZJM::翻页(int 步) {
    Hub->播放音效(界面音效::点击);
    // The filtered count comes from the last 刷新列表; the checks are not repeated here.
    const int n = 仅可制造 ? 仅可见翻页数量 : static_cast<int>(当前清单().size());
    // Rounds up: 21 recipes at 10 a page give (21 + 9) / 10 = 3 pages, numbered 0 to 2. With no
    // recipes the limit is 0, and the max below keeps the page at 0.
    const int limit = (n + 单页展示数量 - 1) / 单页展示数量;
    const int page = std::clamp(当前页面 + 步, 0, std::max(limit - 1, 0));
    if (page != 当前页面) {
        当前页面 = page;
        刷新列表();
        // The rows now hold other recipes, so the mark of the old choice is removed, silently.
        for (NZZLB* r : 列表行_) r->set_pressed_no_signal(false);
        清空配方视图();
        显示列表(true);
    }
    页码_->set_text(std::to_string(当前页面 + 1));
}

void NZZJM::切换仅可制造(bool 开) {
    Hub->播放音效(界面音效::点击);
    仅可制造 = 开;
    当前页面 = 0;
    刷新列表();
}

void NZZJM::选择配方(int 行) {
    // Also turns away a row that holds no recipe at the moment.
    if (行 < 0 || static_cast<size_t>(行) >= 列表行_.size() || !列表行_[static_cast<size_t>(行)]->数据) return;
    配方编号 = *列表行_[static_cast<size_t>(行)]->数据;
    刷新物品数据(配方编号.物品编号, 配方编号.配方编号);
    // Dropped only after the view was built, because 刷新物品数据 reads it. A preferred tool thus serves
    // one choice and does not carry over to the next recipe.
    优先使用工具.reset();
    Hub->播放音效(界面音效::点击);
}

int NZZJM::取当前选中类型() const {
    for (NZZLX* b : 类型按钮_)
        if (b->is_pressed()) return b->类型;
    // With nothing pressed the answer is 0, the list of all unlocked recipes.
    return 0;
}

std::optional<制造::配方引用> NZZJM::取当前选中目标() const {
    for (NZZLB* r : 列表行_)
        if (r->is_pressed() && r->数据) return r->数据;
    return std::nullopt;
}

std::string NZZJM::页码() const { return 页码_->text(); }

// ------------------------------------------------------------------ recipe view

void NZZJM::清空配方视图() {
    // Frees from the end and stops at the title, which stays for the next recipe.
    for (auto* box : {材料框_, 工具框_, 知识框_, 产品框_})
        while (box->child_count() > 1) box->child(box->child_count() - 1)->free();
    // These lists hold plain pointers to the rows just freed, so they must be emptied along with
    // them.
    材料行_.clear();
    工具行_.clear();
    产品行_.clear();
    // Without rows there is nothing to craft from; 制造条件检测 enables the button again once the picks
    // suffice.
    制造_->set_disabled(true);
    时间_->hide();
}

void NZZJM::刷新物品数据(int 物品编号, int 配方编号_) {
    配方编号 = {物品编号, 配方编号_};
    // Set without a signal, or 切换收藏 would run, write the favourite again and play its sound.
    收藏_->set_pressed_no_signal(制造::是收藏(配方编号));
    收藏_->set_text(收藏_->is_pressed() ? "已收藏" : "收藏");
    // The detail view must be visible before the last line of this method, as 制造条件检测 returns at
    // once while it is hidden.
    显示列表(false);
    清空配方视图();
    // The rows below keep parts of the recipe, so they get a deep copy and cannot alter the
    // catalogue.
    const Var recipe = 制造::配方(配方编号).duplicate(true);
    find_as<eng::Label>("窗体/列/配方视图/滚动/详情/名称")->set_text("『" + recipe.get("名称", "").str() + "』");
    const std::string intro = recipe.get("介绍", "").is_text() ? recipe.get("介绍", "").s() : "";
    介绍_->set_visible(!intro.empty());
    介绍_->set_text(intro);
    // Holds one entry per material and tool row in recipe order, so the loops can use the same
    // index for both.
    const 制造::选取 picks = 制造::自动选取(recipe, 可用工具, 优先使用工具);

    const Array mats = recipe.get("材料", Array{}).arr();
    框可见(材料框_, !mats.empty());
    for (size_t i = 0; i < mats.size(); ++i) {
        auto made = std::make_unique<NZZGJ>();
        made->数据 = mats[i];
        made->路径 = this;
        // A row for which nothing was found keeps 编号 unset, and 当前选取 turns that into an empty
        // pick.
        if (!picks.材料[i].empty()) made->编号 = picks.材料[i];
        材料行_.push_back(材料框_->add_child(std::move(made)));
    }
    const Array tools = recipe.get("工具", Array{}).arr();
    框可见(工具框_, !tools.empty());
    for (size_t i = 0; i < tools.size(); ++i) {
        auto made = std::make_unique<NZZGJ>();
        made->类型 = true;
        made->耐久度损耗 = tools[i].get("耐久度损耗", 1).ii(1);
        // A tool row passes on its requirement alone; its durability loss travels in the field
        // above.
        made->数据 = Dict{{"要求", 工作选取::工具要求(tools[i])}};
        made->路径 = this;
        if (!picks.工具[i].empty()) made->编号 = picks.工具[i];
        工具行_.push_back(工具框_->add_child(std::move(made)));
    }
    const auto knowledge = 制造::知识要求(recipe);
    框可见(知识框_, !knowledge.empty());
    for (const auto& [k, lv] : knowledge) {
        const int have = 英雄数据.知识等级(k);
        auto* line = 知识框_->add<eng::HBox>("知识");
        auto* n = 物品窗口::文字(line, "名称", ClassHero->知识.get(k, {}).get("名称", "").str(), 13, false);
        n->size_flags_h = ExpandFill;
        auto* v = 物品窗口::文字(line, "等级", std::to_string(have) + "/" + std::to_string(lv), 13, false);
        // A level that is too low turns both name and numbers red.
        if (have < lv) n->color = v->color = eng::Color(1, 0.45f, 0.4f, 1);
    }
    const Array products = recipe.get("产出", Array{}).arr();
    框可见(产品框_, !products.empty());
    for (const Var& p : products) {
        auto made = std::make_unique<NZZCL>();
        made->数据 = Dict{{"编号", p.get("编号", -1)}, {"数量", p.get("数量", 1)}};
        made->产品数据 = p.get("额外数据", Dict{});
        产品行_.push_back(产品框_->add_child(std::move(made)));
    }
    const int t = recipe.get("花费时间", 60).ii(60);
    // Hidden only when the recipe itself states 0. A recipe without the entry shows the default of
    // 60, the same default 制作 uses.
    时间_->set_visible(!(recipe.has("花费时间") && recipe.get("花费时间").f() == 0));
    // This is the recipe's full time. A single craft passes an hour at most, so 180 here still
    // costs no more than 60 minutes now.
    时间_->set_text("制作时间:" + std::to_string(t));
    // Comes last because it reads the picks out of the rows created above.
    制造条件检测();
}

制造::选取 NZZJM::当前选取() const {
    制造::选取 s;
    // Unfilled rows still add an empty entry; leaving them out would shift later picks onto the
    // wrong recipe row.
    for (NZZGJ* r : 材料行_) s.材料.push_back(r->编号 ? *r->编号 : std::vector<ItemSlotRef>{});
    for (NZZGJ* r : 工具行_) s.工具.push_back(r->编号 ? *r->编号 : std::vector<ItemSlotRef>{});
    return s;
}

void NZZJM::制造条件检测() {
    if (!配方视图_->is_visible()) return;
    const Var recipe = 制造::配方(配方编号);
    制造_->set_disabled(!制造::可以制造(recipe, 当前选取(), 英雄数据));
    // The space warning informs and does not disable crafting. A recipe with 无视背包空间数 never raises
    // it.
    警告_->set_visible(!recipe.get("无视背包空间数", false).truthy() && 制造::背包剩余空间(recipe) < 0);
}

// Gives the keys of all current picks in the form 制造::自动选取 uses to keep one item to one row.
std::vector<std::string> NZZJM::取已选择物品数组() {
    std::vector<std::string> out;
    for (auto* rows : {&工具行_, &材料行_})
        for (NZZGJ* r : *rows)
            if (r->编号)
                for (const auto& k : 工作选取::键(*r->编号)) out.push_back(k);
    return out;
}

// To be called before a recipe is chosen. The index is not checked here; 自动选取 ignores one outside
// the array or at an empty slot.
void NZZJM::置优先使用工具(const Array& 数组, int 编号) { 优先使用工具 = 制造::优先工具{数组, 编号}; }

void NZZJM::制造物品() {
    if (!配方视图_->is_visible() || 制造_->disabled()) return;
    const Var recipe = 制造::配方(配方编号);
    const 制造::选取 picks = 当前选取();
    // Asked again on the picks as they are now, since the button shows the result of an earlier
    // check.
    if (!制造::可以制造(recipe, picks, 英雄数据)) return;
    // Every pick must still lie where it was chosen; a stale view is rebuilt instead.
    for (const auto& row : picks.材料)
        for (const auto& p : row)
            if (!工作选取::仍在(p)) return 刷新物品数据(配方编号.物品编号, 配方编号.配方编号);
    // Tools are tested before anything is consumed, so a missing one cannot leave a craft half
    // done.
    for (const auto& row : picks.工具)
        for (const auto& p : row)
            if (!工作选取::仍在(p)) return 刷新物品数据(配方编号.物品编号, 配方编号.配方编号);
    const 制造::结果 r = 制造::制作(recipe, picks, 英雄数据, eng::Random::game());
    // Rebuilt straight after the craft, before time passes, so that the rows no longer hold
    // consumed materials. New picks are proposed, ready for another craft of the same recipe.
    刷新物品数据(配方编号.物品编号, 配方编号.配方编号);
    // Time passes once the products exist.
    Hub->时间流逝(r.分钟);
    Hub->播放音效(界面音效::完成);
    // One press counts as one craft, whatever the number of products.
    制造::计入制造();
    Hub->新刷新仓库();
    Hub->刷新英雄页面();
}

void NZZJM::切换收藏(bool 开) {
    // Stored at once, while the favourites list and its count follow when 返回 rebuilds the lists.
    制造::置收藏(配方编号, 开);
    收藏_->set_text(开 ? "已收藏" : "收藏");
    Hub->播放音效(界面音效::点击);
}

void NZZJM::返回() {
    Hub->播放音效(界面音效::点击);
    清空配方视图();
    显示列表(true);
    // The lists are rebuilt first because 刷新列表 fills its rows from them. Both are needed: crafting
    // may have used up what other recipes ask for.
    制造界面初始化();
    刷新列表();
}

bool NZZJM::配方视图可见() const { return 配方视图_->is_visible(); }
std::string NZZJM::时间文字() const { return 配方视图_->is_visible() && 时间_->is_visible() ? 时间_->text() : ""; }
// Tests the view as well, because the button keeps its own state while the view around it is
// hidden.
bool NZZJM::制造可用() const { return 配方视图_->is_visible() && !制造_->disabled(); }
bool NZZJM::空间警告可见() const { return 配方视图_->is_visible() && 警告_->is_visible(); }
bool NZZJM::工具面板按钮可见() const { return 工具按钮_->is_visible(); }
bool NZZJM::收藏开() const { return 收藏_->is_pressed(); }

std::vector<std::string> NZZJM::知识行() const {
    std::vector<std::string> out;
    // The cast passes over the box's title, which is a label and not a row. Each entry reads name,
    // held level and required level, such as "烹饪 2/3".
    for (const auto& c : 知识框_->children())
        if (auto* line = dynamic_cast<eng::HBox*>(c.get()))
            out.push_back(line->find_as<eng::Label>("名称")->text() + " " + line->find_as<eng::Label>("等级")->text());
    return out;
}
