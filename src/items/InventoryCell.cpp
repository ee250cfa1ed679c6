/*
 * Resolves a source name to its array, builds and draws the cell, times the long press and starts
 * drags. The press and the drag look the item up afresh through 自身位置, while the picture, labels
 * and bars show whatever view was last given to 刷新物品, so a changed array needs another refresh.
 * Drawing has two layers: draw paints the frame under the picture, and the child 浮层_ paints the
 * marks over it. The press timer and 拿取中 work together, so that a drag in progress ends the long
 * press.
 */
#include "items/InventoryCell.h"

#include "engine/Renderer.h"

#include <algorithm>

#include "engine/Label.h"
#include "engine/ProgressBar.h"
#include "engine/Renderer.h"
#include "engine/SceneTree.h"
#include "heroes/Hero.h"
#include "items/ItemCatalogue.h"
#include "items/ItemPicture.h"
#include "items/ShownHero.h"
#include "items/SlotView.h"
#include "items/TradeWindowInterface.h"
#include "state/Global.h"
#include "state/HubInterface.h"
#include "state/Lord.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {

constexpr double 长按间隔 = 0.1;

using 槽位视图::取属性;

// Without a shown hero the list is empty, so no index into it is valid and the equipment cells
// count as empty.
Array 英雄装备() {
    auto hero = 当前英雄().as<英雄_数据基类>();
    return hero ? hero->装备列表() : Array{};
}

}  // namespace

// ------------------------------------------------------------------ tables

int 槽位词条(int 槽位) {
    switch (槽位) {
        case 0: return 词条代码::帽子;
        case 1: return 词条代码::面部;
        case 2: return 词条代码::鞋袜;
        case 3: return 词条代码::衣服;
        case 6: case 7: case 8: return 词条代码::道具;
        case 9: case 11: return 词条代码::配饰;
        case 10: return 词条代码::裤子;
        default: return -1;  // 4 and 5 take either weapon word
    }
}

// A two-handed weapon blocks both hand slots. A word that blocks nothing gives an empty list, so a
// caller can loop over the result without a test.
std::vector<int> 禁用槽位(int 词条) {
    if (词条 == 词条代码::禁用帽子) return {0};
    if (词条 == 词条代码::禁用面部) return {1};
    if (词条 == 词条代码::禁用鞋袜) return {2};
    if (词条 == 词条代码::禁用衣服) return {3};
    if (词条 == 词条代码::禁用主手) return {4};
    if (词条 == 词条代码::禁用副手) return {5};
    if (词条 == 词条代码::双手武器) return {4, 5};
    if (词条 == 词条代码::禁用道具) return {6, 7, 8};
    if (词条 == 词条代码::禁用配饰) return {9};
    if (词条 == 词条代码::禁用裤子) return {10};
    return {};
}

// Slots come in the order of the item's words and each appears once: an item with both weapon
// words gives 4 and 5 a single time.
std::vector<int> 提示槽位(const Var& 视图) {
    std::vector<int> out;
    auto add = [&](std::initializer_list<int> s) {
        for (int x : s)
            if (std::find(out.begin(), out.end(), x) == out.end()) out.push_back(x);
    };
    for (const Var& w : 视图.get("词条", {}).arr()) {
        int c = w.ii(-1);
        if (c == 词条代码::帽子) add({0});
        else if (c == 词条代码::面部) add({1});
        else if (c == 词条代码::鞋袜) add({2});
        else if (c == 词条代码::衣服) add({3});
        else if (c == 词条代码::近战武器 || c == 词条代码::远程武器) add({4, 5});
        else if (c == 词条代码::道具) add({6, 7, 8});
        else if (c == 词条代码::配饰) add({9, 11});
        else if (c == 词条代码::裤子) add({10});
    }
    return out;
}

Var 容器储存要求(const Var& 容器视图) {
    // A deep copy, because the lines below add entries that must not end up in the container's own
    // view.
    Var 要求 = 容器视图.get("储存", {}).get("要求", {}).duplicate(true);
    if (!要求.is_dict()) 要求 = Dict{};
    int64_t 液 = -1;
    for (const Var& e : 容器视图.get("储存内容", {}).arr()) {
        // Looks for a liquid already inside; if there are several, the last one counts. Its 编号 is
        // then appended to 要求_编号_真, after the codes the container already lists there.
        Var v = 取属性(e);
        if (!v.is_null() && Item->取物品词条(v, 词条代码::液体)) 液 = v.get("编号", -1).i();
    }
    if (液 >= 0) {
        Array 真 = 要求.get("要求_编号_真", {}).is_array() ? 要求.get("要求_编号_真", {}).arr() : Array{};
        真.push_back(液);
        要求["要求_编号_真"] = 真;
    }
    bool 装液 = false;
    for (const Var& a : 容器视图.get("能力", {}).arr()) 装液 = 装液 || a.get("编号", -1).i() == 能力代码::装载液体;
    Var 词 = 要求.get("要求_词条", {}).is_dict() ? 要求.get("要求_词条", {}) : Var(Dict{});
    // The order matters: 仅限液体 is written last and wins, so a container with that word ends with
    // true even when it lacks the 装载液体 ability. With the ability alone, the 液体 entry stays as the
    // container's own requirement had it.
    if (!装液) 词[词条代码::液体] = false;
    if (Item->取物品词条(容器视图, 词条代码::仅限液体)) 词[词条代码::液体] = true;
    要求["要求_词条"] = 词;
    return 要求;
}

Array 来源数组(const std::string& 来源, const Var& 数组, bool 商店, eng::SceneTree* tree) {
    if (来源 == "仓库") return Lord->背包;
    if (来源 == "装备") return 英雄装备();
    if (来源 == "收集") {
        // Creates the missing list inside 可收集物资 first, so that the array returned belongs to the
        // lord's record.
        if (!Lord->可收集物资.get("道具", {}).is_array()) Lord->可收集物资.set("道具", Array{});
        return Lord->可收集物资.get("道具", {}).arr();
    }
    // Outside trade mode, or when no trade window is found, these two names fall through to the
    // array passed in.
    if (商店 && (来源 == "交易区" || 来源 == "商品")) {
        if (auto* w = 查找交易窗口(tree)) return 来源 == "交易区" ? w->交易区() : w->商品();
    }
    return 数组.arr();
}

// ------------------------------------------------------------------ the cell

背包_存储单元类::背包_存储单元类(std::string name) : eng::BaseButton(std::move(name)) {
    // Toggling gives the pressed state that 已选中显示 reads as the chosen mark.
    toggle_mode = true;
    set_custom_minimum_size({56, 56});
    图片_ = add<ItemPos>("图片");
    图片_->set_anchors_preset(Preset::FullRect);
    容量_ = add<eng::Label>("容量");
    叠加_ = add<eng::Label>("叠加");
    耐久条_ = add<eng::ProgressBar>("耐久度");
    新鲜条_ = add<eng::ProgressBar>("新鲜度");
    鉴定条_ = add<eng::ProgressBar>("鉴定");
    // Over the picture: the container load in the top-left corner, the stack count in
    // the bottom-right one, the wear along the bottom edge, the freshness along the top.
    // A preset places a control's current size at its corner, so each gets its size first.
    auto place = [](eng::Control* c, Preset p, eng::Vec2 sz) {
        c->set_custom_minimum_size({0, sz.y});
        c->set_size(sz);
        c->set_anchors_preset(p);
    };
    容量_->set_font_size(11);
    容量_->set_position({2, 0});
    叠加_->set_font_size(11);
    叠加_->align = eng::Label::HAlign::Right;
    place(叠加_, Preset::BottomRight, {30, 15});
    place(耐久条_, Preset::BottomWide, {0, 3});
    place(新鲜条_, Preset::TopWide, {0, 3});
    place(鉴定条_, Preset::BottomWide, {0, 6});
    浮层_ = add<eng::Control>("价格浮层");
    浮层_->set_anchors_preset(Preset::FullRect);
    // The overlay covers the whole cell, so it has to ignore the pointer or the button beneath
    // would get no presses. The labels and bars are set the same way below.
    浮层_->mouse_filter = MouseFilter::Ignore;
    浮层_->draw_fn = [this](eng::Renderer& r) { 画浮层(r); };
    for (eng::Control* c : {static_cast<eng::Control*>(容量_), static_cast<eng::Control*>(叠加_),
                            static_cast<eng::Control*>(耐久条_), static_cast<eng::Control*>(新鲜条_),
                            static_cast<eng::Control*>(鉴定条_)}) {
        c->mouse_filter = MouseFilter::Ignore;
        c->hide();
    }
    button_down.connect([this] {
        按住进度 = 0;
        计时_ = 0;
        // An empty slot does not start the timer, so holding it does nothing.
        计时中_ = !自身位置().物品().is_null();
    });
    button_up.connect([this] {
        按住进度 = 0;
        计时中_ = false;
    });
    // Leaving the cell cancels the press, and coming back with the button still held does not
    // restart it.
    mouse_exited.connect([this] {
        按住进度 = 0;
        计时中_ = false;
    });
}

void 背包_存储单元类::_enter_tree() {
    eng::BaseButton::_enter_tree();
    add_to_group("背包格子");
    // A cell named 格子3 or 7 shows slot 3 or 7 until a screen pages it.
    std::string digits;
    for (char c : name())
        if (c >= '0' && c <= '9') digits += c;
    // All digits of the name are joined, so 格子12 gives 12. This runs on entering the tree and
    // overwrites 编号, so a screen that pages the cell must set 编号 afterwards. A name without digits
    // leaves it alone.
    if (!digits.empty()) 编号 = std::stoi(digits);
    // Binds the methods by name, so that a group call can reach them; 切换选中可视 takes true when the
    // argument is absent.
    bind_method("结束拿取", [this](const Array&) { 结束拿取(); return Var(); });
    bind_method("切换选中可视", [this](const Array& a) { 切换选中可视(a.get(0, true).b()); return Var(); });
}

物品位置 背包_存储单元类::自身位置() {
    物品位置 p;
    p.数组 = 来源数组(放下位来源, 数组, 商店, tree());
    p.位置 = 编号;
    // 编号 may lie past the end of a shorter array. The slot is then invalid, 物品() gives null and 置
    // does nothing.
    p.有效 = 编号 >= 0 && static_cast<size_t>(编号) < p.数组.size();
    return p;
}

void 背包_存储单元类::结束拿取() {
    拿取中 = false;
    计时中_ = false;
    按住进度 = 0;
}

void 背包_存储单元类::_process(double dt) {
    if (!计时中_) return;
    计时_ += dt;
    // Catches up after a slow frame: a dt of 0.25 runs two ticks and keeps 0.05 for the next
    // frame. The small tolerance absorbs rounding, and testing 计时中_ again stops the loop as soon
    // as a tick ends the press.
    while (计时中_ && 计时_ + 1e-9 >= 长按间隔) {
        计时_ -= 长按间隔;
        长按计时();
    }
}

void 背包_存储单元类::长按计时() {
    按住进度 += 0.1;
    if (拿取中) {
        按住进度 = 0;
        计时中_ = false;
        return;
    }
    // The fifth tick passes, after about half a second: four ticks give 0.4, five give 0.5. The
    // limit sits just under 0.5 so that rounding in the sum cannot delay it by a tick.
    if (按住进度 <= 0.49) return;
    // Stopped before the checks below, so one press gives at most one window or one refusal toast.
    计时中_ = false;
    按住进度 = 0;
    swallow_release();  // the press opened the item's window; letting go chooses nothing
    物品位置 p = 自身位置();
    Var 物 = p.物品();
    if (物.is_null()) return;
    Var v = 取属性(物);
    if (Item->取物品词条(v, 词条代码::未鉴定)) {
        Hub->新增提示("这件物品尚未鉴定完成，因此无法查看。");
        return;
    }
    Var 其他 = Dict{};
    if (商店) {
        if (auto* w = 查找交易窗口(tree())) {
            double change = w->计算商品价格(物);
            // The change is a fraction of the value: 200 with a change of 0.25 settles at 250, and
            // a purchase price of 180 makes the profit 70. The casts cut toward zero, so a loss of
            // 12.6 shows as -12.
            double settled = v.get("价值", 0).f() * (1.0 + change);
            其他["交易价值"] = static_cast<int64_t>(settled);
            if (v.has("买入价格")) 其他["利润"] = static_cast<int64_t>(settled - v.get("买入价格", 0).f());
        }
    }
    Hub->弹出信息(Dict{{"来源", 放下位来源}, {"位置", 编号}, {"数组", p.数组}}, 其他);
}

// ------------------------------------------------------------------ drawing

void 背包_存储单元类::置存在(bool 存在) {
    // With true only the picture appears; labels and bars wait for the next 刷新物品.
    图片_->set_visible(存在);
    if (存在) return;
    set_pressed_no_signal(false);
    // An emptied slot shows nothing of the item that left it: no load, count or bars.
    for (eng::Control* c : {static_cast<eng::Control*>(容量_), static_cast<eng::Control*>(叠加_),
                            static_cast<eng::Control*>(耐久条_), static_cast<eng::Control*>(新鲜条_),
                            static_cast<eng::Control*>(鉴定条_)})
        c->hide();
}

// The picture test matters because a tap also toggles an empty cell, which must show no mark.
bool 背包_存储单元类::已选中显示() const { return 可选中 && is_pressed() && 图片_->is_visible(); }
bool 背包_存储单元类::有物品显示() const { return 图片_->is_visible() && 图片_->当前帧() >= 0 && 图片_->texture(); }
const std::string& 背包_存储单元类::容量文字() const { return 容量_->text(); }
bool 背包_存储单元类::容量显示() const { return 容量_->is_visible(); }
double 背包_存储单元类::耐久条上限() const { return 耐久条_->max_value; }
double 背包_存储单元类::耐久条值() const { return 耐久条_->value(); }
bool 背包_存储单元类::耐久条显示() const { return 耐久条_->is_visible(); }
bool 背包_存储单元类::鉴定条显示() const { return 鉴定条_->is_visible(); }

void 背包_存储单元类::刷新物品(const Var& 数据, bool 可视) {
    图片_->set_visible(可视);
    if (!可视) set_pressed_no_signal(false);
    图片_->置物品(数据);
    // The definition supplies the maxima that the item's view does not carry.
    Var def = Item->定义(数据.get("编号", -1).ii(-1));
    if (数据.has("鉴定进度")) {
        鉴定条_->max_value = 数据.get("鉴定上限", 1).f();
        鉴定条_->set_value(数据.get("鉴定进度", 0).f());
        鉴定条_->show();
        新鲜条_->hide();
        容量_->hide();
        叠加_->hide();
        // Must follow 置物品, which sets the item's own picture; this replaces it while the item is
        // being identified.
        图片_->置图像(0);
    } else {
        鉴定条_->hide();
        if (数据.has("新鲜度")) {
            double 上限 = def.get("新鲜度上限", 72).f();
            新鲜条_->max_value = 上限;
            // The bar shows what is gone, not what is left: with a maximum of 72 and a freshness
            // of 60 it stands at 12. The durability bar below works the same way.
            新鲜条_->set_value(上限 - 数据.get("新鲜度", 0).f());
            新鲜条_->show();
        } else {
            新鲜条_->hide();
        }
        if (数据.has("储存内容")) {
            Array c = 数据.get("储存内容", {}).arr();
            int filled = 0;
            // Empty places inside the container are null entries, so two items in six places read
            // 2/6.
            for (const Var& e : c) filled += e.is_null() ? 0 : 1;
            容量_->set_text(std::to_string(filled) + "/" + std::to_string(c.size()));
            容量_->show();
        } else {
            容量_->hide();
        }
        if (数据.has("堆叠数量")) {
            叠加_->set_text(数据.get("堆叠数量").str());
            叠加_->show();
        } else {
            叠加_->hide();
        }
    }
    if (数据.has("耐久度")) {
        // The item's own maximum: forged and repaired items carry one of their own.
        double 上限 = 数据.get("耐久度上限", def.get("耐久度上限", 72)).f();
        耐久条_->max_value = 上限;
        耐久条_->set_value(上限 - 数据.get("耐久度", 0).f());
        耐久条_->show();
    } else {
        耐久条_->hide();
    }
}

namespace {
// What an empty equipment slot shows in place of its silhouette picture, by frame.
const char* 剪影文字(int 帧) {
    switch (帧) {
        case 0: return "帽子";
        case 1: return "主手";
        case 2: return "面部";
        case 3: return "鞋袜";
        case 4: return "副手";
        case 5: return "衣服";
        case 8: return "道具";
        case 10: return "配饰";
        case 11: return "裤子";
        default: return "";
    }
}
}  // namespace

void 背包_存储单元类::画格框(eng::Renderer& r) const {
    const eng::Vec2 s = size();
    const eng::Rect2 box{{}, s};
    r.fill_rect(box, {0.13f, 0.13f, 0.15f, 1});
    r.draw_rect(box, 提示中_ ? eng::Color{0.98f, 0.85f, 0.3f, 1} : eng::Color{0.3f, 0.3f, 0.34f, 1}, 提示中_ ? 2.0f : 1.0f);
    if (禁用图标_) {
        const eng::Color red{0.85f, 0.3f, 0.28f, 0.9f};
        r.draw_line({6, 6}, {s.x - 6, s.y - 6}, red, 2);
        r.draw_line({s.x - 6, 6}, {6, s.y - 6}, red, 2);
        // A blocked slot shows the cross alone, without the silhouette word.
        return;
    }
    if (图片_->is_visible() || !格子图像) return;
    const std::string_view word = 剪影文字(*格子图像);
    const int px = 11;
    // Each of these characters takes 3 bytes in UTF-8, so 6 bytes make 2 characters, 22 pixels
    // wide; in a cell 56 wide the word starts at 17. An empty word gives width 0.
    const float w = static_cast<float>(word.size() / 3 * px);  // two CJK characters
    r.draw_string(word, {(s.x - w) / 2, (s.y - px * 1.4f) / 2}, px, {0.45f, 0.45f, 0.5f, 1});
}

void 背包_存储单元类::draw(eng::Renderer& r) {
    if (!商店) {
        if (显示格框) 画格框(r);
        return;
    }
    const eng::Rect2 box{{}, size()};
    const bool 交易区 = 放下位来源 == "交易区";
    r.fill_rect(box, 交易区 ? eng::Color{0.24f, 0.21f, 0.13f, 1} : eng::Color{0.15f, 0.15f, 0.17f, 1});
    eng::Color edge = 交易区 ? eng::Color{0.62f, 0.5f, 0.25f, 1} : eng::Color{0.3f, 0.3f, 0.34f, 1};
    // Later tests override earlier ones: the drop hint beats the goods mark, which beats the plain
    // edge of the zone.
    if (标识_ && 图片_->is_visible()) edge = {0.45f, 0.7f, 0.95f, 1};
    if (提示中_) edge = {0.98f, 0.85f, 0.3f, 1};
    r.draw_rect(box, edge, 提示中_ ? 2.0f : 1.0f);
}

void 背包_存储单元类::画浮层(eng::Renderer& r) const {
    const eng::Vec2 s = size();
    if (已选中显示()) {
        // The chosen item, over its picture: a bright frame and a notch in the top-left corner.
        const eng::Color blue{0.45f, 0.78f, 1, 1};
        r.draw_rect({{1.5f, 1.5f}, s - eng::Vec2{3, 3}}, blue, 3.0f);
        const eng::Vec2 notch[] = {{0, 0}, {14, 0}, {0, 14}};
        r.fill_polygon(notch, blue);
    }
    if (折扣_ && 图片_->is_visible()) {
        const eng::Vec2 tri[] = {{s.x - 14, 0}, {s.x, 0}, {s.x, 14}};
        r.fill_polygon(tri, {0.9f, 0.25f, 0.2f, 1});
    }
    if (!价格显示_) return;
    // A column of arrows at the right edge: up in green, down in red, a bar when flat.
    const float w = 10, h = 6, x = s.x - w - 2;
    r.fill_rect({{x - 1, 1}, {w + 2, s.y - 2}}, {0, 0, 0, 0.45f});
    if (箭头_[8]) {
        r.fill_rect({{x, s.y / 2 - 1}, {w, 3}}, {0.8f, 0.8f, 0.8f, 1});
        return;
    }
    const bool up = 箭头_[0];
    int n = 0;
    // Counts the flags of one direction, 0 to 3 for up and 4 to 7 for down, to get the number of
    // arrows.
    for (int i = 0; i < 4; ++i) n += 箭头_[static_cast<size_t>(up ? i : 4 + i)];
    for (int i = 0; i < n; ++i) {
        // Up arrows stack from the bottom edge and down arrows from the top, 8 pixels apart. In a
        // cell 56 high the up arrows start at 44, 36 and so on, the down arrows at 4, 12 and so
        // on.
        const float y = up ? s.y - 4 - (i + 1) * (h + 2) : 4 + i * (h + 2);
        const eng::Vec2 tri_up[] = {{x, y + h}, {x + w, y + h}, {x + w / 2, y}};
        const eng::Vec2 tri_down[] = {{x, y}, {x + w, y}, {x + w / 2, y + h}};
        if (up) r.fill_polygon(tri_up, {0.35f, 0.85f, 0.4f, 1});
        else r.fill_polygon(tri_down, {0.92f, 0.35f, 0.3f, 1});
    }
}

void 背包_存储单元类::显示价格变动幅度(double 价格) {
    // Clears the last price first, otherwise old arrows would stay lit. The limits are strict: 0.6
    // lights three up arrows, exactly 0.25 only one, and -0.3 two down arrows.
    std::fill(箭头_.begin(), 箭头_.end(), false);
    if (价格 > 0) {
        箭头_[0] = true;
        箭头_[1] = 价格 > 0.25;
        箭头_[2] = 价格 > 0.5;
        箭头_[3] = 价格 > 0.75;
    } else if (价格 < 0) {
        箭头_[4] = true;
        箭头_[5] = 价格 < -0.25;
        箭头_[6] = 价格 < -0.5;
        箭头_[7] = 价格 < -0.75;
    } else {
        箭头_[8] = true;
    }
}

// ------------------------------------------------------------------ drag start

Var 背包_存储单元类::get_drag_data(eng::Vec2) {
    物品位置 p = 自身位置();
    Var 物 = p.物品();
    // An empty slot returns a null payload before any preview is made or any group is told.
    if (物.is_null()) return {};
    Var v = 取属性(物);
    auto* tree = this->tree();

    auto preview = std::make_unique<ItemPos>("拖拽预览");
    preview->置物品(v);
    preview->置居中(true);
    preview->虚化(0.65);
    preview->拖拽预览 = true;
    preview->add_to_group("拿取");

    // An unfinished or unidentified item can still be dragged, but none of the screens is told to
    // show hints for it.
    bool 无提示 = Item->取物品词条(v, 词条代码::未完成) || Item->取物品词条(v, 词条代码::未鉴定);
    if (!无提示 && tree) {
        // Collects the status pages the hints lie on: 0 for equipment slots, 1 for injuries and
        // needs.
        std::vector<int> kinds;
        auto add_kind = [&](int k) {
            if (std::find(kinds.begin(), kinds.end(), k) == kinds.end()) kinds.push_back(k);
        };
        std::vector<int> slots = 提示槽位(v);
        if (!slots.empty()) {
            Array s;
            for (int x : slots) s.push_back(x);
            tree->call_group("英雄界面", "处理格子", Array{Var(s), true});
            add_kind(0);
        }
        auto 损伤键 = [](const Var& vv) {
            Array k;
            for (const auto& [code, x] : vv.get("损伤", {}).dict()) k.push_back(code);
            return k;
        };
        if (v.has("损伤")) {
            tree->call_group("损伤格子", "显示动画", Array{Var(损伤键(v))});
            // An item with injuries of its own hides those of its contents; otherwise the first
            // content that has any gives the hint and the search stops.
            add_kind(1);
        } else if (v.has("储存内容")) {
            for (const Var& e : v.get("储存内容", {}).arr()) {
                Var cv = 取属性(e);
                if (cv.has("损伤")) {
                    tree->call_group("损伤格子", "显示动画", Array{Var(损伤键(cv))});
                    add_kind(1);
                    break;
                }
            }
        }
        if (放下位来源 == "仓库" && !商店) {
            if (auto hero = 当前英雄().as<英雄_数据基类>()) {
                auto preview_food = [&](const Var& vv) -> std::optional<Dict> {
                    // The false asks for the effect without eating; an empty optional stands for a
                    // refusal.
                    Dict r = hero->使用食物(vv.get("食物成分", {}).dict(), false, vv.dict());
                    if (r.get("不可用", false).truthy()) return std::nullopt;
                    return r;
                };
                auto r = preview_food(v);
                // Contents are tried only when the item itself is refused, in the same order as
                // eating does, so the preview matches what a drop on the eat zone would use.
                if (!r && v.has("储存内容"))
                    for (const Var& e : v.get("储存内容", {}).arr()) {
                        Var cv = 取属性(e);
                        if (cv.is_null()) continue;
                        if ((r = preview_food(cv))) break;
                    }
                if (r) {
                    tree->call_group("需求格子", "显示食物增减效果", Array{Var(*r)});
                    add_kind(1);
                }
            }
        }
        // The page turns only when all hints lie on one page. A hat that also treats injuries
        // gives pages 0 and 1, so the open page stays.
        if (kinds.size() == 1) tree->call_group("英雄界面", "切换状态页面", Array{kinds[0]});
        if (放下位来源 == "仓库" || 放下位来源 == "商品") tree->call_group("交易界面", "隐显交易区", Array{true});
        tree->call_group("垃圾节点", "隐显", Array{true});
    }
    // Set once the drag is certain to start, so the next tick of the long press stops instead of
    // opening the window. 结束拿取 clears it again.
    拿取中 = true;
    // The payload names the slot and does not hold the item, which stays in its array during the
    // drag. 数组 goes along for sources that have no array of their own by name, and is null when
    // the cell was given none.
    Var payload = Dict{{"位置", 编号}, {"来源", 放下位来源}, {"数组", 数组.is_array() ? 数组 : Var()}};
    preview->内置内容 = payload;
    set_drag_preview(std::move(preview));
    return payload;
}
