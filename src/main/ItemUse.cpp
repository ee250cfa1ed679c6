// Items through the hub: adding with a waiting queue, using from the item window
// or on a hero, recipe groups and making-list unlocks.
#include <spdlog/spdlog.h>

#include "engine/SceneTree.h"

#include "heroes/Hero.h"
#include "items/ItemCatalogue.h"
#include "items/ItemObject.h"
#include "main/Main.h"
#include "main/WindowTable.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "state/NewGame.h"
#include "state/ObjectAccess.h"
#include "state/Statuses.h"
#include "state/WeightedPick.h"

using eng::Array;
using eng::Dict;
using eng::Var;

void 主界面::新增物品(const Var& 数据) {
    if (数据.is_null()) return;
    for (Var& slot : Lord->背包)
        if (slot.is_null()) {
            slot = 数据;
            新刷新仓库();
            return;
        }
    Lord->挂起物品.push_back(数据);
}

void 主界面::加入挂起物品() {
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
        slots[static_cast<size_t>(位置)] = Var();
        return;
    }
    obj->置物品耐久度(-1);
    if (obj->数据.get("耐久度", 0).f() < 1) slots[static_cast<size_t>(位置)] = Var();
}

int 码(const char* name) { return Item->物品编号(name); }
}  // namespace

eng::Task<> 主界面::使用物品(Dict 数据) {
    Array 数组 = 数据.get("数组", Array{}).arr();
    int 位置 = 数据.get("位置", -1).ii(-1);
    Var view = 数据.get("数据", Dict{});
    int id = view.get("编号", -1).ii(-1);
    bool consume = true;
    auto gift = [&](Array rows, int lo, int hi, int qlo, int qhi) {
        Var pick = 权重随机(rows);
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
            gift(Array{money(20), item(85, 20), item(76, 20), item(100, 20), item(112, 20), item(8, 20), item(27, 20)}, 50,
                 199, 30, 60);
            break;
        case 124:
            gift(Array{money(20), item(85, 20), item(81, 20), item(76, 20), item(100, 20), item(112, 20), item(116, 20),
                       item(11, 10), item(121, 20), item(39, 20), item(106, 20)},
                 100, 299, 60, 90);
            break;
        case 145: 解锁可制造项目(25); 解锁可制造项目(26); break;
        case 146: 运行(解锁配方组(1)); break;
        case 147: case 148: 解锁可制造项目(7); 解锁可制造项目(30); break;
        case 154: 运行(解锁配方组(2)); break;
        default: {
            static const std::vector<std::pair<const char*, int>> 图纸 = {
                {"图纸_拾荒帮装备", 3}, {"图纸_中世纪装备", 2}, {"图纸_幸存者装备", 1},
                {"图纸_工具", 4},       {"图纸_实验室装备", 11}, {"图纸_白骨装备", 12}};
            bool done = false;
            for (const auto& [name, group] : 图纸)
                if (id >= 0 && id == 码(name)) {
                    运行(解锁配方组(group));
                    done = true;
                }
            if (done) break;
            if (id >= 0 && id == 码("钱袋")) {
                int64_t hi = std::max<int64_t>(5, static_cast<int64_t>(view.get("质量", 0).f() * 2));
                Global->变更资金(eng::Random::game().range(5, hi));
                刷新其余窗口数据();
            } else if (id >= 0 && id == 码("坐标信号发射器")) {
                auto t = 对话_触发对话("拾荒帮", "初始对话");
                t.detach();
            } else if (id >= 0 && id == 码("实验室地图")) {
                触发事件("副本", "实验室");
                if (tree()) tree()->call_group("英雄界面", "关闭");
            } else if (id >= 0 && id == 码("刮刮卡")) {
                加入窗口(窗口表::创建("GGK"), "", true);
            } else if (id >= 0 && (id == 码("磨刀石") || id == 码("武器修理套件") || id == 码("藏身处地图"))) {
                // These wait for an item picker and apply their own rules.
                consume = false;
                Var chosen = co_await 呼出物品选择窗口(false, Var("选择修理的武器:"), Dict{});
                if (chosen.is_null()) co_return;
            }
            break;
        }
    }
    if (consume) 消耗(数组, 位置);
    新刷新仓库();
}

void 主界面::向英雄使用物品(int 英雄id, const Var& 数据) {
    auto h = Global->英雄数组.get(英雄id, {}).as<英雄_数据基类>();
    if (!h) return;
    int id = 数据.get("编号", -1).ii(-1);
    bool used = true;
    auto 缓解 = [&](int st, int cut, int cap) {
        int t = h->取状态时间(st);
        h->减少状态时间(st, cut);
        h->新增状态(状态编号::压制, std::min(cap, t));
    };
    switch (id) {
        case 1: h->新增状态(18, 30); break;
        case 3: h->新增状态(22, 30); used = false; break;
        case 63: 缓解(6, 60, 40); break;
        case 64: for (int st : {6, 7, 8}) 缓解(st, 60, 20); break;
        case 65: 缓解(6, 40, 20); break;
        case 66: h->减少状态时间(4, 60); h->减少状态时间(5, 60); break;
        case 67: h->减少状态时间(8, 60); break;
        case 68: h->减少状态时间(4, 80); h->减少状态时间(5, 80); h->新增状态(12, 120); break;
        case 155: if (tree()) tree()->call_group("英雄界面", "技能选择"); break;
        case 156:
            h->数据["待升级等级"] = h->数据.get("待升级等级", 0).i() + 1;
            if (tree()) tree()->call_group("英雄界面", "升级");
            break;
        case 170: h->新增状态(19, 30); break;
        default: used = false; break;
    }
    if (used) {
        Array list = 数据.get("来源", "仓库").s() == "队伍" ? Unit->队伍.get("物品", Array{}).arr() : Lord->背包;
        消耗(list, 数据.get("位置", -1).ii(-1));
    }
    新刷新仓库();
    刷新所有英雄相关界面();
}

eng::Task<> 主界面::解锁配方组(int 配方组) {
    Array left = Global->取配方组可用配方(配方组);
    Var group = Objects->配方组 ? Objects->配方组(配方组) : Var();
    Array weighted;
    for (const Var& row : group.get("配方概率").arr())
        for (const Var& l : left)
            if (l.get("编号") == row.get("编号") && l.get("配方编号") == row.get("配方编号")) weighted.push_back(row);
    if (weighted.empty()) {
        co_await 延迟完成(0.01);
        新增提示("该配方组已无可解锁配方。");
        co_return;
    }
    Var pick = 权重随机(weighted);
    co_await 解锁配方(pick);
}

eng::Task<> 主界面::解锁配方(Var 数据) {
    int item = 数据.get("编号", -1).ii(-1), recipe = 数据.get("配方编号", 0).ii();
    Dict in{{"编号", item}, {"配方编号", recipe}};
    if (!窗口表::已注册("PFJS")) {
        Global->解锁配方(item, recipe, true);
        co_return;
    }
    co_await 等待窗口("PFJS", in, "", false, true, Var());
}

void 主界面::解锁可制造项目(int 编号, bool 显示提示) {
    if (编号 < 0) return;
    Array& flags = Lord->制造清单解锁;
    while (flags.size() <= static_cast<size_t>(编号)) flags.push_back(false);
    bool was = flags[static_cast<size_t>(编号)].truthy();
    flags[static_cast<size_t>(编号)] = true;
    if (!was && 显示提示) {
        Var entry = Item->制造清单.get(编号, {});
        std::string name = entry.get("名称", "").s();
        if (name.empty() && entry.is_number()) name = Item->物品名称(entry.ii());
        新增提示("【" + name + "】的制作方法已解锁！");
    }
}

void 主界面::移除指定物品(bool 仓库, int 编号) {
    Array list = 仓库 ? Lord->背包 : Unit->队伍.get("物品", Array{}).arr();
    if (编号 < 0 || static_cast<size_t>(编号) >= list.size() || list[static_cast<size_t>(编号)].is_null()) return;
    std::string name = Objects->物品名称(list[static_cast<size_t>(编号)]);
    list[static_cast<size_t>(编号)] = Var();
    新增提示(std::string(仓库 ? "仓库" : "队伍背包") + "中的【" + name + "】已被移除。");
    新刷新仓库();
}

void 主界面::神器结算() {
    Global->清理损坏物品(true);
    新刷新仓库();
}
