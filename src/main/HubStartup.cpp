// Start-up of the main screen and the set-up of a new game.
#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/Files.h"
#include "engine/Random.h"
#include "heroes/Hero.h"
#include "heroes/HeroTables.h"
#include "items/ItemCatalogue.h"
#include "heroes/ExperienceCurves.h"
#include "main/HubTables.h"
#include "main/Main.h"
#include "state/NeighbourHooks.h"
#include "main/Qj.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "state/NewGame.h"
#include "state/Settings.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {
// A negative code means "no item" and gives a null Var, as does a failed creation, so a table row
// can leave a slot empty on purpose.
Var 造物品(int 编号, double q, const Dict& extra = {}) {
    if (编号 < 0) return {};
    auto it = Item->创建物品(编号, q, extra);
    return it ? Var(it) : Var();
}
}  // namespace

// The preparation runs for a loaded save and a new game alike, and first, so either one is laid
// over freshly reset state.
void 主界面::游戏基础() {
    游戏准备();
    更换音乐();
    // The save was checked before the last game was let go, so this cannot fail
    // halfway and leave an empty world behind.
    Var 存档 = Qj->待载入存档;
    // Taken out of Qj before use, so a later start without a new pending save begins a new game.
    Qj->待载入存档 = Var();
    if (!存档.is_null()) {
        载入已检查存档(存档);
    } else {
        开局难度();
        初始化股票();
        Global->生成随机事件(Dict{{"次数", 30}});
        Lord->运算背包数量();
    }
    调用(MapHooks->地图初始化);
    刷新其余窗口数据();
}

void 主界面::游戏准备() {
    eng::Random::randomize();
    eng::Files::make_dirs(eng::Files::user_path("GameSave/Data"));
    英雄_经验曲线更新();
    Lord->生成地图探索数据();
    Lord->制造清单解锁.clear();
    // One locked entry per row of the crafting list, so both lists share the same index.
    for (size_t i = 0; i < Item->制造清单.size(); ++i) Lord->制造清单解锁.push_back(false);
    调用(TradeHooks->重置);
    调用(MapHooks->重置);
    调用(TradeHooks->初始化交易者);
    调用(TradeHooks->刷新交易者库存);
    刷新所有英雄相关界面();
    刷新其余窗口数据();
    资源依赖页面刷新();
    // The settings must be read before the next line tests one of them.
    设置规则::读取设置(Lord->设置数据);
    if (Lord->设置数据.get("优化模式", 0).i() == 1) 调用(MapHooks->优化);
}

void 主界面::英雄_经验曲线更新() { Lord->英雄_经验要求 = 计算英雄经验要求(); }

void 主界面::生成开局单位() {
    // Rounded up, so a draw of 20.3 makes 21 calls. A call that finds no matching spawn row places
    // nothing, so n is a ceiling on the units.
    int n = static_cast<int>(std::ceil(eng::Random::game().range_f(20, 30)));
    for (int i = 0; i < n; ++i) 刷新地图单位();
}

void 主界面::开局难度() {
    const 中枢表& 表 = 中枢表::取();
    for (const 起始配方行& r : 表.起始配方)
        if (r.物品 >= 0) Global->解锁配方(r.物品, r.配方, false);
    调用(TradeHooks->价格初始化);
    const Dict& 设定 = Achieve->难度设定;
    Dict& f = Lord->全局开关;
    int mode = 设定.get("变异模式", 0).ii();
    f["变异类型"] = mode;
    // Type 4 has no case in the clock's day stage, which leaves its 300 alone; type 5 starts at
    // 200 and gains 1 a day there, up to 900.
    if (mode == 4) f["变异度"] = 300;
    if (mode == 5) f["变异度"] = 200;
    f["队友食物消耗"] = 设定.get("队友食物消耗", f.get("队友食物消耗", 0)).ii();
    生成开局单位();

    auto 放入背包 = [](size_t n) {
        // Cleared first because resize alone would keep the old contents.
        Lord->背包.clear();
        Lord->背包.resize(n);
    };
    // Difficulty 2 is the guided start: a fixed leader, the tutorial switches and one item. It
    // returns before the origin table is used.
    if (设定.get("难度", 1).i() == 2) {
        auto pete = ClassHero->创建英雄(英雄编号::皮特, Dict{{"变异度加成", false}});
        if (pete) {
            pete->数据["名称"] = "皮特";
            Global->英雄数组.push_back(Var(pete));
        }
        for (const char* b : {"固定节点/底部功能/功能4", "固定节点/底部功能/功能6"})
            if (auto* c = find_as<eng::Control>(b)) c->hide();
        f["新手教程"] = true;
        f["新手教程步骤"] = 1;
        放入背包(100);
        Var bread = 造物品(物品代码::发霉的面包, 50);
        if (!bread.is_null()) Global->新增物品(bread);
        教程动画(1);
        移动位置(Array{31, 19, 5});
        return;
    }

    auto hero = ClassHero->创建英雄(英雄编号::卢卡斯, Dict{{"变异度加成", false}});
    if (!hero) {
        spdlog::error("new game: the leader's template could not be made");
        return;
    }
    // A choice missing from the settings keeps the template's value.
    hero->数据["名称"] = 设定.get("名称", hero->数据.get("名称", "幸存者")).s("幸存者");
    hero->数据["头像"] = 设定.get("头像", hero->数据.get("头像", 0));
    hero->数据["性别"] = 设定.get("性别", hero->数据.get("性别", 0));
    Global->英雄数组.push_back(Var(hero));
    for (const auto& [id, level] : 设定.get("技能", Dict{}).dict()) {
        // Skill ids may come as numbers or as text keys, so "12" becomes 12. A level of 3 then
        // calls the upgrade three times.
        int sid = id.is_number() ? id.ii() : std::atoi(id.s().c_str());
        for (int64_t i = 0; i < level.i(); ++i) hero->技能升级(sid);
    }
    for (const auto& [name, value] : 设定.get("属性", Dict{}).dict()) hero->数据[name] = value;
    Global->主数据["时"] = 9;
    放入背包(100);

    const 起源行& o = 表.取起源(设定.get("职业", 0).ii());
    Global->主数据["资金"] = o.资金;
    // The origin's flag picks one of two moments for the move: here, ahead of its event, or
    // further down, once gear, skills and units are done.
    if (!o.最后移动) 移动位置(o.位置);
    if (!o.事件.empty()) 触发事件("特殊", o.事件);
    // Deep copies, so that play changing a switch cannot alter the origin table.
    for (const auto& [key, value] : o.开关) f[key] = value.duplicate(true);
    for (const auto& e : o.装备) {
        Var& gear = hero->数据["装备"];
        // Pads with nulls up to the wanted slot: slot 3 on an empty list grows it to four entries,
        // then index 3 is written.
        if (!gear.is_array()) gear = Array{};
        while (gear.size() <= static_cast<size_t>(e.装备位)) gear.arr().push_back(Var());
        gear.arr()[static_cast<size_t>(e.装备位)] = 造物品(e.物品, e.质量);
    }
    if (!o.专属技能.empty()) {
        Array own;
        for (int id : o.专属技能) own.push_back(Array{id});
        hero->数据["专属技能"] = own;
    }
    for (int id : o.技能) hero->技能升级(id);
    if (o.刷新所有单位) 调用(MapHooks->刷新所有单位);
    if (o.最后移动) 移动位置(o.位置);
    // Entry k goes to slot k, and the loop stops at the shorter of the two lists.
    for (size_t slot = 0; slot < o.背包.size() && slot < Lord->背包.size(); ++slot)
        Lord->背包[slot] = 造物品(o.背包[slot].物品, o.背包[slot].质量, o.背包[slot].附加数据);
}

// Frames 1 to 5 show the child named by that number and hide the other four; 0 hides the whole
// layer.
void 主界面::教程动画(int 帧) {
    提示信号->show();
    if (帧 == 0) {
        提示信号->hide();
        return;
    }
    if (帧 < 1 || 帧 > 5) return;
    for (int i = 1; i <= 5; ++i)
        if (auto* c = 提示信号->find_as<eng::Control>(std::to_string(i))) c->set_visible(i == 帧);
}

// The map's hook does the move when bound; otherwise the position is stored as a deep copy, apart
// from the caller's array. The signal follows in both cases.
void 主界面::移动位置(const Var& 位置) {
    if (MapHooks->移动位置) {
        MapHooks->移动位置(位置);
    } else {
        Global->主数据["位置"] = 位置.duplicate(true);
    }
    队伍移动.emit();
}

void 主界面::刷新可执行项目() { 调用(MapHooks->刷新可执行项目); }
