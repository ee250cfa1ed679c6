/*
 * Lets the player pick items or a hero in a window and hands the choice back as a value. Both
 * windows follow the same course: 设置输入 stores the request, entering the tree builds the cells or
 * rows from Global and Lord and hides those the request rules out, and 取结果 reads the answer. The
 * choice is not stored apart; it is the picked state of the visible cells or the pressed state of
 * the visible rows. Leaving without a choice therefore has to clear that state before closing.
 */
#include "items/Pickers.h"

#include <algorithm>

#include "engine/Button.h"
#include "engine/Container.h"
#include "engine/Font.h"
#include "engine/HoldConfirm.h"
#include "engine/Label.h"
#include "engine/ProgressBar.h"
#include "engine/Renderer.h"
#include "engine/SceneTree.h"
#include "engine/Scroll.h"
#include "heroes/Hero.h"
#include "items/ItemCatalogue.h"
#include "items/ItemPicture.h"
#include "state/HubInterface.h"
#include "state/WindowFrame.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "state/UiSounds.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {
// 确定速度[选择速度] × 999 a tick: the bar fills at its first tick at any setting.
double 确认步长() { return Lord->当前确定速度() * 999.0; }

const eng::Color 选中色{0.95f, 0.75f, 0.3f, 1};
// Also compared with the line on show in 刷新多选选择数量, so that a recount does not wipe this hint.
const char* const 按住说明 = "「确认」要按住片刻才会生效。";
}  // namespace

// Tests how the text starts, because the container's index follows the prefix: "背包内容物2" counts as
// contents, while plain "背包" or "地面" does not.
bool 是内容物(const std::string& 类型) {
    return 类型.rfind("背包内容物", 0) == 0 || 类型.rfind("地面内杂物", 0) == 0 || 类型.rfind("地面内容物", 0) == 0;
}

std::vector<std::string> 选择键(const ItemSlotRef& r) {
    // Contents carry their container's index in 类型 ("背包内容物2"), so the key names
    // the container too and one bottle's entry 0 is not every bottle's entry 0.
    if (是内容物(r.类型)) return {r.类型 + "_" + std::to_string(r.编号)};
    // Slot 3 of the backpack gives "背包3". An item worn by hero 1 in slot 3 gives both "装备3" and
    // "装备1_3", and a match on either key in 回避数组 hides the cell.
    std::vector<std::string> k{r.类型 + std::to_string(r.编号)};
    if (r.英雄编号) k.push_back(r.类型 + std::to_string(*r.英雄编号) + "_" + std::to_string(r.编号));
    return k;
}

// 英雄编号 is written when the item belongs to a hero and left out otherwise, so its absence is the
// sign of no hero.
Var 引用记录(const ItemSlotRef& r) {
    Var d = Dict{{"类型", r.类型}, {"编号", r.编号}, {"物品", r.物品}, {"数组", r.数组}};
    if (r.英雄编号) d["英雄编号"] = *r.英雄编号;
    return d;
}

// No choice becomes null rather than an empty list.
Var 引用记录列表(const std::optional<std::vector<ItemSlotRef>>& 选择) {
    if (!选择) return Var();
    Array out;
    for (const auto& r : *选择) out.push_back(引用记录(r));
    return Var(out);
}

// ------------------------------------------------------------------ XZitem

XZitem::XZitem(ItemSlotRef r, int 容器) : eng::BaseButton("XZitem"), 引用(std::move(r)), 容器编号(容器) {
    set_custom_minimum_size({56, 56});
    图片_ = add<ItemPos>("图片");
    图片_->set_anchors_preset(Preset::FullRect);
    耐久_ = add<eng::Label>("耐久");
    耐久_->mouse_filter = MouseFilter::Ignore;
    // The source-colour marker along the cell's top edge.
    auto* source = add<eng::Control>(引用.类型);
    // The marks and the label ignore the mouse so that a press lands on the cell they cover.
    source->mouse_filter = MouseFilter::Ignore;
    source->set_anchors_preset(Preset::TopWide);
    source->set_offset(Bottom, 4);
    const eng::Color colour = 来源色(引用.类型);
    // The colour is captured by value because the local is gone by the time of drawing. The
    // pointer is to the control that owns this function, so it lasts as long as the function does.
    source->draw_fn = [source, colour](eng::Renderer& rr) { rr.fill_rect({{}, source->size()}, colour); };
    // Over the picture: the frame and tick of a picked cell.
    选中标记_ = add<eng::Control>("选中标记");
    选中标记_->mouse_filter = MouseFilter::Ignore;
    选中标记_->set_anchors_preset(Preset::FullRect);
    选中标记_->draw_fn = [this](eng::Renderer& rr) {
        const eng::Vec2 s = 选中标记_->size();
        rr.fill_rect({{}, s}, {选中色.r, 选中色.g, 选中色.b, 0.18f});
        rr.draw_rect({{1, 1}, s - eng::Vec2{2, 2}}, 选中色, 3);
        // The tick box is placed from the right edge. In a cell 56 wide it starts at x 36, y 2,
        // and the tick runs through (40, 11), (44, 15) and (50, 7).
        const eng::Vec2 at{s.x - 20, 2};
        rr.fill_rect({at, {18, 18}}, 选中色);
        const eng::Vec2 tick[3] = {at + eng::Vec2{4, 9}, at + eng::Vec2{8, 13}, at + eng::Vec2{14, 5}};
        rr.draw_polyline(tick, {0.1f, 0.08f, 0.05f, 1}, 2.5f);
    };
    选中标记_->hide();
    // Without an item object the cell stays, with no picture and no durability text.
    auto it = 物品对象(引用.物品);
    if (it) {
        Var v = it->取属性({});
        图片_->置物品(v);
        // Items without a durability cap show no percentage. The cast cuts off the fraction, so a
        // ratio of 0.756 reads 75%.
        if (v.has("耐久度上限"))
            耐久_->set_text(std::to_string(static_cast<int>(v.get("修正率", {}).get("耐久度_比例", 0).f() * 100)) + "%");
    }
    耐久_->set_visible(!耐久_->text().empty());
    auto* lp = add<eng::LongPress>("长按");
    lp->duration = 0.5;
    // The item is read from 引用 when the hold completes, and the window is told it comes from a
    // display rather than from a slot.
    lp->long_pressed.connect([this] {
        Hub->弹出信息(Dict{{"来源", "展示"}, {"物品", 引用.物品}}, Dict{});
    });
}

// Keeps the flag and the drawn mark in step. It does not recount, so a caller that changes picks
// while the window stays open follows it with 刷新多选选择数量.
void XZitem::置选中(bool x) {
    选中_ = x;
    选中标记_->set_visible(x);
}

bool XZitem::标记可见() const { return 选中标记_->is_visible(); }

eng::Color XZitem::来源色(const std::string& 类型) {
    // Contents take the colour of where their container lies.
    if (类型.rfind("地面", 0) == 0) return {0.9f, 0.8f, 0.25f, 1};
    if (类型.rfind("工具间", 0) == 0) return {0.65f, 0.4f, 0.85f, 1};
    if (类型.rfind("装备", 0) == 0) return {0.85f, 0.3f, 0.3f, 1};
    // Backpack items and the contents of backpack containers end up here, as does a type with no
    // known prefix. The help text in WPXZ names these colours and has to change with them.
    return {0.35f, 0.75f, 0.4f, 1};
}

std::string XZitem::耐久文字() const { return 耐久_->is_visible() ? 耐久_->text() : ""; }

// ------------------------------------------------------------------ WPXZ

WPXZ::WPXZ() : 窗口("WPXZ") {
    auto* col = 窗口框架::居中(this, 330);
    auto* head = col->add<eng::HBox>("标题");
    提示_ = head->add<eng::Label>("提示");
    提示_->size_flags_h = ExpandFill;
    提示_->set_autowrap(true);
    计数_ = head->add<eng::Label>("计数");
    说明_ = col->add<eng::Label>("说明");
    说明_->set_autowrap(true);
    说明_->set_font_size(13);
    说明_->color = {0.95f, 0.72f, 0.35f, 1};
    // Its line is kept, so the cells do not move under a finger when it speaks.
    说明_->set_custom_minimum_size({0, eng::Font::game().line_height(13)});
    空置_ = col->add<eng::Label>("空置", "没有可选择的物品。");
    空置_->align = eng::Label::HAlign::Center;
    auto* scroll = col->add<eng::Scroll>("滚动");
    scroll->set_custom_minimum_size({0, 300});
    组们_ = scroll->add<eng::VBox>("分组");
    组们_->size_flags_h = ExpandFill;
    // 加入 looks the grids up by these names and 刷新自动筛选 repeats the list, so a new source must be
    // added in both places and used by 收集. Grids start hidden and appear once they hold a visible
    // cell.
    for (const char* g : {"来自背包", "来自地面", "来自工具间", "来自装备", "来自背包内容物", "来自地面内容物"}) {
        auto* grid = 组们_->add<eng::Grid>(g);
        grid->set_columns(5);
        grid->hide();
    }
    auto* row = 窗口框架::按钮行(col);
    auto* help = row->add<eng::Button>("帮助", "?");
    help->set_custom_minimum_size({40, 40});
    help->pressed.connect([] {
        Hub->弹出通用信息(Array{Dict{
                {"类型", "长文本"},
                {"名称", "帮助"},
                {"内容", "点一下物品选中它（再点一下取消），选中的物品带金框和勾；按住物品可以查看详情。"
                             "格子上沿的颜色标出物品的来处：绿色来自背包，黄色来自地面，紫色是其他角色提供的工具，红色是已装备的物品。"
                             "选好后按住「确认」；「清空」或「关闭」不选任何物品就离开。"}}});
    });
    auto* close = row->add<eng::Button>("关闭", "关闭");
    close->pressed.connect([this] { 关闭选择(); });
    // Marks the button as the window's close control for code that looks through this group.
    close->add_to_group(eng::kCloseControlGroup);
    auto* clear = row->add<eng::Button>("清空", "清空");
    clear->pressed.connect([this] { 清空(); });
    确认钮_ = row->add<eng::Button>("确认", "确认");
    按住_ = 确认钮_->add<eng::HoldConfirm>("按住确认");
    // Confirming hangs on the completed hold alone; the button's own press, further down, just
    // shows the hint.
    按住_->confirmed.connect([this] { 确认(); });
    // The bar along the confirm's foot shows it is held; a tap that let go before it
    // filled (the hold swallows the release of one that did) says how it goes.
    auto* bar = 确认钮_->add<eng::ProgressBar>("进度条");
    bar->set_anchors_preset(Preset::BottomWide);
    bar->set_offset(Left, 6);
    bar->set_offset(Right, -6);
    bar->set_offset(Top, -7);
    bar->set_offset(Bottom, -3);
    bar->mouse_filter = MouseFilter::Ignore;
    按住_->set_bar(bar);
    确认钮_->pressed.connect([this] { 说(按住说明); });
    for (auto* b : {close, clear, 确认钮_}) {
        b->size_flags_h = ExpandFill;
        b->set_custom_minimum_size({0, 40});
    }
}

// Has to run before the window enters the tree, where these fields are read. A prompt that is not
// text becomes empty and a request that is not a record becomes an empty one, which means backpack
// items without a requirement and a limit of one pick.
void WPXZ::设置输入(const Var& in) {
    类型 = in.get("类型", "仓库").s("仓库");
    提示文本 = in.get("提示文本", "").is_text() ? in.get("提示文本", "").s() : "";
    属性 = in.get("属性", {}).is_dict() ? in.get("属性", {}) : Var(Dict{});
}

Var WPXZ::取结果() const { return 引用记录列表(取选择()); }

void WPXZ::_enter_tree() {
    窗口::_enter_tree();
    // Set on entry rather than in the constructor, so the hold follows the speed setting in force
    // when the window opens.
    按住_->step = 确认步长();
    // The order matters: the cells must exist before they are filtered, and the count looks at
    // visible cells, so it comes after the filter.
    收集();
    刷新自动筛选();
    计数_->set_visible(属性.get("多选", true).truthy());
    if (属性.get("多选", true).truthy()) 刷新多选选择数量();
    else 确认钮_->set_disabled(false);
    提示_->set_visible(!提示文本.empty());
    提示_->set_text(提示文本);
}

// An empty slot is never usable. A request without 要求 accepts the rest, and otherwise Global
// judges the item against the requirement.
bool WPXZ::计算可用(const Var& 物品) const {
    if (物品.is_null()) return false;
    if (!属性.has("要求")) return true;
    return Global->物品鉴定(Dict{{"要求", 属性.get("要求", {})}, {"物品", 物品}});
}

void WPXZ::加入(const std::string& 组, ItemSlotRef r, int 容器) {
    // An item that fails the requirement gets no cell at all. The test stands before the move
    // below, which empties r.
    if (!计算可用(r.物品)) return;
    auto* grid = 组们_->find_as<eng::Control>(组);
    auto* cell = grid->add<XZitem>(std::move(r), 容器);
    // The pick changes as the button goes down, not on release. The cells belong to their grid;
    // 格子_ keeps plain pointers to them in the order they were collected.
    cell->button_down.connect([this, cell] { 点击(cell); });
    格子_.push_back(cell);
}

void WPXZ::收集() {
    auto 数组项 = [&](const std::string& 组, const std::string& 类型, Array a, int 容器, std::optional<int> hero) {
        for (size_t i = 0; i < a.size(); ++i) {
            if (a[i].is_null()) continue;
            ItemSlotRef r;
            r.类型 = 类型;
            // 编号 is the position in the source list with empty slots counted: in [null, A] the
            // item A gets 1. Closing the gaps would make the reference point at another slot.
            r.编号 = static_cast<int>(i);
            r.物品 = a[i];
            r.数组 = a;
            r.英雄编号 = hero;
            加入(组, std::move(r), 容器);
        }
    };
    // The backpack is always offered; the other sources each need their switch in 属性.
    Array 包 = Lord->背包;
    数组项("来自背包", "背包", 包, -1, std::nullopt);
    Var 堆 = Global->取地面堆(Global->主数据.get("位置", {}), false);
    Array 地面 = 堆.get("物品", {}).arr();
    if (属性.get("地面可用", false).truthy()) 数组项("来自地面", "地面", 地面, -1, std::nullopt);
    if (属性.get("工具间可用", false).truthy() && tree()) {
        // Tools come from the crafting window, found by group and asked by method name. With no
        // such window, or one without the method, the group stays empty.
        if (eng::Node* w = tree()->first_in_group("制造界面"))
            if (w->has_method("取可用工具")) 数组项("来自工具间", "工具间", w->call("取可用工具").arr(), -1, std::nullopt);
    }
    if (属性.get("装备", false).truthy())
        for (size_t h = 0; h < Global->英雄数组.size(); ++h) {
            // h is the index into 英雄数组 and travels along as 英雄编号, which gives equipped items their
            // second key. Entries that are not hero objects are skipped, but the index still
            // counts them.
            Var hero = Global->英雄数组[h];
            if (auto hero_obj = hero.as<英雄_数据基类>())
                数组项("来自装备", "装备", hero_obj->装备列表(), -1, static_cast<int>(h));
        }
    auto 内容物 = [&](const std::string& 组, const std::string& 类型, Array a) {
        for (size_t i = 0; i < a.size(); ++i) {
            auto it = 物品对象(a[i]);
            if (!it || !it->数据.get("储存内容", {}).is_array()) continue;
            // The container's index is put into 类型, so entry 0 of the third backpack slot has type
            // "背包内容物2" and key "背包内容物2_0". Items without a 储存内容 list are passed over.
            数组项(组, 类型 + std::to_string(i), it->数据.get("储存内容", {}).arr(), static_cast<int>(i), std::nullopt);
        }
    };
    if (属性.get("背包内容物", false).truthy()) 内容物("来自背包内容物", "背包内容物", 包);
    // The type prefix differs from the group name here; 是内容物 knows this spelling too, and the two
    // must stay in agreement.
    if (属性.get("地面内容物", false).truthy()) 内容物("来自地面内容物", "地面内杂物", 地面);
}

void WPXZ::刷新自动筛选() {
    // The avoid list always applies, request or not: one item must not serve two rows.
    std::vector<std::string> 回避;
    for (const Var& k : 属性.get("回避数组", {}).arr()) 回避.push_back(k.str());
    bool any = false;
    for (XZitem* c : 格子_) {
        // The requirement is tested again, so a later call also hides a cell whose item has since
        // stopped passing.
        bool shown = 计算可用(c->引用.物品);
        for (const std::string& k : 选择键(c->引用))
            if (std::find(回避.begin(), 回避.end(), k) != 回避.end()) shown = false;
        c->set_visible(shown);
        // A hidden cell loses its pick, so it does not come back picked if it is shown again.
        if (!shown) c->置选中(false);
        any = any || shown;
    }
    空置_->set_visible(!any);
    for (const char* g : {"来自背包", "来自地面", "来自工具间", "来自装备", "来自背包内容物", "来自地面内容物"}) {
        auto* grid = 组们_->find_as<eng::Control>(g);
        bool has = false;
        for (const auto& ch : grid->children())
            if (auto* c = dynamic_cast<XZitem*>(ch.get())) has = has || c->is_visible();
        grid->set_visible(has);
    }
}

// The references come in the order the cells were collected, backpack first, not in the order they
// were clicked.
std::optional<std::vector<ItemSlotRef>> WPXZ::取选择() const {
    std::vector<ItemSlotRef> out;
    for (XZitem* c : 格子_)
        if (c->取选中() && c->is_visible()) out.push_back(c->引用);
    if (out.empty()) return std::nullopt;
    return out;
}

void WPXZ::刷新多选选择数量() {
    size_t n = 0;
    for (XZitem* c : 格子_) n += c->取选中() && c->is_visible() ? 1 : 0;
    计数_->set_text("『已选择:" + std::to_string(n) + "/" + std::to_string(属性.get("多选数量", 1).i(1)) + "』");
    const int64_t 最少 = 属性.get("最少数量", 0).i();
    // Applies when the request carries 最少数量: with 3 asked for and 2 picked, the confirm is
    // disabled and the line gives both numbers.
    const bool short_of = 属性.has("最少数量") && static_cast<int64_t>(n) < 最少;
    确认钮_->set_disabled(short_of);
    // A disabled confirm takes no press: the line says what it waits for.
    if (short_of) 说("至少要选择" + std::to_string(最少) + "件物品才能确认，现在选了" + std::to_string(n) + "件。");
    else if (说明_->text() != 按住说明) 说("");
}

void WPXZ::说(const std::string& 文本) { 说明_->set_text(文本); }

void WPXZ::点击(XZitem* cell) {
    auto sel = 取选择();
    // Counts the picks before this click, the clicked cell included if it is already picked. With
    // 多选数量 2 and A and B picked, a click on C has no effect, while a click on B frees a place for
    // C. With a limit of 1 the old pick must be taken off before another can be made.
    size_t n = sel ? sel->size() : 0;
    if (n == 0) cell->置选中(!cell->取选中());
    else if (static_cast<int64_t>(n) >= 属性.get("多选数量", 1).i(1)) cell->置选中(false);
    else if (属性.get("仅限同编号", false).truthy()) cell->置选中(false);
    else cell->置选中(!cell->取选中());
    刷新多选选择数量();
}

// The picks stay on the cells, since 取结果 reads them from there.
void WPXZ::确认() {
    Hub->播放音效(界面音效::确认);
    关闭();
}

void WPXZ::清空() {
    Hub->播放音效(界面音效::确认);
    关闭选择();
}

void WPXZ::关闭选择() {
    // Clearing comes before closing, so that the result is null by the time the window is gone.
    for (XZitem* c : 格子_) c->置选中(false);
    关闭();
}

const std::string& WPXZ::计数文字() const { return 计数_->text(); }
const std::string& WPXZ::说明() const { return 说明_->text(); }
bool WPXZ::确认可用() const { return !确认钮_->disabled(); }
bool WPXZ::空置可见() const { return 空置_->is_visible(); }

// ------------------------------------------------------------------ HEROS

HEROS::HEROS() : eng::BaseButton("HEROS") {
    // The row stays down after a click, and that pressed state is the hero choice that YXXZ reads.
    toggle_mode = true;
    set_custom_minimum_size({0, 52});
    // Name and sex on the first line, the five attributes and the two pools on the second.
    auto* lines = add<eng::VBox>("行");
    lines->set_anchors_and_offsets_preset(Preset::FullRect);
    lines->set_offset(Left, 6);
    lines->set_offset(Top, 4);
    lines->mouse_filter = MouseFilter::Ignore;
    auto* first = lines->add<eng::HBox>("第一行");
    auto* second = lines->add<eng::HBox>("第二行");
    // The order fixes the label indices: 0 and 1 for name and sex, 2 to 6 for the attributes, 7
    // and 8 for the pools. 刷新数据, 激活焦点 and the sort table of YXXZ rely on these numbers.
    const char* names[] = {"名称", "性别", "力量", "体质", "敏捷", "智慧", "幸运", "生命", "体力"};
    for (int i = 0; i < 9; ++i) {
        auto* l = (i < 2 ? first : second)->add<eng::Label>(names[i]);
        l->set_font_size(i < 2 ? 15 : 12);
        l->mouse_filter = MouseFilter::Ignore;
        if (i >= 2) l->set_custom_minimum_size({i < 7 ? 30.f : 62.f, 0});
        标签_.push_back(l);
    }
}

void HEROS::draw(eng::Renderer& r) {
    r.fill_rect({{}, size()}, is_pressed() ? eng::Color{0.35f, 0.3f, 0.15f, 1} : eng::Color{0.2f, 0.2f, 0.23f, 1});
}

void HEROS::刷新数据(const Array&) {
    static const char* 性别[] = {"男", "女", "未知", "其他"};
    标签_[0]->set_text(数据.get("名称", "").s());
    // Clamped so the value can index the four texts: a missing entry or a 7 gives 3, and -1 gives
    // 0.
    int sex = std::clamp<int>(数据.get("性别", 3).ii(3), 0, 3);
    标签_[1]->set_text(性别[sex]);
    const char* keys[] = {"力量", "体质", "敏捷", "智慧", "幸运"};
    for (int i = 0; i < 5; ++i) 标签_[static_cast<size_t>(2 + i)]->set_text(数据.get(keys[i], 0).str());
    标签_[7]->set_text(数据.get("生命", 0).str() + "/" + 数据.get("生命上限", 0).str());
    标签_[8]->set_text(数据.get("体力", 0).str() + "/" + 数据.get("体力上限", 0).str());
}

// Colours the label with the given index and resets the others; no index resets them all. Index 4
// turns 敏捷 gold and sets 面板1_, index 7 or 8 sets 面板2_.
void HEROS::激活焦点(std::optional<int> i) {
    焦点_ = i;
    for (size_t k = 0; k < 标签_.size(); ++k)
        标签_[k]->modulate = i && static_cast<size_t>(*i) == k ? eng::Color{1, 0.85f, 0.3f, 1} : eng::Color{1, 1, 1, 1};
    面板1_ = i && *i >= 2 && *i <= 6;
    面板2_ = i && *i >= 7;
}

std::string HEROS::文字(int i) const { return i >= 0 && static_cast<size_t>(i) < 标签_.size() ? 标签_[static_cast<size_t>(i)]->text() : ""; }

// ------------------------------------------------------------------ YXXZ

YXXZ::YXXZ() : 窗口("YXXZ") {
    auto* col = 窗口框架::居中(this, 330);
    提示_ = col->add<eng::Label>("提示");
    提示_->set_font_size(16);
    // Captions over the rows' second line, at the same widths (HEROS).
    auto* captions = col->add<eng::HBox>("表头");
    captions->add<eng::Control>("缩进")->set_custom_minimum_size({2, 0});
    for (const char* c : {"力量", "体质", "敏捷", "智慧", "幸运", "生命", "体力"}) {
        auto* l = captions->add<eng::Label>(c, c);
        l->set_font_size(11);
        l->modulate = eng::Color{0.7f, 0.7f, 0.7f, 1};
        // Compared as std::string because two char pointers would compare addresses. The widths
        // repeat those in HEROS and must change together with them.
        l->set_custom_minimum_size({std::string(c) == "生命" || std::string(c) == "体力" ? 62.f : 30.f, 0});
    }
    auto* scroll = col->add<eng::Scroll>("滚动");
    scroll->set_custom_minimum_size({0, 320});
    列表_ = scroll->add<eng::VBox>("列表");
    列表_->size_flags_h = ExpandFill;
    auto* row = 窗口框架::按钮行(col);
    auto* ok = row->add<eng::Button>("确定英雄选择", "确定");
    ok->pressed.connect([this] { 确定英雄选择(); });
    关闭钮_ = row->add<eng::Button>("空置选择", "关闭");
    关闭钮_->pressed.connect([this] { 空置选择(); });
    for (auto* b : {ok, 关闭钮_}) {
        b->size_flags_h = ExpandFill;
        b->set_custom_minimum_size({0, 40});
    }
    关闭钮_->add_to_group(eng::kCloseControlGroup);
}

// The request sits one level down, under 数据. Something other than a record there becomes an empty
// one, which applies no filter of its own.
void YXXZ::设置输入(const Var& 输入) {
    Var in = 输入.get("数据", {});
    数据 = in.is_dict() ? in : Var(Dict{});
}

Var YXXZ::取结果() const {
    auto r = 取选择();
    return r ? Var(*r) : Var();
}

void YXXZ::_enter_tree() {
    窗口::_enter_tree();
    Hub->播放音效(界面音效::打开);
    Array 回避 = 数据.get("回避数组", {}).arr();
    for (size_t i = 0; i < Global->英雄数组.size(); ++i) {
        Var hero = Global->英雄数组[i];
        auto* row = 列表_->add<HEROS>();
        // 指向 keeps the index into 英雄数组, so the result names the right hero after the rows have
        // been sorted.
        row->指向 = static_cast<int>(i);
        auto h = hero.as<英雄_数据基类>();
        // An entry that is not a hero object still gets a row, filled from an empty record.
        row->数据 = h ? h->取数据() : Var(Dict{});
        row->刷新数据({});
        row->置头像(row->数据.get("头像", 0).ii());
        const Var& d = row->数据;
        int job = d.get("职位", 0).ii(0);
        bool busy = d.get("处境", {}).get("现状", 0).i() != 0;
        bool away = !d.get("处境", {}).get("位置", {}).is_null();
        // Each rule that applies overwrites the one before instead of adding to it: for a busy
        // hero with job 250, 队伍 false hides the row and 忙碌 true shows it again. The 队伍 and 社区
        // rules cannot meet, as one needs a job above 200 and the other one below 201. Being away
        // or listed in 回避数组 comes last and hides the row whatever the others said.
        bool shown = true;
        if (数据.has("队伍") && job > 200 && busy) shown = 数据.get("队伍", false).truthy();
        if (数据.has("忙碌") && busy) shown = 数据.get("忙碌", false).truthy();
        if (数据.has("社区") && job < 201) shown = 数据.get("社区", false).truthy();
        if (away) shown = false;
        if (回避.has(static_cast<int64_t>(i))) shown = false;
        row->set_visible(shown);
    }
    关闭钮_->set_visible(!数据.get("必须选择", false).truthy());
    提示_->set_text(数据.get("提示文本", "请选用英雄:").s("请选用英雄:"));
}

// Follows the order of the children, which is the order on screen after a sort.
std::vector<HEROS*> YXXZ::行() const {
    std::vector<HEROS*> out;
    for (const auto& c : 列表_->children())
        if (auto* r = dynamic_cast<HEROS*>(c.get())) out.push_back(r);
    return out;
}

std::optional<int> YXXZ::取选择() const {
    // The first pressed row in hero order, wherever sorting put it on screen.
    std::optional<int> best;
    for (HEROS* r : 行())
        if (r->is_pressed() && r->is_visible() && (!best || r->指向 < *best)) best = r->指向;
    return best;
}

void YXXZ::空置选择() {
    Hub->播放音效(界面音效::确认);
    // The rows are released without a signal before closing, so 取结果 then finds no choice and gives
    // null.
    for (HEROS* r : 行()) r->set_pressed_no_signal(false);
    关闭();
}

void YXXZ::变更排序方式(int 组, int 按钮) {
    struct 键 {
        int 组, 按钮;
        const char* 名;
        int 标签;
    };
    // Maps a button to the field to sort by and the label to highlight. The label numbers are
    // those of HEROS and do not follow the button order: 智慧 is button 2 but label 5. A pair that
    // is not listed keeps 编号 as the key and clears the highlight.
    static const 键 表[] = {{1, 0, "力量", 2}, {1, 1, "体质", 3}, {1, 2, "智慧", 5}, {1, 3, "敏捷", 4},
                            {1, 4, "幸运", 6}, {2, 0, "生命", 7}, {2, 1, "体力", 8}};
    const char* key = "编号";
    std::optional<int> label;
    for (const 键& k : 表)
        if (k.组 == 组 && k.按钮 == 按钮) {
            key = k.名;
            label = k.标签;
        }
    auto rows = 行();
    // Highest value first. The stable sort keeps the present order among equals, so sorting by 力量
    // and then by 体质 leaves heroes of equal 体质 ordered by 力量.
    std::stable_sort(rows.begin(), rows.end(),
                     [&](HEROS* a, HEROS* b) { return a->数据.get(key, 0).f() > b->数据.get(key, 0).f(); });
    // Places are filled from the front, so a later move does not disturb rows already set. Hidden
    // rows are moved along with the rest.
    for (size_t i = 0; i < rows.size(); ++i) 列表_->move_child(rows[i], i);
    for (HEROS* r : rows) r->激活焦点(label);
}

bool YXXZ::关闭按钮可见() const { return 关闭钮_->is_visible(); }
const std::string& YXXZ::提示() const { return 提示_->text(); }
