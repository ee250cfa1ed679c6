// The trade service itself and the restock of the traders' stock.
#include "trade/Trade.h"

#include <cmath>

#include <spdlog/spdlog.h>

#include "items/ItemCatalogue.h"
#include "state/Lord.h"

using eng::Array;
using eng::Dict;
using eng::Var;

交易服务::交易服务() : 交易服务(交易表::默认()) {}

// The body reads 表_ because the parameter 表 has been moved from by then. Each market gets a state
// without seeds.
交易服务::交易服务(std::shared_ptr<const 交易表> 表) : 表_(std::move(表)), 随机_(eng::Random::entropy()) {
    价格变动种子.resize(表_->市场.size());
}

Var 交易服务::交易者数据(const std::string& 角色) const {
    const 交易者行* t = 表().取交易者(角色);
    return t ? t->记录 : Var();
}

// A known trader whose 道具 is not a list has it replaced by an empty one first. For an unknown
// trader the list returned belongs to no record.
Array 交易服务::道具(const std::string& 角色) {
    Var rec = 商品.get(角色, {});
    if (!rec.is_dict()) return Array{};
    if (!rec.get("道具", {}).is_array()) rec["道具"] = Array{};
    return rec.get("道具", {}).arr();
}

int 交易服务::市场序号(const std::string& 角色) const {
    const 交易者行* t = 表().取交易者(角色);
    return t ? t->市场 : 表().游商市场();
}

// Never null, so callers can test the first character; ids without an entry, such as "7", give "".
const char* 交易者好感旗(const std::string& 角色) {
    static const std::pair<const char*, const char*> 表[] = {
        {"0", "伊藤雄一好感度"}, {"1", "莫里茨好感度"}, {"2", "史塔克好感度"}, {"3", "史莱姆好感度"}, {"4", "查克好感度"},
        {"5", "塔比好感度"},     {"6", "罗西尼好感度"}, {"8", "乌图姆好感度"}, {"12", "伍德好感度"},
    };
    for (const auto& [id, flag] : 表)
        if (角色 == id) return flag;
    return "";
}

// Replaces every record, so money and goods already held are lost.
void 交易服务::初始化交易者() {
    for (const 交易者行& t : 表().交易者) 商品.set(t.编号, Dict{{"资金", 0}, {"道具", Array{}}, {"物资", Dict{}}});
}

void 交易服务::刷新交易者库存() {
    const Dict& f = Lord->全局开关;
    for (const 交易者行& t : 表().交易者) {
        const char* flag = 交易者好感旗(t.编号);
        // A trader without a flag, or a flag not yet set, counts as 0 and reaches only goods that
        // require no favour.
        int 点数 = *flag ? static_cast<int>(f.get(flag, 0).f()) : 0;
        double 繁荣 = f.get(表().市场[static_cast<size_t>(t.市场)].名称 + "_繁荣度", 0).f();
        刷新可购买商品(t.编号, 点数, 繁荣);
    }
}

namespace {
// Cuts towards zero, so 2.9 gives 2 and −2.9 gives −2.
int 整(double x) { return static_cast<int>(std::trunc(x)); }
}  // namespace

void 交易服务::刷新可购买商品(const std::string& 角色, int 点数, double 增长比例) {
    const 交易者行* t = 表().取交易者(角色);
    if (!t) {
        spdlog::error("刷新可购买商品: no trader {}", 角色);
        return;
    }
    eng::RandomGen& g = eng::Random::game();
    // 1-3: how many goods, the new money (part of the old carries over), a clean record.
    const int 数量 = 整(g.range_f(t->道具规模.低, t->道具规模.高) * (1 + 增长比例 / 100));
    Var rec = 商品.get(角色, {});
    const double 旧资金 = rec.is_dict() ? rec.get("资金", 0).f() : 0;
    // The old money is capped at 0.8 of the upper bound, then 20 to 80 percent of it is kept. With
    // a bound of 1000, an old 5000 counts as 800 and adds 160 to 640.
    const int64_t 新资金 = static_cast<int64_t>(std::trunc(g.range_f(t->资金规模.低, t->资金规模.高))) +
                           static_cast<int64_t>(std::trunc(std::min(旧资金, 0.8 * t->资金规模.高) * g.range_f(0.2, 0.8)));
    if (!rec.is_dict()) {
        rec = Dict{{"资金", 0}, {"道具", Array{}}, {"物资", Dict{}}};
        // Stored first and filled afterwards through rec, which relies on both sharing one
        // dictionary.
        商品.set(角色, rec);
    }
    rec["资金"] = 新资金;

    // 4-5: the rows this favour reaches, each with its discount for this restock.
    struct 候选 {
        const 池行* 行;
        int 折扣 = 0;
    };
    // Both lists must grow together, because the 序号 of a pick is used as an index into 候选们.
    std::vector<候选> 候选们;
    Array 权重;
    for (const 池行& p : t->道具) {
        if (p.要求 > 点数) continue;
        候选们.push_back({&p});
        权重.push_back(Dict{{"概率", p.概率}});
    }
    // Drawn once per row, so repeated picks of a good share its discount. A draw of 2.7 gives 20;
    // one below 1 gives 0, which means none.
    if (t->打折出售概率)
        for (候选& c : 候选们)
            if (g.range_f(0.1, 100) < *t->打折出售概率) c.折扣 = 整(g.range_f(t->打折幅度.低, t->打折幅度.高)) * 10;

    // 6: the drawn goods.
    Array 新;
    // Rows can be picked repeatedly. An item that cannot be created is skipped without another
    // draw, so the stock may be smaller than 数量.
    for (int n = 0; n < 数量 && !候选们.empty(); ++n) {
        Var picked = Lord->权重随机(权重);
        const 候选& c = 候选们[static_cast<size_t>(picked.get("序号", 0).i())];
        // The trader's own extras replace the row's instead of joining them. The deep copy keeps
        // the changes below out of the shared table.
        Var 选项 = !t->全体额外内容.is_null() ? t->全体额外内容.duplicate(true)
                   : !c.行->附加内容.is_null() ? c.行->附加内容.duplicate(true)
                                               : Var(Dict{});
        if (t->价格变动概率 && g.range_f(0, 100) < *t->价格变动概率)
            选项["价格变动"] = 整(g.range_f(t->价格变动幅度.低, t->价格变动幅度.高));
        if (c.折扣) 选项["折扣"] = c.折扣;
        if (Item->定义(c.行->编号).get("类型", -1).i() == 类型代码::食物) 选项["新鲜度比例"] = Array{0.5, 1};
        auto it = Item->创建物品(c.行->编号, 整(g.range_f(c.行->质量.低, c.行->质量.高)), 选项);
        if (!it) continue;
        it->数据["商品"] = true;
        新.push_back(Var(it));
    }
    // 7: the fixed items, as they are, after the drawn ones.
    for (const 固定行& f : t->固定刷新道具) {
        // Rounded up, so a draw of 1.2 gives 2 items.
        const int count = static_cast<int>(std::ceil(g.range_f(f.数量.低, f.数量.高)));
        for (int n = 0; n < count; ++n) {
            auto it = Item->创建物品(f.编号, 整(g.range_f(f.质量.低, f.质量.高)), f.额外内容.duplicate(true));
            if (!it) continue;
            it->数据["商品"] = true;
            新.push_back(Var(it));
        }
    }
    // 8: at least one page.
    while (新.size() < static_cast<size_t>(每页格数)) 新.push_back(Var());
    // Replaces the old goods as a whole; a list longer than one page is kept uncut.
    rec["道具"] = 新;
}
