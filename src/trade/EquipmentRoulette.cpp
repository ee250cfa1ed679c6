/*
 * Builds a repeatable offer of prizes from a seed, shows it in a grid and runs the paid draws on
 * it. 生成奖品 fills 物品数组 on the first entry into the tree, and both the displayed percentages and 抽取
 * take their weights from that one list. 转动花费 ties the chip buttons to the draw: 切换筹码 sets it,
 * 检测禁用 tests it and 抽取 charges it. 抽取中_ keeps a second draw from starting while the first still
 * waits for the supply window.
 */
#include "trade/EquipmentRoulette.h"

#include <fmt/format.h>

#include "engine/Random.h"
#include "engine/SceneTree.h"
#include "items/ItemCatalogue.h"
#include "items/ItemPicture.h"
#include "main/Main.h"
#include "state/Lord.h"
#include "trade/CasinoCommon.h"
#include "trade/Trade.h"

using eng::Array;
using eng::Dict;
using eng::Var;

uint64_t 种子值(int64_t 种子) { return static_cast<uint64_t>(种子); }

std::vector<ZBLPD::奖品> ZBLPD::生成奖品(int64_t 种子) {
    // Every draw of the offer, item creation included, comes from this generator.
    eng::RandomGen g(种子值(种子));
    const auto& table = Trade->表().装备轮盘赌奖品;
    Array rows;
    for (const 奖品行& r : table) rows.push_back(Dict{{"概率", r.概率}});
    std::vector<奖品> out;
    if (table.empty()) return out;
    std::vector<int> codes;
    // 45 codes stand in the table, so 18 distinct ones always come; the bound only
    // keeps a broken fixture table from looping.
    for (int tries = 0; out.size() < 奖品数 && tries < 100000; ++tries) {
        // rows keeps the table's order, so the drawn 序号 also indexes table. A code already taken
        // is skipped before q is drawn; moving that test would change which items a given seed
        // yields.
        const 奖品行& row = table[static_cast<size_t>(Lord->权重随机(rows, &g).get("序号", 0).i())];
        if (std::find(codes.begin(), codes.end(), row.编号) != codes.end()) continue;
        const int q = static_cast<int>(g.range_f(0, 100));
        auto it = Item->创建物品(row.编号, q, Dict{}, &g);
        if (!it) continue;
        codes.push_back(row.编号);
        out.push_back({Var(it), row.概率});
    }
    return out;
}

ZBLPD::ZBLPD() : 赌场部件("ZBLPD") {
    eng::VBox* col = 列();
    col->add<eng::Label>("标题", "装备轮盘赌")->set_font_size(15);
    auto* grid = col->add<eng::Grid>("奖品");
    grid->set_columns(6);
    grid->h_separation = grid->v_separation = 3;
    grid->size_flags_h = ShrinkCenter;
    for (int i = 0; i < 奖品数; ++i) {
        auto* jp = grid->add<JP>("奖品" + std::to_string(i));
        jp->set_custom_minimum_size({48, 60});
        格_.push_back(jp);
    }
    auto* chips = col->add<eng::HBox>("筹码选择");
    chips->separation = 3;
    chips->alignment = eng::BoxContainer::Align::Center;
    chips->add<eng::Label>("筹码标签", "倍数:")->set_font_size(12);
    for (int n = 1; n <= 3; ++n) {
        auto* b = chips->add<eng::Button>(std::to_string(n), "×" + std::to_string(n));
        b->set_font_size(12);
        b->padding = 5;
        b->pressed.connect([this, n] { 切换筹码(n); });
        筹码_[static_cast<size_t>(n - 1)] = b;
    }
    抽取_ = col->add<eng::Button>("抽取", "转动");
    抽取_->set_font_size(14);
    抽取_->size_flags_h = ShrinkCenter;
    抽取_->pressed.connect([this] { start(抽取()); });
    bind_method("锁定", [this](const Array&) {
        锁定();
        return Var();
    });
}

void ZBLPD::_enter_tree() {
    赌场部件::_enter_tree();
    if (已开_) return;
    已开_ = true;
    物品数组 = 生成奖品(Lord->全局开关.get("拉斯维加斯_装备轮盘赌种子", 0).i());
    double total = 0;
    for (const 奖品& p : 物品数组) total += p.概率;
    for (size_t i = 0; i < 格_.size(); ++i) {
        JP* jp = 格_[i];
        // With a short offer the remaining boxes are cleared.
        if (i >= 物品数组.size()) {
            jp->道具类 = Var();
            jp->刷新();
            continue;
        }
        jp->道具类 = 物品数组[i].物品;
        // The share is taken of the weights on offer, not of the whole table: a weight of 3 in a
        // total of 60 reads 5.0%.
        jp->其他数据 = Dict{{"文本", fmt::format("{:.1f}%", total > 0 ? 物品数组[i].概率 / total * 100 : 0)}};
        jp->刷新();
    }
    检测禁用();
}

bool ZBLPD::检测禁用() {
    const bool off = 赌场::检测禁用(抽取_, 彻底禁用, 转动花费);
    // Tested after the shared check, so a running draw has the last word on the button.
    if (抽取中_) {
        抽取_->set_disabled(true);
        return true;
    }
    return off;
}

void ZBLPD::切换筹码(int n) {
    转动花费 = 20 * n;
    检测禁用();
}

void ZBLPD::锁定() {
    彻底禁用 = true;
    抽取_->set_disabled(true);
    for (eng::Button* b : 筹码_) b->set_disabled(true);
}

eng::Task<> ZBLPD::抽取() {
    if (抽取中_ || 检测禁用() || 物品数组.empty()) co_return;
    const int cost = 转动花费;
    赌场::变更筹码(-cost);
    抽取中_ = true;
    抽取_->set_disabled(true);
    赌场::刷新顶部(this);
    赌场::播放(this, "bgm/zhuanpan");
    Array rows;
    for (const 奖品& p : 物品数组) rows.push_back(Dict{{"概率", p.概率}});
    Array drawn;
    // Three draws per 20 chips: a cost of 40 gives 40 / 20 * 3 = 6.
    for (int d = 0; d < cost / 20 * 3; ++d) {
        // rows is not reduced between draws, so one prize may come several times. The limit of 3
        // below is compared with the raw weight, not with the percentage shown on the box.
        const 奖品& p = 物品数组[static_cast<size_t>(Lord->权重随机(rows).get("序号", 0).i())];
        auto prize = 物品对象(p.物品);
        if (!prize) continue;
        if (p.概率 <= 3) {
            赌场::播放(this, "bgm/cj");
            赌场::提示("抽中了特殊奖品【" + Item->物品名称(prize->编号()) + "】");
        }
        // A new item of its own each time, nested contents included.
        if (auto copy = 读档物品(prize->数据化转写())) drawn.push_back(Var(copy));
    }
    if (Main) {
        Array 资源;  // a named local: a temporary in co_await is freed wrongly by g++ 12
        co_await Main->呼出物资收集界面(资源, drawn);
        Main->时间流逝(15);
    }
    // Cleared before the check, which would otherwise disable the button again.
    抽取中_ = false;
    检测禁用();
}
