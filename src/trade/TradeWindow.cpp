// The trade window's layout, opening, redraw, views, paging and tabs. The trade
// itself, reset and close are in TradeWindowTrade.cpp; the traits panel in
// TradeTraits.cpp.
#include "trade/TradeWindow.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/Assets.h"
#include "engine/Gui.h"
#include "engine/Panel.h"
#include "heroes/Hero.h"
#include "items/InventoryCell.h"
#include "items/ItemCodes.h"
#include "items/ItemObject.h"
#include "main/HubMusic.h"
#include "main/Main.h"
#include "main/Notices.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "state/WindowFrame.h"
#include "trade/Trade.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {

constexpr int 页格 = 交易服务::每页格数;
constexpr float 格宽 = 46;
constexpr float 区格宽 = 42;
const eng::Color 灰{100 / 255.f, 100 / 255.f, 100 / 255.f, 1};
const eng::Color 白{1, 1, 1, 1};
const eng::Color 增长色{0.38f, 0.85f, 0.45f, 1};
const eng::Color 减少色{0.9f, 0.35f, 0.3f, 1};

eng::Label* 字(eng::Node* 父, const char* 名称, int 字号, const std::string& 文本 = {}) {
    auto* l = 父->add<eng::Label>(名称, 文本);
    l->set_font_size(字号);
    return l;
}
// A spacer that takes the free width of its row and ignores the mouse.
eng::Control* 撑开(eng::Node* 父) {
    auto* c = 父->add<eng::Control>("撑开");
    c->size_flags_h = eng::Control::ExpandFill;
    c->mouse_filter = eng::Control::MouseFilter::Ignore;
    return c;
}
eng::Button* 按钮(eng::Node* 父, const char* 名称, const char* 文本, int 字号 = 13) {
    auto* b = 父->add<eng::Button>(名称, 文本);
    b->set_font_size(字号);
    b->padding = 4;
    return b;
}
eng::TextureRect* 头像(eng::Node* 父, const char* 名称) {
    auto* t = 父->add<eng::TextureRect>(名称);
    t->set_custom_minimum_size({44, 44});
    t->stretch = eng::TextureRect::Stretch::KeepAspectCentered;
    return t;
}

// The page arrows: a tap turns the page; a drag resting on one turns it repeatedly.
class 翻页箭头 : public eng::Button {
public:
    翻页箭头(std::string name, const char* text) : eng::Button(std::move(name), text) {
        set_custom_minimum_size({22, 40});
        set_font_size(14);
        padding = 2;
    }
    // An arrow takes no drop, so letting go of an item on it puts nothing there; a drag over it
    // serves to turn pages.
    bool can_drop_data(eng::Vec2, const Var&) override { return false; }
};

}  // namespace

// ------------------------------------------------------------------ construction

JYJM::JYJM() : 窗口("JYJM") {
    set_anchors_and_offsets_preset(Preset::FullRect);
    add_to_group("交易界面");
    我方角色 = Dict{{"编号", Var()}, {"头像", Var()}, {"技能", 0}, {"名称", "无角色"}, {"类", Var()}};
    搭建();
    bind_method("刷新所有商品", [this](const Array&) {
        // The cells exist from the opening on, so a call that comes earlier is ignored.
        if (已开_) 刷新所有商品();
        return Var();
    });
    bind_method("隐显交易区", [this](const Array& a) {
        隐显交易区(a.get(0, false).truthy());
        return Var();
    });
}

// The toasts of a trade (favour, prosperity, refusals) go to the free band below the
// party's own cells, not over the trader's goods where they usually sit; many of them
// (or a short screen) spill over the party's own panel, the least used part.
std::optional<eng::Rect2> JYJM::提示区域() const {
    // With the traits tab open the party's row is hidden and there is no band to offer.
    if (!我方行_->is_visible_in_tree()) return {};
    const eng::Rect2 r = global_rect();
    // The band keeps 4 from the row above and from the window's end. In a window from 0 to 800
    // with the row ending at 600 it runs from 604 to 796, 192 high. If that is below 最少提示高度, no
    // region is given.
    const float top = 我方行_->global_rect().end().y + 4, end = r.end().y - 4;
    if (end - top < 最少提示高度) return {};
    return eng::Rect2{r.pos.x + 30, top, r.size.x - 60, end - top};
}

JYJM::~JYJM() = default;

// Has to run before the window enters the tree, since the opening reads the trader's id and the
// hero from these two records. A part that is not a record is skipped and the earlier value stays.
void JYJM::设置输入(const Var& in) {
    if (in.get("我方角色", {}).is_dict()) 我方角色 = in.get("我方角色", {});
    if (in.get("数据", {}).is_dict()) 数据 = in.get("数据", {}).dict();
}

// Builds everything except the item cells. Their number depends on the hero's 大单 level, which is
// known at the opening, so 建格子 adds them there.
void JYJM::搭建() {
    eng::VBox* col = 窗口框架::铺开(this);
    if (auto* m = find_as<eng::Margin>("边距")) m->set_margins(4, 4, 4, 4);
    if (auto* back = find_as<eng::Panel>("背景")) back->color = {0.1f, 0.1f, 0.12f, 1};
    col->separation = 3;

    // One side's panel: portrait, name and skill, funds and the money that would change.
    auto panel = [&](const std::string& side, eng::TextureRect*& face, eng::Label*& name, eng::Label*& skill,
                     eng::Label*& funds, eng::Label*& change) {
        auto* box = col->add<eng::HBox>(side + "面板");
        face = 头像(box, (side + "头像").c_str());
        auto* names = box->add<eng::VBox>(side + "信息");
        names->separation = 1;
        name = 字(names, (side + "名称").c_str(), 14);
        skill = 字(names, (side + "技能").c_str(), 12);
        auto* money = box->add<eng::VBox>(side + "资金栏");
        money->separation = 1;
        funds = 字(money, (side + "资金").c_str(), 12);
        change = 字(money, (side + "变动资金").c_str(), 12);
        撑开(box);
        return box;
    };
    auto* top = panel("对方", 对方头像_, 对方名称_, 对方技能_, 对方资金_, 对方变动_);
    auto* close = 按钮(top, "关闭", "关闭");
    close->pressed.connect([this] { 销毁(); });
    close->add_to_group(eng::kCloseControlGroup);

    // Tabs and views.
    auto* bar = col->add<eng::HBox>("页签栏");
    bar->separation = 2;
    道具页签_ = 按钮(bar, "道具", "道具", 12);
    性格页签_ = 按钮(bar, "交易者性格", "交易者性格", 12);
    道具页签_->pressed.connect([this] { 切换页面(false); });
    性格页签_->pressed.connect([this] { 切换页面(true); });
    撑开(bar);
    视图组_ = eng::ButtonGroup::make();
    // The order must follow the enum 视图, because the index is cast to it and 切换视图 uses the value
    // to pick the button from 视图按钮_.
    const std::pair<const char*, const char*> views[] = {{"正常", "正常"}, {"查看利润", "利润"}, {"查看价格变动", "价格变动"}};
    for (size_t i = 0; i < 3; ++i) {
        eng::Button* b = 按钮(bar, views[i].first, views[i].second, 12);
        b->toggle_mode = true;
        b->set_button_group(视图组_);
        const 视图 v = static_cast<视图>(i);
        b->pressed.connect([this, v] {
            播放("bgm/anniu6");
            切换视图(v);
        });
        视图按钮_[i] = b;
    }

    // The trading pages.
    交易页面_ = col->add<eng::VBox>("交易页面");
    交易页面_->separation = 3;
    交易页面_->size_flags_v = ExpandFill;
    auto page_row = [&](const char* name, eng::Grid*& grid, int back, int fwd) -> eng::HBox* {
        auto* row = 交易页面_->add<eng::HBox>(name);
        row->alignment = eng::BoxContainer::Align::Center;
        row->separation = 2;
        auto* l = row->add<翻页箭头>(std::string(name) + "上一页", "‹");
        grid = row->add<eng::Grid>(std::string(name) + "格子");
        grid->set_columns(6);
        grid->h_separation = grid->v_separation = 2;
        auto* r = row->add<翻页箭头>(std::string(name) + "下一页", "›");
        // The arrows are numbered 0 to 3: trader back, trader forward, party back, party forward.
        // Odd numbers step forward and numbers below 2 turn the trader's page, so n = 2 gives step
        // -1 on the party's side. 计时_ and 计时完成 use the same numbers.
        for (auto [arrow, n] : {std::pair{l, back}, std::pair{r, fwd}}) {
            const int step = (n % 2) ? 1 : -1;
            const bool trader = n < 2;
            arrow->pressed.connect([this, step, trader] { trader ? 商品翻页(step) : 我方翻页(step); });
            arrow->mouse_entered.connect([this, n = n] {
                auto* g = gui();
                // Starts the arrow's timer at 0, and just for a drag; a negative value means the
                // timer is off. A pointer without a drag turns pages by pressing alone.
                if (g && g->is_dragging()) 计时_[static_cast<size_t>(n)] = 0;
            });
            arrow->mouse_exited.connect([this] { 离开翻页按钮(); });
        }
        return row;
    };
    page_row("商品", 对方网格_, 0, 1);

    auto* area = 交易页面_->add<eng::VBox>("交易区块");
    area->separation = 2;
    交易区行_ = area->add<eng::HBox>("交易区");
    交易区行_->alignment = eng::BoxContainer::Align::Center;
    交易区行_->separation = 2;
    auto* sums = area->add<eng::HBox>("价值栏");
    sums->separation = 3;
    对方价值_ = 字(sums, "对方价值", 12);
    撑开(sums);
    对方平衡_ = sums->add<eng::ProgressBar>("对方平衡条");
    我方平衡_ = sums->add<eng::ProgressBar>("我方平衡条");
    for (eng::ProgressBar* p : {对方平衡_, 我方平衡_}) {
        p->set_custom_minimum_size({64, 10});
        p->size_flags_v = ShrinkCenter;
    }
    对方平衡_->fill = {0.85f, 0.55f, 0.25f, 1};
    我方平衡_->fill = 增长色;
    撑开(sums);
    我方价值_ = 字(sums, "我方价值", 12);
    auto* act = area->add<eng::HBox>("交易操作");
    act->separation = 4;
    auto* warn = act->add<eng::VBox>("警告");
    warn->separation = 0;
    资金不足_ = 字(warn, "资金不足", 11, "资金不足");
    空间不足_ = 字(warn, "空间不足", 11, "背包空间不足");
    以物易物_ = 字(warn, "以物易物", 11, "只接受以物易物");
    for (eng::Label* w : {资金不足_, 空间不足_, 以物易物_}) w->color = 减少色;
    撑开(act);
    交易按钮_ = 按钮(act, "交易按钮", "交易", 14);
    交易按钮_->set_custom_minimum_size({64, 28});
    交易按钮_->pressed.connect([this] { 交易(); });
    按钮(act, "重置", "重置", 14)->pressed.connect([this] { 重置(); });

    我方行_ = page_row("我方", 我方网格_, 2, 3);

    // The traits tab, in the same room as the trading pages.
    性格页面_ = col->add<eng::Scroll>("性格页面");
    性格页面_->size_flags_v = ExpandFill;
    性格列表_ = 性格页面_->add<eng::VBox>("性格列表");
    性格列表_->size_flags_h = ExpandFill;
    性格列表_->separation = 4;
    // Both pages share the same room, so one of them is hidden at a time; 切换页面 swaps them.
    性格页面_->hide();

    auto* bottom = panel("我方", 我方头像_, 我方名称_, 我方技能_, 我方资金_, 我方变动_);
    auto* opts = bottom->add<eng::VBox>("选项");
    opts->separation = 1;
    批量选项2_ = 按钮(opts, "批量选项2", "快速出售", 12);
    批量选项2_->toggle_mode = true;
    批量选项2_->toggled.connect([this](bool on) { 置批量交易(on); });
    显示_ = 字(opts, "显示", 10, "关");
    按钮(bottom, "整理背包", "整理", 13)->pressed.connect([this] { 整理背包(); });
}

void JYJM::建格子() {
    auto make = [&](eng::Container* parent, const char* prefix, const std::string& source, int i, float w) {
        auto* c = parent->add<背包_存储单元类>(prefix + std::to_string(i));
        c->商店 = true;
        c->toggle_mode = false;
        // The source names the list a cell belongs to (商品, 仓库 or 交易区), and 编号 the entry in it. For
        // the two paged grids 编号 is rewritten at each redraw.
        c->放下位来源 = source;
        c->编号 = i;
        c->set_custom_minimum_size({w, w});
        return c;
    };
    for (int i = 0; i < 页格; ++i) 对方商品格子_.push_back(make(对方网格_, "商品格子", "商品", i, 格宽));
    for (int i = 0; i < 页格; ++i) 我方商品格子_.push_back(make(我方网格_, "我方格子", "仓库", i, 格宽));
    // The trade area has 5 cells plus one per level of 大单, up to 7: level 1 gives 6, and levels
    // from 2 on give 7.
    const int n = 5 + std::clamp(技能.大单, 0, 2);
    交易区暂存商品.clear();
    for (int i = 0; i < n; ++i) {
        交易区_.push_back(make(交易区行_, "交易格子", "交易区", i, 区格宽));
        // One empty entry per cell, so 交易区暂存商品 and 交易区_ have the same length and share their
        // index.
        交易区暂存商品.push_back(Var());
    }
}

// ------------------------------------------------------------------ opening

void JYJM::_enter_tree() {
    窗口::_enter_tree();
    // Entering the tree again must not repeat the set-up: 建格子 appends cells and 填写性格 appends rows,
    // so both would double.
    if (已开_) return;
    已开_ = true;
    if (Main) Main->商品界面 = this;
    角色_ = 交易者编号文本(数据.get("角色", {}));
    行_ = Trade->表().取交易者(角色_);
    if (!行_) spdlog::error("JYJM: no trader {}; the window shows nothing to trade", 角色_);
    // A trader without stock gets an empty record, so the later reads of funds and goods find 0
    // and an empty list.
    if (!Trade->商品.has(角色_))
        Trade->商品.set(角色_, Dict{{"资金", 0}, {"道具", Array{}}, {"物资", Dict{}}});

    // Restores the choice without the signal; otherwise 置批量交易 would play its sound and store the
    // value again.
    if (Lord->临时数据.get("批量交易", false).truthy()) 批量选项2_->set_pressed_no_signal(true);
    显示_->set_text(取出售状态() ? "开" : "关");
    // The skill levels must be read before 建格子, which sizes the trade area by 大单, and before the
    // first pricing. Without a hero object 我方角色技能数据 is left as it was.
    if (auto hero = 我方角色.get("类", {}).as<英雄_数据基类>()) 我方角色技能数据 = hero->取技能等级();
    技能 = 交易技能::从等级(我方角色技能数据);
    播放("bgm/anniu15");
    建格子();
    填写面板();
    交易数据["我方角色"] = 我方角色.get("编号", {});
    填写性格();
    视图按钮_[0]->set_pressed_no_signal(true);
    切换页面(false);
    // Comes last, because the redraw needs the cells, the skills and the trader's row.
    刷新所有商品();
}

void JYJM::_exit_tree() {
    // Clears the pointer just when it still names this window, so that another window that has
    // taken the place is not cut off.
    if (Main && Main->商品界面 == this) Main->商品界面 = nullptr;
    窗口::_exit_tree();
}

void JYJM::填写面板() {
    if (行_) {
        对方名称_->set_text(行_->姓名);
        对方技能_->set_text("交易技能:" + std::to_string(行_->交易技能));
        对方头像_->set_texture(eng::Assets->frame("头像", 行_->头像));
    }
    我方名称_->set_text(我方角色.get("名称", "无角色").s("无角色"));
    我方技能_->set_text("贸易:" + std::to_string(我方角色.get("技能", 0).i()));
    我方头像_->set_texture(eng::Assets->frame("头像", 我方角色.get("头像", 0).ii()));
}

void JYJM::播放(const char* 音效) {
    if (tree()) 音乐服务::播放音效(tree(), 音效);
}

// ------------------------------------------------------------------ the cells' questions

Array JYJM::商品() { return Trade->道具(角色_); }

Var JYJM::交易者数据() { return 行_ ? 行_->记录 : Var(); }

bool JYJM::取出售状态() { return 批量选项2_->is_pressed(); }

double JYJM::计算商品价格(const Var& 物品) { return Trade->计算商品价格(角色_, 物品); }

// The party's level minus the trader's: 8 against 5 gives 3, and 3 against 5 gives -2. An unknown
// trader counts as level 0.
int JYJM::取技能差值() const {
    return static_cast<int>(我方角色.get("技能", 0).i()) - (行_ ? 行_->交易技能 : 0);
}

价值数据 JYJM::计算交易数据() const {
    // Stands in for an unknown trader. It is static because 定价输入 holds a reference to the row, and
    // its defaults mean skill 0, market index 0 and no price changes.
    static const 交易者行 无人;
    定价输入 in{*Trade, 行_ ? *行_ : 无人, static_cast<int>(我方角色.get("技能", 0).i()), 技能, 交易区暂存商品,
                Trade->道具(角色_), Lord->背包};
    // The leading :: picks the free function; without it the name would find this method, which
    // takes no argument.
    return ::计算交易数据(in);
}

// ------------------------------------------------------------------ redraw

int JYJM::末页(size_t 大小) const { return 大小 == 0 ? 0 : static_cast<int>((大小 - 1) / 页格); }

void JYJM::画页(const std::vector<背包_存储单元类*>& 格, const Array& 列表, int 页, const std::vector<Var>& 视图,
                bool 商品页) {
    for (size_t i = 0; i < 格.size(); ++i) {
        背包_存储单元类* c = 格[i];
        const size_t k = static_cast<size_t>(页) * 页格 + i;
        // The cell takes the number of its list entry, not its place on the page: cell 2 on page 1
        // becomes 页格 + 2. The overlays find their price through it.
        c->编号 = static_cast<int>(k);
        if (k >= 列表.size()) {
            // Past the end of the list the cell disappears, whereas an empty slot within the list,
            // handled below, stays as an empty cell.
            c->hide();
            continue;
        }
        c->show();
        const Var& v = k < 视图.size() ? 视图[k] : Var();
        if (v.is_null()) {
            c->置存在(false);
            c->标识(false);
            c->隐显折扣(false);
            continue;
        }
        c->刷新物品(v, true);
        c->标识(商品页);
        c->隐显折扣(商品页 && v.has("折扣"));
    }
}

// Draws everything from a single pricing, so cells, sums, warnings and overlays agree with each
// other. It has to run after each change to the goods, the bag, the trade area or the funds, or
// the window shows old figures.
void JYJM::刷新所有商品() {
    价值数据 R = 计算交易数据();
    const Array goods = Trade->道具(角色_);
    // The lists may have become shorter since the last redraw, so a page past the end falls back
    // to the last one.
    商品页面 = std::clamp(商品页面, 0, 末页(goods.size()));
    我方页面 = std::clamp(我方页面, 0, 末页(Lord->背包.size()));
    画页(对方商品格子_, goods, 商品页面, R.对方视图, true);
    画页(我方商品格子_, Lord->背包, 我方页面, R.背包视图, false);
    for (size_t i = 0; i < 交易区_.size(); ++i) {
        背包_存储单元类* c = 交易区_[i];
        c->编号 = static_cast<int>(i);
        const Var& v = i < R.交易区视图.size() ? R.交易区视图[i] : Var();
        if (v.is_null()) {
            c->置存在(false);
            c->标识(false);
            c->隐显折扣(false);
            continue;
        }
        c->刷新物品(v, true);
        // The trade area mixes both sides, so the mark is decided per item, while each of the two
        // pages has one fixed answer.
        c->标识(是商品(交易区暂存商品[i]));
        c->隐显折扣(v.has("折扣"));
    }
    浮动值显示(R);
    刷新其他页面(R);
    // Kept so that 切换视图 can redraw the overlays without pricing again. It moves R away, so nothing
    // may use R after it.
    上次_ = std::move(R);
}

void JYJM::刷新其他页面(const 价值数据& R) {
    const int64_t 我方资金 = Global->主数据.get("资金", 0).i();
    const int64_t 对方资金 = Trade->商品.get(角色_, {}).get("资金", 0).i();
    我方资金_->set_text("资金:" + std::to_string(我方资金));
    对方资金_->set_text("资金:" + std::to_string(对方资金));

    // At least 1, so the bars have a usable range when the trade area is empty.
    对方平衡_->max_value = 我方平衡_->max_value = std::max<double>(1, static_cast<double>(R.总价值));
    对方平衡_->set_value(0);
    我方平衡_->set_value(0);
    // The bar of the side that gives more shows its surplus against the total. With 300 from the
    // party and 200 from the trader, 我方平衡_ stands at 100 of 500 and the other at 0; equal sides
    // leave both at 0.
    if (R.我方价值 > R.对方价值) 我方平衡_->set_value(static_cast<double>(R.我方价值 - R.对方价值));
    else if (R.对方价值 > R.我方价值) 对方平衡_->set_value(static_cast<double>(R.对方价值 - R.我方价值));

    对方价值_->set_text("对方价值:" + std::to_string(R.对方价值));
    我方价值_->set_text("我方价值:" + std::to_string(R.我方价值));

    // The party pays the difference alone, not the full value of the goods: goods for 500 against
    // items for 300 need 200 in funds.
    资金不足_->set_visible(R.对方价值 - R.我方价值 > 我方资金);
    空间不足_->set_visible(R.对方商品数 > R.我方空余数);
    // A barter trader refuses money from the party, so the warning shows when his goods are worth
    // more than what is offered. An offer of equal or higher value passes.
    以物易物_->set_visible(R.对方价值 > R.我方价值 && 行_ && 行_->以物易物);
    // Takes its answer from the three labels, so they must be set first. One visible warning is
    // enough to block the button.
    交易按钮_->set_disabled(资金不足_->is_visible() || 空间不足_->is_visible() || 以物易物_->is_visible());

    const int64_t N = R.我方价值 - R.对方价值;
    auto 写 = [](eng::Label* l, const char* sign, int64_t m, bool 收) {
        l->set_text(sign + std::to_string(m));
        l->color = 收 ? 增长色 : 减少色;
        l->show();
    };
    if (N > 0) {
        // The trader pays at most what he has: with a surplus of 500 and funds of 300 the labels
        // read -300 and +300. None of the warnings covers this case, so the button stays usable.
        const int64_t m = std::min(N, 对方资金);
        写(对方变动_, "-", m, false);
        写(我方变动_, "+", m, true);
    } else if (N < 0) {
        // The amount shown is capped at the party's funds; in that case 资金不足_ is already visible
        // and the button disabled.
        const int64_t m = std::min(-N, 我方资金);
        写(我方变动_, "-", m, false);
        写(对方变动_, "+", m, true);
    } else {
        对方变动_->hide();
        我方变动_->hide();
    }
}

// Looks a warning up by its node name, such as "资金不足"; an unknown name gives false.
bool JYJM::警告显示(const char* 名称) const {
    for (eng::Label* l : {资金不足_, 空间不足_, 以物易物_})
        if (l->name() == 名称) return l->is_visible();
    return false;
}

std::string JYJM::变动资金文字(bool 我方) const {
    eng::Label* l = 我方 ? 我方变动_ : 对方变动_;
    return l->is_visible() ? l->text() : "";
}

// ------------------------------------------------------------------ views

void JYJM::切换视图(视图 v) {
    视图_ = v;
    视图按钮_[static_cast<size_t>(v)]->set_pressed_no_signal(true);
    // Uses the result of the last redraw. Changing the view alters no price, so none is computed
    // again.
    浮动值显示(上次_);
}

void JYJM::浮动值显示(const 价值数据& R) {
    // The overlays of all cells are cleared first, because a cell may now show another entry or
    // none, and the normal view ends right after this.
    auto 清 = [](const std::vector<背包_存储单元类*>& cells) {
        for (背包_存储单元类* c : cells) c->变更价格显示(false);
    };
    清(对方商品格子_);
    清(我方商品格子_);
    清(交易区_);
    if (视图_ == 视图::正常) return;
    auto 未鉴定 = [](const Var& v) {
        for (const Var& w : v.get("词条", {}).arr())
            if (w.i() == 词条代码::未鉴定) return true;
        return false;
    };
    // One overlay per cell over its list entry k, from the prices of R.
    auto 画 = [&](背包_存储单元类* c, size_t k, const std::vector<Var>& views, const std::vector<double>& prices) {
        if (k >= views.size() || views[k].is_null()) return;
        const Var& v = views[k];
        const double price = k < prices.size() ? prices[k] : 0;
        double x = 0;
        if (视图_ == 视图::查看利润) {
            // Profit relative to the purchase price: bought at 80 and now priced at 100 gives
            // 0.25. Items without a purchase price, with a value of 0 or with the word 未鉴定 keep x
            // at 0, which also avoids a division by zero.
            const double P = v.get("买入价格", 0).f();
            if (v.get("价值", 0).i() != 0 && !未鉴定(v) && v.has("买入价格") && P != 0) x = (price - P) / P;
        } else {
            // The change against the original value: 150 for an item of 200 gives -0.25. A base of
            // 0 or the word 未鉴定 leaves x at 0.
            const double base = static_cast<double>(v.get("原始价值", 0).i());
            if (base != 0 && !未鉴定(v)) x = price / base - 1;
        }
        // The overlay is switched on even when x is 0, so an unidentified item reads as no change
        // rather than standing out by a missing figure.
        c->变更价格显示(true);
        c->显示价格变动幅度(x);
    };
    // The trader's goods get an overlay in the price-change view alone; the bag and the trade area
    // get one in both views.
    if (视图_ == 视图::查看价格变动)
        for (背包_存储单元类* c : 对方商品格子_) 画(c, static_cast<size_t>(c->编号), R.对方视图, R.对方物品价值数组);
    for (背包_存储单元类* c : 我方商品格子_) 画(c, static_cast<size_t>(c->编号), R.背包视图, R.背包物品价值数组);
    for (背包_存储单元类* c : 交易区_) 画(c, static_cast<size_t>(c->编号), R.交易区视图, R.交易区物品价值数组);
}

// ------------------------------------------------------------------ paging, tabs, toggles

void JYJM::商品翻页(int 步) {
    播放("bgm/anniu2");
    const int last = 末页(Trade->道具(角色_).size());
    商品页面 += 步;
    // Paging wraps round at both ends. With 2 as the last page, a step forward from 2 gives 3 and
    // lands on 0, and a step back from 0 lands on 2. With a single page it stays on 0.
    if (商品页面 < 0) 商品页面 = last;
    if (商品页面 > last) 商品页面 = 0;
    刷新所有商品();
}

void JYJM::我方翻页(int 步) {
    播放("bgm/anniu2");
    const int last = 末页(Lord->背包.size());
    我方页面 += 步;
    if (我方页面 < 0) 我方页面 = last;
    if (我方页面 > last) 我方页面 = 0;
    刷新所有商品();
}

// The numbers are those given to the arrows in 搭建; changing the order there means changing it
// here.
void JYJM::计时完成(int n) {
    switch (n) {
        case 0: 商品翻页(-1); break;
        case 1: 商品翻页(1); break;
        case 2: 我方翻页(-1); break;
        case 3: 我方翻页(1); break;
        default: break;
    }
}

// Stops all four timers, as the pointer rests on at most one arrow.
void JYJM::离开翻页按钮() { 计时_.fill(-1); }

void JYJM::_process(double dt) {
    窗口::_process(dt);
    for (size_t n = 0; n < 计时_.size(); ++n) {
        if (计时_[n] < 0) continue;
        auto* g = gui();
        // The drag may end while the pointer is still on the arrow, without an exit event, so the
        // state is checked each frame and the timer is switched off.
        if (!g || !g->is_dragging()) {
            计时_[n] = -1;
            continue;
        }
        计时_[n] += dt;
        // The small allowance catches frame times that add up to just under the interval. The
        // timer restarts from 0 and drops the excess, so a long frame turns one page and not
        // several.
        if (计时_[n] + 1e-9 >= 翻页间隔) {
            计时_[n] = 0;  // keeps turning while the drag rests
            计时完成(static_cast<int>(n));
        }
    }
}

void JYJM::切换页面(bool 性格) {
    播放("bgm/anniu6");
    交易页面_->set_visible(!性格);
    性格页面_->set_visible(性格);
    道具页签_->text_color = 性格 ? 灰 : 白;
    性格页签_->text_color = 性格 ? 白 : 灰;
}

void JYJM::置批量交易(bool 开) {
    播放("bgm/anniu6");
    // Stored outside the window, so the next trade window opens with the same choice.
    Lord->临时数据["批量交易"] = 开;
    显示_->set_text(开 ? "开" : "关");
    // Brings the button in line when the call did not come from it. Without the signal, as the
    // button's toggled handler is this very method.
    if (批量选项2_->is_pressed() != 开) 批量选项2_->set_pressed_no_signal(开);
}

void JYJM::整理背包() {
    Global->整理背包();
    // Sorting moves the items in the bag, so the cells and their prices have to be drawn again.
    刷新所有商品();
    播放("bgm/anniu11");
}

void JYJM::隐显交易区(bool 开) {
    for (背包_存储单元类* c : 交易区_) c->提示动画(开);
}
