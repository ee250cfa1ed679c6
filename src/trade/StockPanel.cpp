/*
 * Shows and trades the shares of one exchange, with Global->股票 as the only store of prices and
 * holdings. _enter_tree turns the input into the list 序列_, and 当前股票 is a position in that list,
 * not a company id. 刷新界面 reads the record anew, sets the labels and works out the chart's points
 * and bars, which 画图 then only draws. Buying and selling are coroutines that wait for the number
 * picker, change the record and the money, and refresh the view. 内容 must therefore be set before
 * the panel enters the tree.
 */
#include "trade/StockPanel.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/Renderer.h"
#include "items/ItemPicture.h"
#include "main/Main.h"
#include "main/Stocks.h"
#include "state/Global.h"
#include "trade/CasinoCommon.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {
constexpr float 图宽 = 300, 图高 = 200;

eng::Label* 字(eng::Node* p, const char* name, int size) {
    auto* l = p->add<eng::Label>(name);
    l->set_font_size(size);
    return l;
}
std::string 两位(double x) { return fmt::format("{:.2f}", x + 0.0); }  // + 0.0: no "-0.00"

// One reading of a stock: p is the last price in its list and p0 the first. Both are 0 when the
// list is empty or the id is unknown.
struct 股 {
    Array 价值;
    Var 记录;
    double p = 0, p0 = 0;
};
股 取股(const std::string& id) {
    股 s;
    s.记录 = Global->股票.get(id, {});
    s.价值 = s.记录.get("价值", Array{}).arr();
    s.p = s.价值.get(-1, 0).f();
    s.p0 = s.价值.get(0, 0).f();
    return s;
}
// A company id is its row number in the table, written as text. The whole string must be a number
// in range: "12" finds row 12, while "", "12a" and "-1" give null, as does a number too large.
const 股票行* 公司(const std::string& id) {
    const auto& t = 股票市场::公司表();
    char* end = nullptr;
    const long i = std::strtol(id.c_str(), &end, 10);
    if (id.empty() || *end || i < 0 || static_cast<size_t>(i) >= t.size()) return nullptr;
    return &t[static_cast<size_t>(i)];
}
}  // namespace

// Rounding to six decimals removes binary noise: 0.07 × 100 comes out as 7.000000000000001 and
// would be printed in full.
std::string 税率文字(double 交易税) { return fmt::format("{}", std::round(交易税 * 100 * 1e6) / 1e6); }

GPJ::GPJ() : 赌场部件("GPJ") {
    eng::VBox* col = 列();
    col->separation = 3;
    col->set_custom_minimum_size({320, 0});
    标题_ = 字(col, "标题", 16);
    税_ = 字(col, "交易税", 12);
    auto* head = col->add<eng::HBox>("公司");
    图片_ = head->add<ItemPos>("图片");
    图片_->set_custom_minimum_size({48, 48});
    auto* info = head->add<eng::VBox>("信息");
    info->separation = 1;
    名称_ = 字(info, "名称", 14);
    股价_ = 字(info, "股价", 13);
    auto* change = info->add<eng::HBox>("涨跌");
    上涨_ = 字(change, "上涨", 12);
    上涨_->color = 涨色;
    下跌_ = 字(change, "下跌", 12);
    下跌_->color = 跌色;
    介绍框_ = col->add<eng::Scroll>("介绍框");
    介绍框_->set_custom_minimum_size({300, 48});
    介绍_ = 字(介绍框_, "介绍", 11);
    介绍_->set_autowrap(true);
    介绍_->size_flags_h = ExpandFill;
    auto* hold = col->add<eng::HBox>("持仓");
    hold->separation = 8;
    持股_ = 字(hold, "持股数量", 12);
    价值_ = 字(hold, "持股价值", 12);
    散股_ = 字(hold, "散股数量", 12);
    总资产_ = 字(col, "总资产", 12);
    auto* range = col->add<eng::HBox>("价格区间");
    range->separation = 8;
    最低价_ = 字(range, "最低价", 11);
    最高价_ = 字(range, "最高价", 11);
    图表_ = col->add<eng::Control>("图表");
    图表_->set_custom_minimum_size({图宽, 图高});
    图表_->size_flags_h = ShrinkCenter;
    图表_->mouse_filter = MouseFilter::Ignore;
    图表_->draw_fn = [this](eng::Renderer& r) { 画图(r); };
    auto* buttons = col->add<eng::HBox>("按钮");
    buttons->separation = 4;
    buttons->alignment = eng::BoxContainer::Align::Center;
    auto button = [&](const char* name, const char* text) {
        auto* b = buttons->add<eng::Button>(name, text);
        b->set_font_size(13);
        b->padding = 6;
        return b;
    };
    上一个_ = button("上一个", "上一个");
    购买_ = button("购买", "购买");
    出售_ = button("出售", "出售");
    下一个_ = button("下一个", "下一个");
    上一个_->pressed.connect([this] { 切换股票(-1); });
    下一个_->pressed.connect([this] { 切换股票(1); });
    购买_->pressed.connect([this] { start(购买股票()); });
    出售_->pressed.connect([this] { start(出售股票()); });
    bind_method("锁定", [this](const Array&) {
        锁定();
        return Var();
    });
}

void GPJ::_enter_tree() {
    赌场部件::_enter_tree();
    if (已开_) return;
    已开_ = true;
    序列_.clear();
    // Only companies the market holds; an id it lacks is left out (logged).
    for (const Var& v : 内容.get("股票序列", Array{}).arr()) {
        // The list may hold numbers or texts, but the market's keys are texts, so 3 becomes "3".
        const std::string id = v.is_number() ? std::to_string(v.i()) : v.s();
        if (Global->股票.has(id) && 公司(id)) 序列_.push_back(id);
        else spdlog::warn("GPJ: no stock {}; left out", id);
    }
    标题_->set_text(内容.get("市场名称", "").s());
    税_->set_visible(税() > 0);
    税_->set_text("交易税:" + 税率文字(税()) + "%");
    if (!序列_.empty()) 刷新界面(序列_[0]);
}

std::string GPJ::当前编号() const {
    // The clamp keeps an outside change of the public 当前股票 from reading past the list.
    return 序列_.empty() ? std::string() : 序列_[static_cast<size_t>(std::clamp<int>(当前股票, 0, static_cast<int>(序列_.size()) - 1))];
}

void GPJ::刷新界面(const std::string& 编号) {
    // The chart is emptied first because the early return below would otherwise leave the previous
    // company's line on show.
    柱_.clear();
    折线_.clear();
    const 股票行* row = 公司(编号);
    const 股 s = 取股(编号);
    if (row) {
        图片_->置图像(row->图标, row->名称);
        名称_->set_text(row->名称);
        介绍_->set_text(row->介绍);
    }
    股价_->set_text("股价:" + 两位(s.p));
    const int64_t held = s.记录.get("持股数量", 0).i();
    持股_->set_text("持股:" + std::to_string(held));
    价值_->set_text("价值:" + std::to_string(static_cast<int64_t>(s.p * static_cast<double>(held))));
    散股_->set_text("散股:" + std::to_string(s.记录.get("散股数量", 0).i()));
    // c is the fall in percent since the oldest price. From 100 to 110 it is −10 and the rise
    // label shows 10.00%; from 100 to 90 it is 10 and the fall label shows -10.00%. No change
    // counts as a fall of 0.00%, and an oldest price of 0 avoids the division.
    const double c = s.p0 != 0 ? 100 - s.p / s.p0 * 100 : 0;
    上涨_->set_visible(c < 0);
    下跌_->set_visible(c >= 0);
    (c < 0 ? 上涨_ : 下跌_)->set_text(两位(-c) + "%");
    int64_t total = 0;
    // Sums this exchange's companies only, cutting each holding to whole money first, so the total
    // equals the sum of the values shown one by one.
    for (const std::string& id : 序列_) {
        const 股 t = 取股(id);
        total += static_cast<int64_t>(t.p * static_cast<double>(t.记录.get("持股数量", 0).i()));
    }
    总资产_->set_text("总资产:" + std::to_string(total));
    double lo = 0, hi = 0;
    for (size_t a = 0; a < s.价值.size(); ++a) {
        const double v = s.价值[a].f();
        // The first price seeds both bounds; starting from 0 would pin the lowest price there.
        lo = a ? std::min(lo, v) : v;
        hi = a ? std::max(hi, v) : v;
    }
    最低价_->set_text("最低价:" + 两位(lo));
    最高价_->set_text("最高价:" + 两位(hi));
    // Without a positive highest price there is no scale to divide by, so the chart stays empty.
    if (hi <= 0) return;
    for (size_t a = 0; a < s.价值.size(); ++a)
        折线_.push_back({10.f * static_cast<float>(a), static_cast<float>(175 - 150 * s.价值[a].f() / hi)});
    // Each bar spans the heights of two neighbouring days. With a highest price of 100, a fall
    // from 100 to 80 runs from y 25 down to y 55. Days without a change get no bar.
    for (size_t a = 1; a < 折线_.size(); ++a) {
        const double now = s.价值[a].f(), before = s.价值[a - 1].f();
        if (now == before) continue;
        const float x = 10.f * static_cast<float>(a);
        柱_.push_back({x - 2, x + 2, 折线_[a - 1].y, 折线_[a].y, now > before});
    }
}

void GPJ::画图(eng::Renderer& r) const {
    // The frame, its middle lines, then the bars and the line over them.
    r.draw_rect({{}, {图宽, 图高}}, {0.5f, 0.5f, 0.55f, 1});
    r.draw_line({0, 图高 / 2}, {图宽, 图高 / 2}, {0.3f, 0.3f, 0.34f, 1});
    r.draw_line({图宽 / 2, 0}, {图宽 / 2, 图高}, {0.3f, 0.3f, 0.34f, 1});
    for (const 柱& b : 柱_)
        r.fill_rect({{b.x0, std::min(b.y0, b.y1)}, {b.x1 - b.x0, std::max(1.f, std::abs(b.y1 - b.y0))}}, b.涨 ? 涨色 : 跌色);
    if (折线_.size() > 1) r.draw_polyline(折线_, {0.92f, 0.92f, 0.95f, 1}, 1);
}

// Steps past either end wrap round: −1 from the first company goes to the last. The description is
// scrolled back to its top for the new text.
void GPJ::切换股票(int 步) {
    if (序列_.empty()) return;
    const int n = static_cast<int>(序列_.size());
    当前股票 += 步;
    if (当前股票 >= n) 当前股票 = 0;
    if (当前股票 < 0) 当前股票 = n - 1;
    刷新界面(当前编号());
    介绍框_->set_scroll_v(0);
}

// Moves on to the next company rather than redrawing the current one.
void GPJ::刷新() {
    if (序列_.empty()) return;
    当前股票 = (当前股票 + 1) % static_cast<int>(序列_.size());
    刷新界面(当前编号());
}

eng::Task<> GPJ::购买股票() {
    // The id is kept from before the picker opens, so the trade applies to the company shown then
    // even if the panel has moved on.
    const std::string id = 当前编号();
    const 股 s = 取股(id);
    if (!Main || !s.记录.is_dict()) co_return;
    // The tax is part of the unit price, so it also limits how many can be bought. At price 10
    // with 5 percent tax a share costs 10.5: money 100 allows 9, for 94 after cutting 94.5. Shares
    // on sale limit the number too.
    const double unit = s.p + s.p * 税();
    const int64_t money = Global->主数据.get("资金", 0).i();
    const int64_t most = unit > 0 ? std::min(static_cast<int64_t>(static_cast<double>(money) / unit), s.记录.get("散股数量", 0).i())
                                  : 0;
    Var chosen = co_await Main->呼出数值选择窗口(0, std::max<int64_t>(0, most), 0);
    // The answer is limited again here, so a number outside the offered range cannot take more
    // than the money or the shares on sale allow.
    const int64_t n = std::clamp<int64_t>(chosen.i(), 0, std::max<int64_t>(0, most));
    if (n == 0) co_return;
    // Fetched again after the wait, so the shares are moved on the record as it stands now. The
    // price and the limit are still those from before the picker.
    Var rec = Global->股票.get(id, {});
    rec["持股数量"] = rec.get("持股数量", 0).i() + n;
    rec["散股数量"] = rec.get("散股数量", 0).i() - n;
    // A purchase costs at least 1, or very cheap shares would be free after the cut to whole
    // money.
    Global->变更资金(-std::max<int64_t>(static_cast<int64_t>(static_cast<double>(n) * unit), 1));
    const 股票行* row = 公司(id);
    赌场::提示("购买了 " + std::to_string(n) + " 股【" + (row ? row->名称 : id) + "】。");
    赌场::刷新顶部(this);
    刷新界面(id);
}

eng::Task<> GPJ::出售股票() {
    const std::string id = 当前编号();
    const 股 s = 取股(id);
    if (!Main || !s.记录.is_dict()) co_return;
    const int64_t held = s.记录.get("持股数量", 0).i();
    Var chosen = co_await Main->呼出数值选择窗口(0, held, 0);
    const int64_t n = std::clamp<int64_t>(chosen.i(), 0, held);
    if (n == 0) co_return;
    Var rec = Global->股票.get(id, {});
    // Shares only pass between the player and the market, so held plus on sale stays constant.
    rec["持股数量"] = rec.get("持股数量", 0).i() - n;
    rec["散股数量"] = rec.get("散股数量", 0).i() + n;
    // Here the tax is taken off the proceeds: 9 shares at 10 with 5 percent tax bring 85 after
    // cutting 85.5. There is no minimum, so a tiny sale can bring 0.
    Global->变更资金(static_cast<int64_t>(static_cast<double>(n) * s.p * (1 - 税())));
    const 股票行* row = 公司(id);
    赌场::提示("出售了 " + std::to_string(n) + " 股【" + (row ? row->名称 : id) + "】。");
    赌场::刷新顶部(this);
    刷新界面(id);
}

void GPJ::锁定() {
    禁用 = true;
    for (eng::Button* b : {上一个_, 下一个_, 购买_, 出售_}) b->set_disabled(true);
}

// Tries the name as a path from the panel first, then searches the whole subtree. Of 上涨 and 下跌
// only the one on show gives its text.
std::string GPJ::文字(const char* 标签) const {
    auto* l = find_as<eng::Label>(std::string(标签));
    if (!l) l = dynamic_cast<eng::Label*>(find_child_recursive(标签));
    return l && l->is_visible() ? l->text() : "";
}
