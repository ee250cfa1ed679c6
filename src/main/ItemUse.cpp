// Items through the hub: adding with a waiting queue, using from the item window
// or on a hero, recipe groups and making-list unlocks.
#include <spdlog/spdlog.h>

#include <cmath>
#include <cstdio>

#include "engine/SceneTree.h"

#include "heroes/Hero.h"
#include "items/ItemCatalogue.h"
#include "items/ItemObject.h"
#include "main/Main.h"
#include "state/NeighbourHooks.h"
#include "state/WindowTable.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "items/SlotView.h"
#include "state/NewGame.h"
#include "state/Statuses.h"

using eng::Array;
using eng::Dict;
using eng::Var;

void 主界面::加入挂起物品() {
    // Copies the queue and clears it before adding, so an item that 新增物品 puts back waits for the
    // next call and does not disturb this loop.
    Array waiting = Lord->挂起物品.duplicate();
    Lord->挂起物品.clear();
    for (const Var& it : waiting) 新增物品(it);
}

namespace {
// The common rule: no durability, the item goes; else it wears by one and goes below 1.
void 消耗(const Array& 数组, int 位置) {
    if (位置 < 0 || static_cast<size_t>(位置) >= 数组.size()) return;
    Var it = 数组.get(位置, {});
    auto obj = 物品对象(it);
    if (!obj) return;
    Array slots = 数组;  // shares the caller's list
    if (!obj->数据.has("耐久度")) {
        // The slot is set to null and not erased, so the positions of the other items stay valid.
        slots[static_cast<size_t>(位置)] = Var();
        return;
    }
    obj->置物品耐久度(-1);
    // An item at 2 drops to 1 and stays; one at 1.5 drops to 0.5 and is removed.
    if (obj->数据.get("耐久度", 0).f() < 1) slots[static_cast<size_t>(位置)] = Var();
}

}  // namespace

// 数组 and 位置 tell where the item lies, and 数据 holds the attributes that select the effect. The list
// is shared with the caller, so a slot emptied here is empty there too.
eng::Task<> 主界面::使用物品(Dict 数据) {
    Array 数组 = 数据.get("数组", Array{}).arr();
    int 位置 = 数据.get("位置", -1).ii(-1);
    Var view = 数据.get("数据", Dict{});
    int id = view.get("编号", -1).ii(-1);
    // Items are used up by default; branches that do their own accounting switch this off.
    bool consume = true;
    // Draws one weighted row: money between lo and hi, or an item with a quality between qlo and
    // qhi. If the item cannot be made, nothing is added or announced.
    auto gift = [&](Array rows, int lo, int hi, int qlo, int qhi) {
        Var pick = Lord->权重随机(rows);
        if (pick.get("钱", false).truthy()) {
            Global->变更资金(eng::Random::game().range(lo, hi));
            return;
        }
        auto made = Item->创建物品(pick.get("编号", 0).ii(), static_cast<double>(eng::Random::game().range(qlo, qhi)));
        if (!made) return;
        新增物品(Var(made));
        新增提示("拆开礼物后，获得了【" + Item->物品名称(pick.get("编号", 0).ii()) + "】！");
    };
    auto money = [](int w) { return Var(Dict{{"钱", true}, {"概率", w}}); };
    auto item = [](int code, int w) { return Var(Dict{{"编号", code}, {"概率", w}}); };
    switch (id) {
        case 1: 新增提示("你吃了一个汉堡，美滋滋。"); break;
        case 47: 解锁可制造项目(0); break;
        case 123:
            // The weights are relative and need not sum to 100: seven rows of 20 make 140, so each
            // has a chance of 1 in 7.
            gift(Array{money(20), item(85, 20), item(76, 20), item(100, 20), item(112, 20), item(8, 20), item(27, 20)}, 50,
                 199, 30, 60);
            break;
        case 124:
            // The weights sum to 210, and item 11 at 10 is half as likely as each other row.
            gift(Array{money(20), item(85, 20), item(81, 20), item(76, 20), item(100, 20), item(112, 20), item(116, 20),
                       item(11, 10), item(121, 20), item(39, 20), item(106, 20)},
                 100, 299, 60, 90);
            break;
        case 145: 解锁可制造项目(25); 解锁可制造项目(26); break;
        // Not awaited, so the blueprint is used up without waiting for the player to close the
        // recipe window.
        case 146: 运行(解锁配方组(1)); break;
        case 147: case 148: 解锁可制造项目(7); 解锁可制造项目(30); break;
        case 154: 运行(解锁配方组(2)); break;
        default: {
            namespace 物 = 物品代码;
            static const std::pair<int, int> 图纸[] = {
                {物::图纸_拾荒帮装备, 3}, {物::图纸_中世纪装备, 2}, {物::图纸_幸存者装备, 1},
                {物::图纸_工具, 4},       {物::图纸_实验室装备, 11}, {物::图纸_白骨装备, 12}};
            bool done = false;
            for (const auto& [code, group] : 图纸)
                if (id == code) {
                    运行(解锁配方组(group));
                    done = true;
                }
            // Leaves the switch, not the function, so the blueprint still reaches the consumption
            // step below.
            if (done) break;
            if (id == 物::钱袋) {
                // Quality 40 pays 5 to 80. Quality 2 would give an upper bound of 4, below the
                // lower one, so it is raised to 5.
                int64_t hi = std::max<int64_t>(5, static_cast<int64_t>(view.get("质量", 0).f() * 2));
                Global->变更资金(eng::Random::game().range(5, hi));
                刷新其余窗口数据();
            } else if (id == 物::坐标信号发射器) {
                auto t = 对话_触发对话("拾荒帮", "初始对话");
                // Detached so that the dialogue goes on after this local task object is gone.
                t.detach();
            } else if (id == 物::实验室地图) {
                触发事件("副本", "实验室");
                if (tree()) tree()->call_group("英雄界面", "关闭");
            } else if (id == 物::刮刮卡) {
                加入窗口(窗口表::创建("GGK_JD"), "", true);
            } else if (id == 物::藏身处地图) {
                // Only the three maps chosen are used up, the one tapped among them.
                consume = false;
                co_await 拼凑藏身处地图(id);
            } else if (id == 物::磨刀石 || id == 物::武器修理套件) {
                // The repair wears the tool by the amount it restores, so the usual loss of one
                // must not come on top.
                consume = false;
                co_await 修理武器(数组, 位置, id == 物::武器修理套件);
            }
            break;
        }
    }
    // The branches that co_await have cleared consume, so 位置 is used here without a wait since it
    // was read and still points at the same item.
    if (consume) 消耗(数组, 位置);
    新刷新仓库();
}

namespace {
// Whole numbers print without a fraction, as the player reads them.
std::string 数字文本(double v) {
    // 12.0 prints as 12, and 12.34 as 12.3.
    if (v == std::floor(v)) return std::to_string(static_cast<int64_t>(v));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

bool 开关(const char* k) { return Lord->全局开关.get(k, false).truthy(); }
}  // namespace

eng::Task<> 主界面::拼凑藏身处地图(int 地图编号) {
    // A null 特殊场景 means the party is on the ordinary map.
    if (!Global->主数据.get("特殊场景", {}).is_null()) {
        新增提示("无法在特殊场景中使用此物品。");
        co_return;
    }
    // Equal upper and lower limits make the window accept exactly three maps, and the requirement
    // admits just this item code.
    Dict 属性{{"要求", Dict{{"要求_编号_真", Array{地图编号}}}}, {"多选", true}, {"多选数量", 3}, {"最少数量", 3}};
    auto chosen = co_await 呼出物品选择窗口(false, Var("将三张藏身处地图拼凑成完整地图:"), 属性);
    const bool picked = chosen && !chosen->empty();
    // Dereferences the optional choice, so it may be called only after picked has been tested. The
    // branch for maps without further use never calls it, and the maps stay.
    auto 用掉 = [&] {
        for (ItemSlotRef& ref : *chosen) ref.取走();
        新刷新仓库();
    };
    if (!开关("凯兰_已击败")) {
        if (!picked) co_return;
        用掉();
        // Set before the waits, so using another map during the fade is refused by the test at the
        // top.
        Global->主数据["特殊场景"] = Array{1, 1};
        // The fade runs beside this coroutine, while the waits below time the closing of the hero
        // window and the change of scene.
        运行(转场());
        co_await 延迟完成(1.0);
        if (tree()) tree()->call_group("英雄界面", "关闭");
        调用(MapHooks->进入特殊场景);
        co_await 延迟完成(0.3);
        新增提示("你顺着地图上标记的地点找到了这里...");
    } else if (!开关("巴比斯_已击败")) {
        if (!picked) co_return;
        用掉();
        auto t = 对话_触发对话("巴比斯", "巴比斯_剧情_1");
        t.detach();
    } else {
        新增提示("这些地图已经没有用了...");
    }
}

eng::Task<> 主界面::修理武器(Array 数组, int 位置, bool 修理套件) {
    Dict 词条;
    词条[Var(static_cast<int64_t>(词条代码::近战武器))] = true;
    // In the requirement, true demands the trait and false excludes it: the whetstone cannot be
    // used on artifacts, the repair kit can.
    if (!修理套件) 词条[Var(static_cast<int64_t>(词条代码::神器))] = false;
    // Durability is fractional after percentage wear, so "lost any" is a hair above 0.
    Dict 属性{{"要求", Dict{{"要求_词条", 词条}, {"要求_损失耐久度_高于", 1e-6}}},
              {"多选", true}, {"多选数量", 1}, {"最少数量", 1},
              {"地面可用", true}, {"装备", true}, {"背包内容物", true}, {"地面内容物", true}};
    auto chosen = co_await 呼出物品选择窗口(false, Var("选择修理的武器:"), 属性);
    if (!chosen || chosen->empty()) co_return;
    Var target = chosen->front().物品;
    // Read after the window has closed, so it is what the slot holds now. If either record is
    // null, nothing is repaired or worn.
    Var tool = 数组.get(位置, {});
    Var rec = 槽位视图::记录(target), tool_rec = 槽位视图::记录(tool);
    if (rec.is_null() || tool_rec.is_null()) co_return;
    const Var view = 槽位视图::取属性(target);
    const 槽位视图::耐久信息 d = 槽位视图::取物品耐久度(target, view);
    const double lost = d.耐久度上限 - d.耐久度;
    double share = tool_rec.get("耐久度", 0).f();
    // On an artifact the kit gives half its whole durability, by integer division: 25.6 becomes
    // 25, then 12.
    if (修理套件 && Item->取物品词条(view, 词条代码::神器)) share = static_cast<double>(static_cast<int64_t>(share) / 2);
    // Limited by both the damage and the tool: 30 lost with a share of 12 repairs 12, while 5 lost
    // repairs 5. The outer max stops a weapon above its limit from being lowered.
    const double repair = std::max(0.0, std::min(lost, share));
    const double now = std::min(d.耐久度 + repair, d.耐久度上限);
    新增提示("【" + 槽位视图::名称(target) + "】的耐久度已修复至" + 数字文本(now) + "/" + 数字文本(d.耐久度上限) + "。");
    rec["耐久度"] = now;
    // The tool pays one point for each point restored.
    tool_rec["耐久度"] = tool_rec.get("耐久度", 0).f() - repair;
    if (tool_rec.get("耐久度", 0).f() < 1) {
        新增提示(修理套件 ? "【武器修理套件】的耐久度耗尽了。" : "【磨刀石】的耐久度耗尽了。");
        // Empties the slot only if it still holds this very tool, since the list could have
        // changed while the window was open.
        if (位置 >= 0 && static_cast<size_t>(位置) < 数组.size() && 数组[static_cast<size_t>(位置)] == tool)
            数组[static_cast<size_t>(位置)] = Var();
    }
    新刷新仓库();
    刷新英雄页面();
}

void 主界面::向英雄使用物品(int 英雄id, const Var& 数据) {
    auto h = Global->英雄数组.get(英雄id, {}).as<英雄_数据基类>();
    if (!h) return;
    int id = 数据.get("编号", -1).ii(-1);
    bool used = true;
    // Reads the remaining time before cutting it, because the suppression added depends on the old
    // value. With cut 60 and cap 40, a state with 100 left adds 40 of 压制, and one with 15 left
    // adds 15.
    auto 缓解 = [&](int st, int cut, int cap) {
        int t = h->取状态时间(st);
        h->减少状态时间(st, cut);
        h->新增状态(状态编号::压制, std::min(cap, t));
    };
    switch (id) {
        case 1: h->新增状态(18, 30); break;
        case 3: h->新增状态(22, 30); used = false; break;
        case 63: 缓解(6, 60, 40); break;
        // Runs once per state, so the suppression is added up to three times, each time capped at
        // 20.
        case 64: for (int st : {6, 7, 8}) 缓解(st, 60, 20); break;
        case 65: 缓解(6, 40, 20); break;
        case 66: h->减少状态时间(4, 60); h->减少状态时间(5, 60); break;
        case 67: h->减少状态时间(8, 60); break;
        case 68: h->减少状态时间(4, 80); h->减少状态时间(5, 80); h->新增状态(12, 120); break;
        case 155: if (tree()) tree()->call_group("英雄界面", "呼出选择技能界面"); break;
        case 156:
            // The pending level is stored before the broadcast, so a window that reacts to it
            // finds the new count.
            h->数据["待升级等级"] = h->数据.get("待升级等级", 0).i() + 1;
            if (tree()) tree()->call_group("英雄界面", "英雄升级", Array{true});
            break;
        case 170: h->新增状态(19, 30); break;
        default: used = false; break;
    }
    if (used) {
        // 位置 counts within the list the item came from: the party's items for 队伍, otherwise the
        // stores. Choosing the other list would use up a different item.
        Array list = 数据.get("来源", "仓库").s() == "队伍" ? Unit->队伍.get("物品", Array{}).arr() : Lord->背包;
        消耗(list, 数据.get("位置", -1).ii(-1));
    }
    新刷新仓库();
    刷新所有英雄相关界面();
}

eng::Task<> 主界面::解锁配方组(int 配方组) {
    Array left = Global->取配方组可用配方(配方组);
    Var group = Item->配方数据.get(配方组, {});
    Array weighted;
    // Keeps the weight rows whose item and recipe number both appear among the available recipes,
    // so the draw follows the group's own weights without offering others.
    for (const Var& row : group.get("配方概率").arr())
        for (const Var& l : left)
            if (l.get("编号") == row.get("编号") && l.get("配方编号") == row.get("配方编号")) weighted.push_back(row);
    if (weighted.empty()) {
        // The short wait lets the code that started this go on before the notice appears.
        co_await 延迟完成(0.01);
        新增提示("该配方组已无可解锁配方。");
        co_return;
    }
    Var pick = Lord->权重随机(weighted);
    co_await 解锁配方(pick);
}

eng::Task<> 主界面::解锁配方(Var 数据) {
    int item = 数据.get("编号", -1).ii(-1), recipe = 数据.get("配方编号", 0).ii();
    Dict in{{"编号", item}, {"配方编号", recipe}};
    // Without the window the recipe is unlocked directly. Otherwise the window receives both codes
    // and this waits for it to close, unlocking nothing itself.
    if (!窗口表::已注册("PFZJS")) {
        Global->解锁配方(item, recipe, true);
        co_return;
    }
    co_await 等待窗口("PFZJS", in, "", false, true, Var());
}

void 主界面::解锁可制造项目(int 编号, bool 显示提示) {
    if (编号 < 0) return;
    // A reference, so the unlocks are stored in Lord. The list grows on demand, filled with false:
    // with 3 entries, 编号 7 extends it to 8.
    Array& flags = Lord->制造清单解锁;
    while (flags.size() <= static_cast<size_t>(编号)) flags.push_back(false);
    // Remembers the old state before setting it, so the notice appears at the first unlock and not
    // on repeats.
    bool was = flags[static_cast<size_t>(编号)].truthy();
    flags[static_cast<size_t>(编号)] = true;
    if (!was && 显示提示) {
        Var entry = Item->制造清单.get(编号, {});
        std::string name = entry.get("名称", "").s();
        // An entry of the making list is either a dictionary with a name or a bare item code,
        // which takes its name from the catalogue.
        if (name.empty() && entry.is_number()) name = Item->物品名称(entry.ii());
        新增提示("【" + name + "】的制作方法已解锁！");
    }
}

void 主界面::移除指定物品(bool 仓库, int 编号) {
    Array list = 仓库 ? Lord->背包 : Unit->队伍.get("物品", Array{}).arr();
    if (编号 < 0 || static_cast<size_t>(编号) >= list.size() || list[static_cast<size_t>(编号)].is_null()) return;
    // The name has to be taken before the slot is cleared, as the notice needs it.
    std::string name = 槽位视图::名称(list[static_cast<size_t>(编号)]);
    list[static_cast<size_t>(编号)] = Var();
    新增提示(std::string(仓库 ? "仓库" : "队伍背包") + "中的【" + name + "】已被移除。");
    新刷新仓库();
}

// Settles artifacts in two passes: worn items with 嚼嚼嚼 eat food or wear down, then stored items
// with 恢复 regain durability. Broken items are cleared after both.
void 主界面::神器结算() {
    auto& rnd = eng::Random::game();
    constexpr int 嚼 = 词条代码::嚼嚼嚼, 食物 = 词条代码::食物;
    for (const Var& hv : Global->英雄数组) {
        auto h = hv.as<英雄_数据基类>();
        if (!h) continue;
        Array slots = h->数据.get("装备", Array{}).arr();
        for (size_t i = 0; i < slots.size(); ++i) {
            Var it = slots[i];
            if (it.is_null()) continue;
            for (const Var& af : 槽位视图::取属性(it).get("词条", Array{}).arr()) {
                // The slot is tested again for each trait, because an earlier round of this loop
                // may have destroyed the item while it still holds the handle.
                if (af.i(-1) != 嚼 || slots[i].is_null()) continue;
                // Acts on draws above 50, so roughly half the time.
                if (rnd.range_f(0, 100) <= 50) continue;
                Dict want;
                want[Var(static_cast<int64_t>(食物))] = true;
                auto found = Global->取物品数量(Dict{{"要求", Dict{{"要求_词条", want}}}});
                if (found.数量 > 0) {
                    // Picks one of the finds at random; this relies on 位置 having an entry for each
                    // item counted in 数量.
                    ItemSlotRef food = found.位置[static_cast<size_t>(rnd.range(0, found.数量 - 1))];
                    Var frec = 槽位视图::记录(food.物品);
                    const std::string fname = 槽位视图::名称(food.物品);
                    bool eaten = true;
                    // Food with durability loses one point per bite: 3 becomes 2 and stays, 1
                    // becomes 0 and is gone. Food without durability is eaten whole.
                    if (frec.has("耐久度")) {
                        frec["耐久度"] = frec.get("耐久度", 0).f() - 1;
                        eaten = frec.get("耐久度", 0).f() <= 0;
                    }
                    if (eaten) food.取走();
                    新增提示(eaten ? "【贪食背包】吃了背包里放着的【" + fname + "】。"
                                   : "【贪食背包】吃了一口背包里放着的【" + fname + "】。");
                } else {
                    新增提示("【贪食背包】似乎饿了，它在包里一阵翻找，什么都没找到。它看起来很失望。");
                    // With no food found the item wears itself down by one and is removed once it
                    // reaches 0.
                    Var rec = 槽位视图::记录(it);
                    rec["耐久度"] = rec.get("耐久度", 0).f() - 1;
                    if (rec.get("耐久度", 0).f() <= 0) {
                        新增提示("【贪食背包】耷拉着碎掉了。");
                        slots[i] = Var();
                    }
                }
            }
        }
    }
    constexpr int 恢复 = 能力代码::恢复;
    for (const Var& it : Lord->背包) {
        if (it.is_null()) continue;
        Var view = 槽位视图::取属性(it);
        for (const Var& ab : view.get("能力", Array{}).arr()) {
            if (ab.get("编号", -1).i() != 恢复) continue;
            const int64_t lv = ab.get("等级", 0).i();
            Var rec = 槽位视图::记录(it);
            // Capped at the item's limit: 48 plus level 5 with a limit of 50 gives 50. The notice
            // names the level, not the points gained.
            rec["耐久度"] = std::min(rec.get("耐久度", 0).f() + static_cast<double>(lv), view.get("耐久度上限", 0).f());
            新增提示("【" + 槽位视图::名称(it) + "】的耐久度恢复了" + std::to_string(lv) + "点。");
        }
    }
    // Comes after the recovery pass, so items are judged by their restored durability, and before
    // the refreshes, so the windows show the cleared lists.
    Global->清理损坏物品(true);
    新刷新仓库();
    刷新所有英雄相关界面();
}
