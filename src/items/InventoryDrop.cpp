// The drop rules of the inventory cell, trade window rules included, in the fixed
// order the screens rely on; and the moves an allowed drop makes.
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

bool 是瓶子(int64_t c) {
    return c == 物品代码::玻璃瓶 || c == 物品代码::饮料锡罐 || c == 物品代码::葡萄酒瓶 || c == 物品代码::朗姆酒瓶 ||
           c == 物品代码::罐装啤酒1;
}
bool 瓶中有物(const Var& v) {
    for (const Var& e : v.get("储存内容", {}).arr())
        if (!e.is_null()) return true;
    return false;
}
bool 是优惠券码(int64_t c) {
    return c == 物品代码::旧金山优惠券33 || c == 物品代码::旧金山优惠券50 || c == 物品代码::旧金山优惠券70 ||
           c == 物品代码::旧金山优惠券75 || c == 物品代码::旧金山优惠券80 || c == 物品代码::旧金山优惠券90;
}

Var 台词(int 头像, const char* 名称, const char* 内容) {
    return Dict{{"头像", 头像}, {"名称", 名称}, {"内容", 内容}};
}

// Character lines of three traders.
void 泰斯特拒绝(std::vector<Var>& out) {
    out.push_back(台词(72, "泰斯特", "错误...我只需要该容器，而非其中的液体。\n这些液体的存在会影响我对这些资源进行回收。"));
}
void 优惠券拒绝(const std::string& 角色, std::vector<Var>& out) {
    if (角色 == "5") {
        out.push_back(台词(74, "塔比", "什么？我才不要这个呢！钞票，给我钞票！"));
    } else if (角色 == "13") {
        if (eng::Random::game().range_f(0, 100) < 35) {
            out.push_back(台词(79, "金英振", "你是认真的吗？在我这用这个？"));
            out.push_back(台词(79, "金英振",
                               "搞搞清楚，你在一家非法诊所，和一名无证医生在交易！\n"
                               "然后你他妈拿出政府发放的优惠卷，让我依法给你打折？"));
        } else {
            out.push_back(台词(79, "金英振", "你自己留着它擦屁股吧。"));
        }
    }
}

bool 有特性(const Var& 行, int 特性) {
    for (const Var& t : 行.get("特性", {}).arr())
        if (t.i() == 特性) return true;
    return false;
}
constexpr int 旧金山商人 = 0;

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

}  // namespace

struct 放下规则 {
    背包_存储单元类& 格;
    放下结果& r;
    void 拒绝(const std::string& t) {
        r.允许 = false;
        r.理由.push_back(t);
    }
    void 替换拒绝(const std::string& t) {
        r.允许 = false;
        r.理由 = {t};
    }
    void 台词拒绝() { r.允许 = false; }
};

void 背包_存储单元类::放下物品(const Var& P) {
    auto* tree = this->tree();
    结果_ = {};
    放下规则 rule{*this, 结果_};
    if (tree) {
        Array 全部;
        for (int i = 0; i < 12; ++i) 全部.push_back(i);
        tree->call_group("英雄界面", "处理格子", Array{Var(全部), false});
        tree->call_group("英雄界面", "隐藏食物增减效果");
        tree->call_group("交易界面", "隐显交易区", Array{false});
    }
    const std::string 源 = P.get("来源", "").s();
    const int 源位 = P.get("位置", -1).ii(-1);
    const std::string& 标 = 放下位来源;
    const int s = 编号;
    if (源 == 标 && 源位 == s) {
        结果_.同格 = true;
        Hub->播放音效("放下音效");
        return;
    }
    物品位置 dp;
    dp.数组 = 来源数组(源, P.get("数组", {}), 商店, tree);
    dp.位置 = 源位;
    dp.有效 = 源位 >= 0 && static_cast<size_t>(源位) < dp.数组.size();
    物品位置 tp = 自身位置();
    Var D = dp.物品(), T = tp.物品();
    Var Dv = 取属性(D), Tv = 取属性(T);
    if (D.is_null() || !tp.有效) {
        结果_.允许 = false;
    } else {
        // Slots disabled by what the shown hero wears (slots 0 to 10).
        Array 装备 = 来源数组("装备", {}, false, tree);
        std::set<int> 被禁用;
        for (int i = 0; i <= 10 && static_cast<size_t>(i) < 装备.size(); ++i) {
            Var wv = 取属性(装备[static_cast<size_t>(i)]);
            for (const Var& w : wv.get("词条", {}).arr())
                for (int x : 禁用槽位(w.ii(-1))) 被禁用.insert(x);
        }
        交易窗口接口* 交易 = 商店 ? 查找交易窗口(tree) : nullptr;
        Var 商人 = 交易 ? 交易->交易者数据() : Var();
        std::string 角色 = 交易 ? 交易->角色() : "";
        auto 优惠券数 = [&](int 除外) {
            int n = 0;
            if (!交易) return 0;
            Array a = 交易->交易区();
            for (size_t i = 0; i < a.size(); ++i)
                if (static_cast<int>(i) != 除外 && Item->取物品词条(取属性(a[i]), 词条代码::旧金山优惠券)) ++n;
            return n;
        };
        const int 除外 = 标 == "交易区" ? s : (源 == "交易区" ? 源位 : -1);
        auto 券 = [&](const Var& v) { return Item->取物品词条(v, 词条代码::旧金山优惠券); };
        auto 适合槽位 = [&](const Var& v, int 槽, bool 替换) {
            if (槽 == 4 || 槽 == 5) {
                if (!Item->取物品词条(v, 词条代码::近战武器) && !Item->取物品词条(v, 词条代码::远程武器)) rule.拒绝(名(v) + "并非武器");
            } else if (!Item->取物品词条(v, 槽位词条(槽))) {
                rule.拒绝(名(v) + "缺乏【" + Item->词条名称(槽位词条(槽)) + "】词条");
            }
            (void)替换;
            if (Item->取物品词条(v, 词条代码::未鉴定)) rule.替换拒绝("不能装备未鉴定的物品。");
            else if (Item->取物品词条(v, 词条代码::未完成)) rule.替换拒绝("不能装备未完成的物品。");
        };
        auto 冲突 = [&](const Var& v, const Var& 现装备, int 放入槽, const Var& 放入物) {
            std::vector<int> blocked;
            for (const Var& w : v.get("词条", {}).arr())
                for (int x : 禁用槽位(w.ii(-1))) {
                    if (x > 10) continue;
                    bool 有 = static_cast<size_t>(x) < 现装备.size() && !现装备.arr()[static_cast<size_t>(x)].is_null();
                    if (x == 放入槽 && !放入物.is_null()) 有 = true;
                    if (有 && std::find(blocked.begin(), blocked.end(), x) == blocked.end()) blocked.push_back(x);
                }
            if (blocked.empty()) return;
            rule.拒绝("该装备禁用了某些仍有装备存在的槽位。");
            Array b;
            for (int x : blocked) b.push_back(x);
            if (tree) tree->call_group("英雄界面", "高亮格子", Array{Var(b)});
        };

        // 1. Onto the bag.
        if (标 == "仓库") {
            if (未交割(D)) rule.拒绝("不能取走未交割的商品。");
            if (交易 && !T.is_null()) {
                if (Item->取物品词条(Tv, 词条代码::未鉴定) && !未交割(T)) rule.替换拒绝("不能出售未鉴定的物品。");
                if (角色 == "22" && 是瓶子(代码(Tv)) && 瓶中有物(Tv)) {
                    泰斯特拒绝(结果_.角色台词);
                    rule.台词拒绝();
                }
                if (有特性(商人, 旧金山商人)) {
                    if (优惠券数(除外) > 0 && 券(Tv) && !券(Dv)) rule.拒绝("每次只能使用一张优惠券。");
                    if (券(Tv) && (角色 == "5" || 角色 == "13")) {
                        优惠券拒绝(角色, 结果_.角色台词);
                        rule.台词拒绝();
                    }
                } else if (券(Tv)) {
                    rule.拒绝("这种优惠券只能在旧金山的范围内使用。");
                }
            }
        }
        // 2. Onto the goods list.
        if (标 == "商品" && 交易 && !未交割(D)) rule.拒绝("不能把道具塞进交易者的背包。");
        // 3. Onto the trade area.
        if (标 == "交易区" && 交易) {
            if (!T.is_null()) {
                if (未交割(T) && 源 == "仓库") rule.拒绝("不能取走未交割的商品。");
                if (!未交割(T) && 源 == "商品") rule.拒绝("不能把道具塞进交易者的背包。");
            }
            if (Item->取物品词条(Dv, 词条代码::未鉴定) && !未交割(D)) rule.替换拒绝("不能出售未鉴定的道具。");
            if (!未交割(D)) {
                bool 拒收 = false;
                if (商人.get("拒绝自贩道具", false).truthy() && 库存有(商人, "道具", 代码(Dv))) 拒收 = true;
                if (库存有(商人, "拒绝道具", 代码(Dv))) 拒收 = true;
                if (拒收) rule.拒绝("商人拒绝收购这种物品。");
                if (商人.get("仅贩卖道具", false).truthy() && !带任一词(Dv, 商人.get("例外收购道具_词条", {})))
                    rule.拒绝("这名商人只贩卖，不收购物品。");
                if (角色 == "22" && 是瓶子(代码(Dv)) && 瓶中有物(Dv)) {
                    泰斯特拒绝(结果_.角色台词);
                    rule.台词拒绝();
                }
                if (有特性(商人, 旧金山商人)) {
                    if (优惠券数(除外) > 0 && 券(Dv) && 源 != "交易区") rule.拒绝("每次只能使用一张优惠券。");
                    if (券(Dv) && (角色 == "5" || 角色 == "13")) {
                        优惠券拒绝(角色, 结果_.角色台词);
                        rule.台词拒绝();
                    }
                } else if (券(Dv)) {
                    rule.拒绝("这种优惠券只能在旧金山的范围内使用。");
                }
            }
        }
        // 4. Out of the trade area onto a filled cell.
        if (交易 && 源 == "交易区" && !T.is_null()) {
            if (!未交割(T) && 库存有(商人, "道具", 代码(Tv))) rule.拒绝("商人拒绝收购这种物品。");
            if (库存有(商人, "拒绝道具", 代码(Tv))) rule.拒绝("商人拒绝收购这种物品。");
            if (!未交割(D) && 商人.get("仅贩卖道具", false).truthy() &&
                !带任一词(Dv, 商人.get("例外收购道具_词条", {})))
                rule.拒绝("这名商人只贩卖，不收购物品。");
        }
        // 5. Onto an equipment slot.
        if (标 == "装备") {
            if (s == 4 || s == 5) {
                if (!Item->取物品词条(Dv, 词条代码::近战武器) && !Item->取物品词条(Dv, 词条代码::远程武器)) rule.拒绝(名(Dv) + "并非武器");
            } else if (!Item->取物品词条(Dv, 槽位词条(s))) {
                rule.拒绝(名(Dv) + "缺乏【" + Item->词条名称(槽位词条(s)) + "】词条");
            }
            冲突(Dv, Var(装备), -1, {});
            if (被禁用.count(s)) rule.拒绝("此装备栏被另一件装备禁用。");
            if (Item->取物品词条(Dv, 词条代码::未鉴定)) rule.替换拒绝("不能装备未鉴定的物品。");
            else if (Item->取物品词条(Dv, 词条代码::未完成)) rule.替换拒绝("不能装备未完成的物品。");
            // A swap between two equipment slots puts T into D's old slot: it must fit there too.
            if (源 == "装备" && !T.is_null() && dp.位置 != s) 适合槽位(Tv, dp.位置, false);
        }
        // 6. From an equipment slot onto a filled bag cell: T goes into that slot.
        if (标 == "仓库" && !T.is_null() && 源 == "装备") {
            const int e = dp.位置;
            适合槽位(Tv, e, true);
            冲突(Tv, Var(装备), e, D);
        }
    }

    if (结果_.允许 && !D.is_null()) {
        Hub->播放音效(标 == "装备" ? "穿戴音效1" : "放下音效");
        bool 装入 = false;
        bool 容器源 = (源 == "仓库" || 源 == "装备") && (标 == "仓库" || 标 == "装备");
        if (容器源 && !T.is_null() && Tv.has("储存内容")) {
            Array c = 物品对象(T)->数据.get("储存内容", {}).arr();
            auto 空 = std::find_if(c.begin(), c.end(), [](const Var& e) { return e.is_null(); });
            if (空 != c.end()) {
                if (Item->取物品词条(Dv, 词条代码::未鉴定)) {
                    Hub->新增提示("不能将未鉴定的物品装入容器。");
                } else if (Global->物品鉴定(Dict{{"物品", D}, {"要求", 容器储存要求(Tv)}})) {
                    *空 = D;
                    dp.置({});
                    装入 = true;
                } else {
                    Hub->新增提示("【" + 名(Dv) + "】不符合储存要求。");
                }
            }
        }
        结果_.放入容器 = 装入;
        if (!装入) {
            dp.置(T);
            tp.置(D);
            // Quick sell: the bag's other items of the code follow into the trade area.
            if (商店 && 标 == "交易区" && 源 == "仓库") {
                交易窗口接口* 交易 = 查找交易窗口(tree);
                if (交易 && 交易->取出售状态() && !是优惠券码(代码(Dv))) {
                    Array 区 = 交易->交易区();
                    Array 包 = Lord->背包;
                    Var 商人行 = 交易->交易者数据();
                    const std::string 谁 = 交易->角色();
                    // What the trade-area rules would refuse stays in the bag, without a word.
                    auto 会被拒 = [&](const Var& v) {
                        if (Item->取物品词条(v, 词条代码::未鉴定) || Item->取物品词条(v, 词条代码::旧金山优惠券)) return true;
                        if (商人行.get("拒绝自贩道具", false).truthy() && 库存有(商人行, "道具", 代码(v))) return true;
                        if (库存有(商人行, "拒绝道具", 代码(v))) return true;
                        if (商人行.get("仅贩卖道具", false).truthy() && !带任一词(v, 商人行.get("例外收购道具_词条", {})))
                            return true;
                        return 谁 == "22" && 是瓶子(代码(v)) && 瓶中有物(v);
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
            }
        }
    } else {
        Hub->播放音效("拒绝音效");
    }

    if (!结果_.理由.empty()) {
        std::string text = "无法这么做，因为:\n";
        for (size_t i = 0; i < 结果_.理由.size(); ++i) text += (i ? "\n" : "") + 结果_.理由[i];
        Hub->新增提示(text);
    }
    if (!结果_.角色台词.empty()) {
        // One line now, the rest 1.5 seconds apart while the game goes on.
        auto lines = 结果_.角色台词;
        auto show = [](const Var& l) { Hub->新增英雄提示(l.get("内容", "").s(), Var(), l); };
        show(lines[0]);
        if (lines.size() > 1 && tree) {
            auto 播放 = [](eng::SceneTree* t, std::vector<Var> rest) -> eng::Task<> {
                for (const Var& l : rest) {
                    co_await t->wait(1.5);
                    Hub->新增英雄提示(l.get("内容", "").s(), Var(), l);
                }
            };
            播放(tree, std::vector<Var>(lines.begin() + 1, lines.end())).detach();
        }
    }
    // The supply window's batch: loot of the dragged code follows into the bag.
    if (结果_.允许 && 源 == "收集" && 标 == "仓库" && Hub->取收集状态()) {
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
    Hub->英雄数据限制刷新();
    Hub->新刷新仓库();
    if (tree) {
        tree->call_group("英雄界面", "新运算仓库");
        tree->call_group("交易界面", "刷新所有商品");
    }
}
