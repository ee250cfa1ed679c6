// The hero window's equipment page: the twelve equipment slots with their blocking
// words and the two-handed span, the party's bag 30 cells a page with its pager and
// the drag page flip, the two sorts, and the eat, trash and use zones.
#include <cmath>

#include "engine/Button.h"
#include "engine/Gui.h"
#include "engine/ButtonGroup.h"
#include "engine/Label.h"
#include "engine/ProgressBar.h"
#include "engine/Renderer.h"
#include "engine/SceneTree.h"
#include "engine/Scroll.h"
#include "engine/Tween.h"
#include "heroes/Hero.h"
#include "items/DropZones.h"
#include "party/HeroWindow.h"
#include "items/InventoryCell.h"
#include "items/ItemCatalogue.h"
#include "items/ItemFrame.h"
#include "items/SlotView.h"
#include "state/Global.h"
#include "state/HubInterface.h"
#include "state/Lord.h"
#include "state/UiSounds.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {

// Five rows of the six-column bag grid.
constexpr int 每页 = 30;
constexpr float 格宽 = 48;

// One equipment slot's fixed description, kept in kSlots at the slot's own number.
struct 槽 {
    // Passed to the cell as its 格子图像.
    int 剪影;
    int 组;  // 0 clothing, 1 weapons, 2 tools, 3 accessories
    // A worn item carrying this word blocks the slot.
    int 禁用词;
};
// The index is the slot number used by the hero's worn list, not the order on screen. Slots 6, 7
// and 8 share one word, as do 9 and 11, so one such word blocks the whole set.
const 槽 kSlots[12] = {
    {0, 0, 词条代码::禁用帽子},  {2, 0, 词条代码::禁用面部}, {3, 0, 词条代码::禁用鞋袜}, {5, 0, 词条代码::禁用衣服},
    {1, 1, 词条代码::禁用主手},  {4, 1, 词条代码::禁用副手}, {8, 2, 词条代码::禁用道具}, {8, 2, 词条代码::禁用道具},
    {8, 2, 词条代码::禁用道具},  {10, 3, 词条代码::禁用配饰}, {11, 0, 词条代码::禁用裤子}, {10, 3, 词条代码::禁用配饰},
};
const char* const kGroups[4] = {"服装", "武器", "道具", "配饰"};

// The flip wait shortens with every flip in a row: 9th tick, then 7, 5 and 4 later.
int 翻页阈值(int 次数) { return std::max(8 - 2 * 次数, 3); }

}  // namespace

// Builds the page's fixed parts once. The bag grid stays empty until 新运算仓库 finds it by its node
// path and adds the cells, so renaming the node "背包" or moving it breaks that lookup.
void NYXJD::搭建装备(eng::VBox* 页) {
    auto* tabs = 页->add<eng::HBox>("子页签");
    子页签组_ = eng::ButtonGroup::make();
    static const char* const names[3] = {"装备栏", "损伤", "需求"};
    for (int i = 1; i <= 3; ++i) {
        auto* b = 物品窗口::按钮(tabs, "按钮" + std::to_string(i), names[i - 1], {});
        b->toggle_mode = true;
        b->set_font_size(12);
        b->size_flags_h = ExpandFill;
        b->set_button_group(子页签组_);
        b->pressed.connect([this, i] { 切换背包页面(true, i); });
        子页签_.push_back(b);
    }
    // Set without a signal because the handler would switch sub-pages that do not exist yet.
    子页签_[0]->set_pressed_no_signal(true);
    auto* area = 页->add<eng::Scroll>("子页区");
    area->set_custom_minimum_size({0, 168});
    auto* pages = area->add<eng::VBox>("子页");
    for (int i = 1; i <= 3; ++i) {
        auto* p = pages->add<eng::VBox>("页面" + std::to_string(i));
        p->separation = 2;
        子页_[i] = p;
        if (i > 1) p->hide();
    }
    // Sub-page 1: the equipment grid in its four boxes, on three rows (seven cells
    // in a row would not fit a phone's width): clothing, then weapons and tools, then
    // the accessories.
    auto* grid = 子页_[1];
    auto* row1 = grid->add<eng::HBox>("行1");
    auto* row2 = grid->add<eng::HBox>("行2");
    auto* row3 = grid->add<eng::HBox>("行3");
    eng::HBox* boxes[4] = {row1->add<eng::HBox>(kGroups[0]), row2->add<eng::HBox>(kGroups[1]),
                           row2->add<eng::HBox>(kGroups[2]), row3->add<eng::HBox>(kGroups[3])};
    for (auto* b : boxes) b->separation = 2;
    // Sized up front because the loop below fills it by slot number, out of order.
    装备格_.resize(12);
    // One item at a time is chosen, worn or in the bag; a second tap on it lets it go.
    选中组_ = eng::ButtonGroup::make();
    选中组_->allow_unpress = true;
    // This is the display order: slot 10 comes right after 3 to join the clothing box, while 装备格_
    // stays indexed by slot number.
    for (int s : {0, 1, 2, 3, 10, 4, 5, 6, 7, 8, 9, 11}) {
        auto cell = std::make_unique<背包_存储单元类>("格子" + std::to_string(s));
        cell->格子图像 = kSlots[s].剪影;
        cell->显示格框 = true;
        // Says which list the cell's 编号 refers to; the chosen-item code passes it on as 来源.
        cell->放下位来源 = "装备";
        cell->类型 = 0;
        cell->set_custom_minimum_size({格宽, 格宽});
        装备格_[static_cast<size_t>(s)] = boxes[kSlots[s].组]->add_child(std::move(cell));
        接上选中(装备格_[static_cast<size_t>(s)]);
    }
    // Bag, pager, sort and the drop zones.
    auto* bag = 页->add<eng::Grid>("背包");
    bag->set_columns(6);
    bag->h_separation = bag->v_separation = 2;
    auto* pager = 页->add<eng::HBox>("翻页");
    for (int 方向 : {0, 1}) {
        auto* b = 物品窗口::按钮(pager, 方向 == 0 ? "上一位" : "下一位", 方向 == 0 ? "上一页" : "下一页",
                                 [this, 方向] { 更换仓库页面(方向 == 0 ? -1 : 1); });
        b->size_flags_h = ExpandFill;
        auto* bar = b->add<eng::ProgressBar>("进度");
        bar->set_custom_minimum_size({0, 3});
        bar->set_size({0, 3});  // a preset places the current size at the edge
        bar->set_anchors_preset(Preset::BottomWide);
        // The scale fits the first and longest wait, 9 ticks. Later flips in a row come sooner, so
        // the bar then restarts before it is full.
        bar->max_value = 翻页阈值(0) + 1;
        bar->mouse_filter = MouseFilter::Ignore;
        // Entering with nothing held is a plain hover and must not start the flip clock.
        b->mouse_entered.connect([this, 方向] {
            const eng::Gui* g = eng::Gui::find(tree());
            进入翻页按钮(方向 == 0 ? -1 : 1, g && (g->pressed() || g->is_dragging()));
        });
        b->mouse_exited.connect([this, 方向] { 离开翻页按钮(方向 == 0 ? -1 : 1); });
        翻页钮_[方向].按钮 = b;
        翻页钮_[方向].条 = bar;
        // Added in the first pass, so the page number sits between the two buttons.
        if (方向 == 0) {
            仓库页码_ = 物品窗口::文字(pager, "仓库页面", "1/1", 13, false);
            仓库页码_->size_flags_v = ShrinkCenter;
        }
    }
    auto* tools = 页->add<eng::HBox>("整理");
    物品窗口::按钮(tools, "整理背包", "整理", [this] { 整理背包(); });
    物品窗口::按钮(tools, "排序方式", "排序…", [this] { 排序条件_->show(); });
    auto zone = [&](std::unique_ptr<放置区> z, const char* 字) {
        z->set_custom_minimum_size({52, 34});
        z->size_flags_h = ExpandFill;
        auto* raw = tools->add_child(std::move(z));
        // A drop target shows as an outlined box with its word in the middle.
        raw->draw_fn = [raw](eng::Renderer& r) {
            const eng::Rect2 box{{1, 1}, raw->size() - eng::Vec2{2, 2}};
            r.fill_rect(box, {0.16f, 0.16f, 0.19f, 1});
            // Only the trash zone has a highlight; for the other two the cast gives null and the
            // plain outline is drawn.
            const auto* trash = dynamic_cast<const LJ*>(raw);
            const bool lit = trash && trash->高亮();
            r.draw_rect(box, lit ? eng::Color{0.98f, 0.85f, 0.3f, 1} : eng::Color{0.42f, 0.42f, 0.48f, 1}, lit ? 2.f : 1.f);
        };
        auto* l = 物品窗口::文字(raw, "文字", 字, 12, false);
        l->set_anchors_preset(Preset::Center);
        l->mouse_filter = MouseFilter::Ignore;
        return raw;
    };
    // The cast back is valid because zone returns the very object it was handed, seen through its
    // base class.
    食用区_ = static_cast<Food_Using*>(zone(std::make_unique<Food_Using>(), "食用"));
    使用区_ = static_cast<SYL*>(zone(std::make_unique<SYL>(), "使用"));
    zone(std::make_unique<LJ>(), "丢弃");
    // Besides taking a drop, the eat and use zones act on the item chosen by a tap.
    食用区_->可点按 = 使用区_->可点按 = true;
    食用区_->点按.connect([this] { 食用选中(); });
    使用区_->点按.connect([this] { 使用选中(); });

    // The sort-order popup: three exclusive choices; its confirm sorts by the choice.
    auto* pop = add<物品框>("排序条件", eng::Color(0.08f, 0.08f, 0.1f, 1), 10);
    pop->set_anchors_preset(Preset::Center);
    auto* pc = pop->add<eng::VBox>("列");
    物品窗口::文字(pc, "标题", "按什么顺序整理背包?", 14, false);
    auto group = eng::ButtonGroup::make();
    static const char* const orders[3] = {"物品编号", "价值", "耐久度"};
    for (int i = 0; i < 3; ++i) {
        auto* b = 物品窗口::按钮(pc, std::string("条件") + std::to_string(i + 1), orders[i], {});
        b->toggle_mode = true;
        b->set_button_group(group);
        b->pressed.connect([this, i] { 置排序方式(i); });
        if (i == 0) b->set_pressed_no_signal(true);
    }
    // The argument selects the overload that sorts by 排序方式_; the one without arguments hands the
    // work to Global.
    物品窗口::按钮(pc, "确定", "整理", [this, pop] {
        整理背包(1);
        pop->hide();
    });
    pop->hide();
    排序条件_ = pop;
}

// ------------------------------------------------------------------ equipment grid

void NYXJD::刷新装备格(const Var&) {
    // Works in passes over the twelve slots: read the worn items, collect the blocked slots, find
    // a two-handed item, and only then draw. Drawing waits because an item in a later slot can
    // block an earlier one.
    auto hero = 当前英雄对象().as<英雄_数据基类>();
    if (!hero) return;
    const Array worn = hero->装备列表();
    std::fill(禁用_.begin(), 禁用_.end(), false);
    std::vector<Var> views(12);
    for (size_t s = 0; s < 12; ++s)
        if (!worn.get(static_cast<int64_t>(s), {}).is_null()) views[s] = 槽位视图::取属性(worn[s]);
    for (size_t s = 0; s < 12; ++s) {
        // An item in a slot that is already blocked adds no blocks of its own, so slot order
        // matters: if the item in slot 0 blocks slot 1, the words of the item in slot 1 are not
        // read.
        if (views[s].is_null() || 禁用_[s]) continue;
        for (const Var& w : views[s].get("词条", Array{}).arr())
            for (size_t t = 0; t < 12; ++t)
                if (w.ii(-1) == kSlots[t].禁用词) 禁用_[t] = true;
    }
    auto 双手 = [&](size_t s) { return !views[s].is_null() && Item->取物品词条(views[s], 词条代码::双手武器); };
    // The main hand, slot 4, wins if both hands hold a two-handed item; -1 means neither does.
    const int span = 双手(4) ? 4 : 双手(5) ? 5 : -1;
    for (size_t s = 0; s < 12; ++s) {
        背包_存储单元类* c = 装备格_[s];
        c->显示禁用图标(禁用_[s]);
        if (views[s].is_null()) {
            c->置存在(false);
        } else {
            c->置存在(true);
            c->刷新物品(views[s], true);
        }
        标记选中(c, worn.get(static_cast<int64_t>(s), {}));
        if (s == 4 || s == 5) {
            // The hand that does not hold the two-handed item is hidden and the other cell grows
            // from 48 to 96. With a span of -1 both return to view at normal width.
            const bool covered = span >= 0 && static_cast<int>(s) != span;
            c->set_visible(!covered);
            c->set_custom_minimum_size({static_cast<int>(s) == span ? 格宽 * 2 : 格宽, 格宽});
        }
    }
}

// Numbers outside 0 to 11 are skipped, so callers may pass a list that contains -1.
void NYXJD::处理格子(const std::vector<int>& 格子, bool 显示) {
    for (int s : 格子)
        if (s >= 0 && s < 12) 装备格_[static_cast<size_t>(s)]->提示动画(显示);
}

void NYXJD::高亮格子(const std::vector<int>& 格子) {
    for (int s : 格子) {
        if (s < 0 || s >= 12) continue;
        // Counted even if no tween can be made, so 高亮次数 reports requests rather than finished
        // flashes.
        ++高亮_[static_cast<size_t>(s)];
        背包_存储单元类* c = 装备格_[static_cast<size_t>(s)];
        // The attention flash "提醒": red fading back to the cell's own colour.
        if (auto tw = eng::Tween::create(c))
            tw->tween_property<float>([c](float t) { c->self_modulate = eng::Color(1, 0.4f + 0.6f * t, 0.4f + 0.6f * t, 1); },
                                      [] { return 0.f; }, 1.f, 0.5);
    }
}

bool NYXJD::禁用显示(int 格) const { return 格 >= 0 && 格 < 12 && 禁用_[static_cast<size_t>(格)]; }
bool NYXJD::提示显示(int 格) const { return 格 >= 0 && 格 < 12 && 装备格_[static_cast<size_t>(格)]->提示中(); }
int NYXJD::高亮次数(int 格) const { return 格 >= 0 && 格 < 12 ? 高亮_[static_cast<size_t>(格)] : 0; }

// ------------------------------------------------------------------ bag

void NYXJD::新运算仓库() {
    Lord->运算背包数量();
    auto* grid = find_as<eng::Grid>("窗体/列/英雄操作/界面2/背包");
    // The cells are made once and reused for all pages; a later call finds 30 and adds none.
    while (背包格_.size() < 每页) {
        auto cell = std::make_unique<背包_存储单元类>(std::to_string(背包格_.size()));
        cell->放下位来源 = "仓库";
        cell->显示格框 = true;
        cell->类型 = 0;
        cell->数组 = Lord->背包;
        cell->set_custom_minimum_size({格宽, 格宽});
        背包格_.push_back(grid->add_child(std::move(cell)));
        接上选中(背包格_.back());
    }
    // A step of 0 keeps the page but clamps it again, which matters when the bag has shrunk, and
    // redraws the cells.
    更换仓库页面(0, "普通", false);
}

// Cell i shows bag entry page × 30 + i, so on the third page, index 2, cell 4 shows entry 64.
// Cells beyond the end of the bag are hidden, while null entries within it stay visible as empty
// cells.
void NYXJD::新刷新仓库() {
    const Array bag = Lord->背包;
    const size_t base = static_cast<size_t>(仓库页_) * 每页;
    for (size_t i = 0; i < 背包格_.size(); ++i) {
        背包_存储单元类* c = 背包格_[i];
        const size_t at = base + i;
        // Renewed on each redraw so that a cell does not keep working on an array the bag no
        // longer uses.
        c->数组 = bag;
        if (at >= bag.size()) {
            c->hide();
            // A hidden cell lets go of its press without a signal; with one, the pressed handler
            // would run and change 选中物_.
            c->set_pressed_no_signal(false);
            continue;
        }
        c->show();
        c->编号 = static_cast<int>(at);
        const Var it = bag[at];
        if (it.is_null()) {
            c->置存在(false);
            continue;
        }
        const Var v = 槽位视图::取属性(it);
        c->置存在(true);
        c->特殊(Item->取物品词条(v, 词条代码::特殊));
        c->刷新物品(v, true);
        标记选中(c, it);
    }
}

// ------------------------------------------------------------------ the chosen item

void NYXJD::接上选中(背包_存储单元类* 格) {
    格->可选中 = true;
    格->set_button_group(选中组_);
    // Remembers the item, not the cell, because paging and sorting change what a cell shows. When
    // the tap released the cell, the memory is cleared to null.
    格->pressed.connect([this, 格] {
        选中物_ = 格->is_pressed() ? 来源数组(格->放下位来源, 格->数组, false, tree()).get(格->编号, {}) : Var();
    });
}

// A redraw marks the cell that shows the chosen item, wherever it went, and no other.
void NYXJD::标记选中(背包_存储单元类* 格, const Var& 物) {
    // No signal is sent, as the handler would overwrite 选中物_ in the middle of a redraw. The null
    // tests keep an empty cell from matching when nothing is chosen.
    格->set_pressed_no_signal(!物.is_null() && !选中物_.is_null() && 物 == 选中物_);
}

// Returns the pressed cell only while it is on screen and shows itself as chosen, otherwise null;
// 选中载荷 then searches for the item itself.
背包_存储单元类* NYXJD::选中格() const {
    auto* c = 选中组_ ? dynamic_cast<背包_存储单元类*>(选中组_->pressed_button()) : nullptr;
    return c && c->is_visible_in_tree() && c->已选中显示() ? c : nullptr;
}

// Describes the chosen item in the form that the zones' 放下物品 takes, so a tap can follow the same
// path as a drop. It asks the visible cell first, then searches the bag, then the current hero's
// worn items.
std::optional<Var> NYXJD::选中载荷() {
    if (背包_存储单元类* c = 选中格())
        return Var(Dict{{"位置", c->编号}, {"来源", c->放下位来源}, {"数组", c->数组.is_array() ? c->数组 : Var()}});
    // Out of sight (another bag page, the worn grid behind another sub-page) it is still chosen.
    if (选中物_.is_null()) return std::nullopt;
    for (size_t i = 0; i < Lord->背包.size(); ++i)
        if (Lord->背包[i] == 选中物_)
            return Var(Dict{{"位置", static_cast<int64_t>(i)}, {"来源", "仓库"}, {"数组", Lord->背包}});
    if (auto hero = 当前英雄对象().as<英雄_数据基类>()) {
        const Array worn = hero->装备列表();
        for (size_t s = 0; s < worn.size(); ++s)
            if (worn[s] == 选中物_) return Var(Dict{{"位置", static_cast<int64_t>(s)}, {"来源", "装备"}, {"数组", Var()}});
    }
    // The remembered item is in neither place, for instance because it was used up or the hero was
    // changed; callers treat this as nothing chosen.
    return std::nullopt;
}

// Accepts items from the bag and worn ones alike, and leaves the decision whether the item can be
// eaten to the zone.
void NYXJD::食用选中() {
    const std::optional<Var> p = 选中载荷();
    if (!p) {
        Hub->新增提示("请先点选要食用的物品。");
        Hub->播放音效(界面音效::拒绝);
        return;
    }
    食用区_->放下物品(*p);
}

// Stricter than 食用选中: a worn item is refused here, before the zone sees it.
void NYXJD::使用选中() {
    const std::optional<Var> p = 选中载荷();
    if (!p) {
        Hub->新增提示("请先点选要使用的物品。");
        Hub->播放音效(界面音效::拒绝);
    } else if (p->get("来源", "").s() != "仓库") {
        Hub->新增提示("只有背包里的物品可以向英雄使用。");
        Hub->播放音效(界面音效::拒绝);
    } else {
        使用区_->放下物品(*p);
    }
}

// Moves by 步 pages and stays within the bag. With 60 entries the last index is 59 / 30 = 1 and the
// label counts 89 / 30 = 2 pages; one more entry makes them 2 and 3. The text argument has no
// effect.
void NYXJD::更换仓库页面(int 步, const std::string&, bool 声音) {
    const int size = static_cast<int>(Lord->背包.size());
    const int last = size > 0 ? (size - 1) / 每页 : 0;
    仓库页_ = std::clamp(仓库页_ + 步, 0, last);
    const int pages = (size + 每页 - 1) / 每页;
    仓库页码_->set_text(std::to_string(仓库页_ + 1) + "/" + std::to_string(pages));
    新刷新仓库();
    if (声音) Hub->播放音效(界面音效::点击);
}

std::string NYXJD::仓库页码() const { return 仓库页码_->text(); }

// ------------------------------------------------------------------ drag page flip

void NYXJD::进入翻页按钮(int 方向, bool 按住) {
    if (!按住) return;
    // The sign of the direction picks the button: 1 gives index 1, -1 gives index 0.
    auto& b = 翻页钮_[方向 > 0 ? 1 : 0];
    b.指针在内 = true;
    b.计时 = true;
    b.累计 = 0;
}

// Clears the progress as well as the flags, so coming back to the button starts a full wait.
void NYXJD::离开翻页按钮(int 方向) {
    auto& b = 翻页钮_[方向 > 0 ? 1 : 0];
    b.指针在内 = false;
    b.进度 = 0;
    b.计时 = false;
    if (b.条) b.条->set_value(0);
}

// One tick of holding over a pager button. The tick is counted before the comparison, so a
// threshold of 8 turns the page when the count reaches 9; the count then restarts against a
// shorter threshold.
void NYXJD::翻页计时(int 方向) {
    auto& b = 翻页钮_[方向 > 0 ? 1 : 0];
    // Forward needs an item on the drag; back turns under any held finger.
    const bool 拖着 = tree() && tree()->first_in_group("拿取") != nullptr;
    const bool ok = b.指针在内 && (方向 < 0 || 拖着);
    if (!ok) {
        // Both buttons share this count, and losing the hold brings back the slow first wait.
        翻页次数_ = 0;
        b.进度 = 0;
        b.计时 = false;
    } else if (++b.进度 > 翻页阈值(翻页次数_)) {
        b.进度 = 0;
        ++翻页次数_;
        // At the first or last page the clamp keeps the page where it is, yet the flip still
        // counts towards the shorter wait. Turning this way makes no sound.
        更换仓库页面(方向, "普通", false);
    }
    if (b.条) b.条->set_value(b.进度);
}

double NYXJD::翻页进度(int 方向) const { return 翻页钮_[方向 > 0 ? 1 : 0].进度; }

// ------------------------------------------------------------------ sorting

void NYXJD::整理背包() {
    Global->整理背包();
    新刷新仓库();
    Hub->播放音效(界面音效::整理);
}

// 0 sorts by item number, 1 by value and 2 by durability; other numbers move to the nearest of
// these, so 7 becomes 2.
void NYXJD::置排序方式(int 方式) { 排序方式_ = std::clamp(方式, 0, 2); }

// Packs the items to the front of the bag, then puts them in ascending order of the chosen key by
// repeatedly selecting the smallest. The bag keeps its length, with the empty entries at the end.
// Any number but 1 does nothing.
void NYXJD::整理背包(int 编号) {
    if (编号 != 1) return;
    // A reference to the bag's own entries: the moves below change the bag in place.
    auto& v = Lord->背包.items();
    size_t gap = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        if (v[i].is_null()) continue;
        // [A, null, B] becomes [A, B, null]: B moves to index 1 and its old place is emptied.
        // Without this test an item already in place would be copied onto itself and then erased.
        if (i != gap) {
            v[gap] = v[i];
            v[i] = Var();
        }
        ++gap;
    }
    const size_t n = gap;
    // Runs parallel to the first n bag entries, and must be rearranged together with them.
    std::vector<物品指针> items(n);
    for (size_t i = 0; i < n; ++i) {
        items[i] = 物品对象(v[i]);
        if (!items[i]) continue;
        // The value and durability keys are worked out once per item here, because the nested
        // loops below read them many times.
        if (排序方式_ == 1) items[i]->临时数据 = items[i]->取属性();
        if (排序方式_ == 2) items[i]->临时耐久度 = items[i]->取物品耐久度();
    }
    // An entry without an item object counts as 0 for number and value, which puts it ahead of
    // items with positive keys.
    auto code = [&](size_t i) { return items[i] ? items[i]->数据.get("编号", 0).f() : 0.0; };
    auto value = [&](size_t i) { return items[i] ? items[i]->临时数据.get("价值", 0).f() : 0.0; };
    auto 耐久 = [&](size_t i) { return items[i] ? items[i]->临时耐久度 : Var(); };
    // Written as i + 1 < n because n is unsigned: n - 1 would wrap to a huge number for an empty
    // bag.
    for (size_t i = 0; i + 1 < n; ++i) {
        size_t m = i;
        for (size_t p = i; p < n; ++p) {
            if (排序方式_ == 1) {
                // The strict comparison picks the first of equal values, but the swap can still
                // reorder equals: 2a, 2b, 1 becomes 1, 2b, 2a.
                if (value(p) < value(m)) m = p;
            } else if (排序方式_ == 2) {
                // Take durabilities 40, none, 10, where the item without durability reads as 0.
                // The first round picks the middle one, as 10 is not below 0; the second picks 10
                // before 40, giving none, 10, 40.
                const Var d = 耐久(p);
                // Items without durability always take the place: they all come first.
                if (!d.get("耐久物品", false).truthy()) m = p;
                else if (d.get("耐久度", 0).f() < 耐久(m).get("耐久度", 0).f()) m = p;
            } else if (code(p) < code(m)) {
                m = p;
            }
        }
        if (m != i) {
            // Both lists swap together; otherwise the keys read in the next round would belong to
            // other entries.
            std::swap(v[i], v[m]);
            std::swap(items[i], items[m]);
        }
    }
    // Redraws the current page, which also moves the selection mark to the cell now showing the
    // chosen item.
    新刷新仓库();
}
