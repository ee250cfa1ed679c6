// The drop rules of the inventory cell, one judgement per drop target (the bag, the
// goods list, the trade area, out of the trade area, an equipment slot), the trade
// window's coupon rules and the traders' own refusals as a table; then the moves an
// allowed drop makes. The judgements run in the fixed order the screens rely on.
#include <algorithm>
#include <set>

#include "engine/SceneTree.h"
#include "engine/Task.h"
#include "items/InventoryCell.h"
#include "items/ItemCatalogue.h"
#include "items/TradeWindowInterface.h"
#include "items/SlotView.h"
#include "state/Global.h"
#include "state/HubInterface.h"
#include "state/Lord.h"
#include "state/UiSounds.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {

using 槽位视图::取属性;
std::string 名(const Var& v) { return v.get("名称", "Null").s("Null"); }
bool 未交割(const Var& 物) {
    auto it = 物品对象(物);
    return it && it->数据.get("商品", false).truthy();
}
int64_t 代码(const Var& v) { return v.get("编号", -1).i(); }
bool 券(const Var& v) { return Item->取物品词条(v, 词条代码::旧金山优惠券); }

bool 是优惠券码(int64_t c) {
    return c == 物品代码::旧金山优惠券33 || c == 物品代码::旧金山优惠券50 || c == 物品代码::旧金山优惠券70 ||
           c == 物品代码::旧金山优惠券75 || c == 物品代码::旧金山优惠券80 || c == 物品代码::旧金山优惠券90;
}
bool 有物的瓶子(const Var& v) {
    const int64_t c = 代码(v);
    if (c != 物品代码::玻璃瓶 && c != 物品代码::饮料锡罐 && c != 物品代码::葡萄酒瓶 && c != 物品代码::朗姆酒瓶 &&
        c != 物品代码::罐装啤酒1)
        return false;
    for (const Var& e : v.get("储存内容", {}).arr())
        if (!e.is_null()) return true;
    return false;
}

// ------------------------------------------------------------------ traders' own refusals

struct 台词行 {
    int 头像;
    const char* 名称;
    const char* 内容;
};

// A trader (by role id) who refuses a kind of item in its own words. 优惠券 rules
// apply at San Francisco traders only (elsewhere a coupon is refused for all). With
// 长台词概率 the trader says 长台词 that often (percent) instead of 台词.
struct 交易者拒收 {
    const char* 角色;
    bool (*拒收)(const Var& 视图);
    bool 优惠券;
    std::vector<台词行> 台词;
    double 长台词概率 = 0;
    std::vector<台词行> 长台词 = {};
};

const std::vector<交易者拒收>& 交易者拒收表() {
    static const std::vector<交易者拒收> t = {
        {"22", 有物的瓶子, false,
         {{72, "泰斯特", "错误...我只需要该容器，而非其中的液体。\n这些液体的存在会影响我对这些资源进行回收。"}}},
        {"5", 券, true, {{74, "塔比", "什么？我才不要这个呢！钞票，给我钞票！"}}},
        {"13", 券, true, {{79, "金英振", "你自己留着它擦屁股吧。"}}, 35,
         {{79, "金英振", "你是认真的吗？在我这用这个？"},
          {79, "金英振",
           "搞搞清楚，你在一家非法诊所，和一名无证医生在交易！\n"
           "然后你他妈拿出政府发放的优惠卷，让我依法给你打折？"}}},
    };
    return t;
}

constexpr int 旧金山商人 = 0;  // the trait of San Francisco traders

bool 有特性(const Var& 行, int 特性) {
    for (const Var& t : 行.get("特性", {}).arr())
        if (t.i() == 特性) return true;
    return false;
}
bool 库存有(const Var& 行, const char* 键, int64_t c) {
    for (const Var& r : 行.get(键, {}).arr())
        if (r.get("编号", -2).i() == c) return true;
    return false;
}
bool 带任一词(const Var& v, const Var& 词表) {
    for (const Var& w : 词表.arr())
        if (Item->取物品词条(v, w.ii(-1))) return true;
    return false;
}
// The trader's own stock rules: its pool (when it refuses to buy what it sells) and its refusal list.
bool 商人拒收(const Var& 商人, const Var& v) {
    return (商人.get("拒绝自贩道具", false).truthy() && 库存有(商人, "道具", 代码(v))) || 库存有(商人, "拒绝道具", 代码(v));
}
bool 只卖不收(const Var& 商人, const Var& v) {
    return 商人.get("仅贩卖道具", false).truthy() && !带任一词(v, 商人.get("例外收购道具_词条", {}));
}

}  // namespace

// One drop being judged: where from, where to, the two items and their views, the
// trade window when one is open, and the verdict so far.
struct 放下规则 {
    背包_存储单元类& 格;
    放下结果& r;
    eng::SceneTree* tree;
    std::string 源, 标;
    int 源位, s;
    物品位置 dp, tp;
    Var D, T, Dv, Tv;
    Array 装备;
    std::set<int> 被禁用;
    交易窗口接口* 交易 = nullptr;
    Var 商人;
    std::string 角色;
    int 除外 = -1;  // the trade-area slot the coupon count leaves out

    void 拒绝(const std::string& t) {
        r.允许 = false;
        r.理由.push_back(t);
    }
    void 替换拒绝(const std::string& t) {
        r.允许 = false;
        r.理由 = {t};
    }

    int 优惠券数() const {
        int n = 0;
        if (!交易) return 0;
        Array a = 交易->交易区();
        for (size_t i = 0; i < a.size(); ++i)
            if (static_cast<int>(i) != 除外 && 券(取属性(a[i]))) ++n;
        return n;
    }
    // The trader's own refusal of v, in its words; the coupon kind only at San Francisco traders.
    void 交易者规则(const Var& v, bool 旧金山) {
        for (const 交易者拒收& t : 交易者拒收表()) {
            if (角色 != t.角色 || t.优惠券 != 旧金山 || !t.拒收(v)) continue;
            const bool 长 = t.长台词概率 > 0 && eng::Random::game().range_f(0, 100) < t.长台词概率;
            for (const 台词行& l : 长 ? t.长台词 : t.台词)
                r.角色台词.push_back(Dict{{"头像", l.头像}, {"名称", l.名称}, {"内容", l.内容}});
            r.允许 = false;
        }
    }
    // A San Francisco trader takes one coupon per trade (另一张: one already lies there);
    // any other trader takes none.
    void 优惠券规则(const Var& v, bool 另一张) {
        if (有特性(商人, 旧金山商人)) {
            if (另一张 && 券(v)) 拒绝("每次只能使用一张优惠券。");
            交易者规则(v, true);
        } else if (券(v)) {
            拒绝("这种优惠券只能在旧金山的范围内使用。");
        }
    }
    // Whether v may lie in equipment slot 槽 (4 and 5 take any weapon).
    void 适合槽位(const Var& v, int 槽) {
        if (槽 == 4 || 槽 == 5) {
            if (!Item->取物品词条(v, 词条代码::近战武器) && !Item->取物品词条(v, 词条代码::远程武器)) 拒绝(名(v) + "并非武器");
        } else if (!Item->取物品词条(v, 槽位词条(槽))) {
            拒绝(名(v) + "缺乏【" + Item->词条名称(槽位词条(槽)) + "】词条");
        }
    }
    void 可以装备(const Var& v) {
        if (Item->取物品词条(v, 词条代码::未鉴定)) 替换拒绝("不能装备未鉴定的物品。");
        else if (Item->取物品词条(v, 词条代码::未完成)) 替换拒绝("不能装备未完成的物品。");
    }
    // v would disable slots that still hold gear (放入物 going into 放入槽 counts).
    void 冲突(const Var& v, int 放入槽, const Var& 放入物) {
        std::vector<int> blocked;
        for (const Var& w : v.get("词条", {}).arr())
            for (int x : 禁用槽位(w.ii(-1))) {
                if (x > 10) continue;
                bool 有 = static_cast<size_t>(x) < 装备.size() && !装备[static_cast<size_t>(x)].is_null();
                if (x == 放入槽 && !放入物.is_null()) 有 = true;
                if (有 && std::find(blocked.begin(), blocked.end(), x) == blocked.end()) blocked.push_back(x);
            }
        if (blocked.empty()) return;
        拒绝("该装备禁用了某些仍有装备存在的槽位。");
        Array b;
        for (int x : blocked) b.push_back(x);
        if (tree) tree->call_group("英雄界面", "高亮格子", Array{Var(b)});
    }

    // 1. Onto the bag: goods not yet paid for stay; in trade, T goes to the trade area.
    void 到背包() {
        if (未交割(D)) 拒绝("不能取走未交割的商品。");
        if (!交易 || T.is_null()) return;
        if (Item->取物品词条(Tv, 词条代码::未鉴定) && !未交割(T)) 替换拒绝("不能出售未鉴定的物品。");
        交易者规则(Tv, false);
        优惠券规则(Tv, 优惠券数() > 0 && !券(Dv));
    }
    // 2. Onto the goods list.
    void 到商品() {
        if (交易 && !未交割(D)) 拒绝("不能把道具塞进交易者的背包。");
    }
    // 3. Onto the trade area: what is offered must be something the trader buys.
    void 到交易区() {
        if (!交易) return;
        if (!T.is_null()) {
            if (未交割(T) && 源 == "仓库") 拒绝("不能取走未交割的商品。");
            if (!未交割(T) && 源 == "商品") 拒绝("不能把道具塞进交易者的背包。");
        }
        if (Item->取物品词条(Dv, 词条代码::未鉴定) && !未交割(D)) 替换拒绝("不能出售未鉴定的道具。");
        if (未交割(D)) return;
        if (商人拒收(商人, Dv)) 拒绝("商人拒绝收购这种物品。");
        if (只卖不收(商人, Dv)) 拒绝("这名商人只贩卖，不收购物品。");
        交易者规则(Dv, false);
        优惠券规则(Dv, 优惠券数() > 0 && 源 != "交易区");
    }
    // 4. Out of the trade area onto a filled cell: T goes into the trade area.
    void 出交易区() {
        if (!交易 || T.is_null()) return;
        if (!未交割(T) && 库存有(商人, "道具", 代码(Tv))) 拒绝("商人拒绝收购这种物品。");
        if (库存有(商人, "拒绝道具", 代码(Tv))) 拒绝("商人拒绝收购这种物品。");
        if (!未交割(D) && 只卖不收(商人, Dv)) 拒绝("这名商人只贩卖，不收购物品。");
    }
    // 5. Onto an equipment slot (a swap between two slots puts T into D's old one).
    void 到装备() {
        适合槽位(Dv, s);
        冲突(Dv, -1, {});
        if (被禁用.count(s)) 拒绝("此装备栏被另一件装备禁用。");
        可以装备(Dv);
        if (源 == "装备" && !T.is_null() && dp.位置 != s) {
            适合槽位(Tv, dp.位置);
            可以装备(Tv);
        }
    }
    // 6. From an equipment slot onto a filled bag cell: T goes into that slot.
    void 装备换背包() {
        适合槽位(Tv, dp.位置);
        可以装备(Tv);
        冲突(Tv, dp.位置, D);
    }

    void 判定() {
        if (D.is_null() || !tp.有效) {
            r.允许 = false;
            return;
        }
        // Slots disabled by what the shown hero wears (slots 0 to 10).
        装备 = 来源数组("装备", {}, false, tree);
        for (int i = 0; i <= 10 && static_cast<size_t>(i) < 装备.size(); ++i)
            for (const Var& w : 取属性(装备[static_cast<size_t>(i)]).get("词条", {}).arr())
                for (int x : 禁用槽位(w.ii(-1))) 被禁用.insert(x);
        交易 = 格.商店 ? 查找交易窗口(tree) : nullptr;
        商人 = 交易 ? 交易->交易者数据() : Var();
        角色 = 交易 ? 交易->角色() : "";
        除外 = 标 == "交易区" ? s : (源 == "交易区" ? 源位 : -1);
        if (标 == "仓库") 到背包();
        if (标 == "商品") 到商品();
        if (标 == "交易区") 到交易区();
        if (源 == "交易区") 出交易区();
        if (标 == "装备") 到装备();
        if (标 == "仓库" && !T.is_null() && 源 == "装备") 装备换背包();
    }

    // An item dropped on a container in the bag or on the hero goes inside when it may.
    bool 装入容器() {
        bool 容器源 = (源 == "仓库" || 源 == "装备") && (标 == "仓库" || 标 == "装备");
        if (!容器源 || T.is_null() || !Tv.has("储存内容")) return false;
        Array c = 物品对象(T)->数据.get("储存内容", {}).arr();
        auto 空 = std::find_if(c.begin(), c.end(), [](const Var& e) { return e.is_null(); });
        if (空 == c.end()) return false;
        if (Item->取物品词条(Dv, 词条代码::未鉴定)) {
            Hub->新增提示("不能将未鉴定的物品装入容器。");
        } else if (Global->物品鉴定(Dict{{"物品", D}, {"要求", 容器储存要求(Tv)}})) {
            *空 = D;
            dp.置({});
            return true;
        } else {
            Hub->新增提示("【" + 名(Dv) + "】不符合储存要求。");
        }
        return false;
    }
    // Quick sell: the bag's other items of the code follow into the trade area, but
    // for what the trade-area rules would refuse, which stays without a word.
    void 快速出售() {
        交易窗口接口* 窗 = 查找交易窗口(tree);
        if (!窗 || !窗->取出售状态() || 是优惠券码(代码(Dv))) return;
        Array 区 = 窗->交易区();
        Array 包 = Lord->背包;
        const Var 行 = 窗->交易者数据();
        const std::string 谁 = 窗->角色();
        auto 会被拒 = [&](const Var& v) {
            if (Item->取物品词条(v, 词条代码::未鉴定) || 券(v) || 商人拒收(行, v) || 只卖不收(行, v)) return true;
            for (const 交易者拒收& t : 交易者拒收表())
                if (谁 == t.角色 && !t.优惠券 && t.拒收(v)) return true;
            return false;
        };
        for (size_t i = 0; i < 包.size(); ++i) {
            auto it = 物品对象(包[i]);
            if (!it || it->编号() != 代码(Dv)) continue;
            Array 增 = it->数据.get("增加词条", {}).arr();
            if (增.has(词条代码::未鉴定) || 增.has(词条代码::未完成)) continue;
            if (会被拒(取属性(包[i]))) continue;
            auto 空 = std::find_if(区.begin(), 区.end(), [](const Var& e) { return e.is_null(); });
            if (空 == 区.end()) break;
            *空 = 包[i];
            包[i] = nullptr;
        }
    }
    void 移动() {
        Hub->播放音效(标 == "装备" ? 界面音效::穿戴 : 界面音效::放下);
        r.放入容器 = 装入容器();
        if (r.放入容器) return;
        dp.置(T);
        tp.置(D);
        if (格.商店 && 标 == "交易区" && 源 == "仓库") 快速出售();
    }
    // The reasons as one toast; the traders' lines one now, the rest 1.5 seconds apart.
    void 告知() const {
        if (!r.理由.empty()) {
            std::string text = "无法这么做，因为:\n";
            for (size_t i = 0; i < r.理由.size(); ++i) text += (i ? "\n" : "") + r.理由[i];
            Hub->新增提示(text);
        }
        if (r.角色台词.empty()) return;
        const auto& lines = r.角色台词;
        Hub->新增英雄提示(lines[0].get("内容", "").s(), Var(), lines[0]);
        if (lines.size() < 2 || !tree) return;
        auto 播放 = [](eng::SceneTree* t, std::vector<Var> rest) -> eng::Task<> {
            for (const Var& l : rest) {
                co_await t->wait(1.5);
                Hub->新增英雄提示(l.get("内容", "").s(), Var(), l);
            }
        };
        播放(tree, std::vector<Var>(lines.begin() + 1, lines.end())).detach();
    }
    // The supply window's batch: loot of the dragged code follows into the bag.
    void 收集批量() {
        Array 收 = 来源数组("收集", {}, false, tree);
        Array 包 = Lord->背包;
        size_t bi = 0;
        for (size_t i = 0; i < 收.size(); ++i) {
            auto it = 物品对象(收[i]);
            if (!it || it->编号() != 代码(Dv)) continue;
            while (bi < 包.size() && !包[bi].is_null()) ++bi;
            if (bi >= 包.size()) break;
            包[bi] = 收[i];
            收[i] = nullptr;
        }
    }
};

void 背包_存储单元类::放下物品(const Var& P) {
    auto* tree = this->tree();
    结果_ = {};
    if (tree) {
        Array 全部;
        for (int i = 0; i < 12; ++i) 全部.push_back(i);
        tree->call_group("英雄界面", "处理格子", Array{Var(全部), false});
        tree->call_group("英雄界面", "隐藏食物增减效果");
        tree->call_group("交易界面", "隐显交易区", Array{false});
    }
    放下规则 rule{*this, 结果_, tree, P.get("来源", "").s(), 放下位来源, P.get("位置", -1).ii(-1), 编号};
    if (rule.源 == rule.标 && rule.源位 == rule.s) {
        结果_.同格 = true;
        Hub->播放音效(界面音效::放下);
        return;
    }
    rule.dp.数组 = 来源数组(rule.源, P.get("数组", {}), 商店, tree);
    rule.dp.位置 = rule.源位;
    rule.dp.有效 = rule.源位 >= 0 && static_cast<size_t>(rule.源位) < rule.dp.数组.size();
    rule.tp = 自身位置();
    rule.D = rule.dp.物品();
    rule.T = rule.tp.物品();
    rule.Dv = 取属性(rule.D);
    rule.Tv = 取属性(rule.T);
    rule.判定();

    if (结果_.允许 && !rule.D.is_null()) rule.移动();
    else Hub->播放音效(界面音效::拒绝);
    rule.告知();
    if (结果_.允许 && rule.源 == "收集" && rule.标 == "仓库" && Hub->取收集状态()) rule.收集批量();
    Hub->英雄数据限制刷新();
    Hub->新刷新仓库();
    if (tree) {
        tree->call_group("英雄界面", "新运算仓库");
        tree->call_group("交易界面", "刷新所有商品");
    }
}
