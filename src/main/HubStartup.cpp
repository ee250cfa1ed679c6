// Start-up of the main screen and the set-up of a new game.
#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/Files.h"
#include "engine/Random.h"
#include "heroes/Hero.h"
#include "heroes/HeroTables.h"
#include "items/ItemCatalogue.h"
#include "heroes/ExperienceCurves.h"
#include "main/Main.h"
#include "state/NeighbourHooks.h"
#include "main/Qj.h"
#include "skills/SkillIds.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "state/NewGame.h"
#include "state/Settings.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {
int 技能(std::string_view name) {
    for (const auto& [id, n] : skills::技能编号_名称表)
        if (n == name) return static_cast<int>(id);
    spdlog::error("new game: no skill {}", name);
    return -1;
}

int 物品码(const std::string& name) {
    int c = Item->物品编号(name);
    if (c < 0) spdlog::error("new game: no item {}", name);
    return c;
}

Var 造物品(const std::string& name, double q, const Dict& extra = {}) {
    int c = 物品码(name);
    if (c < 0) return {};
    auto it = Item->创建物品(c, q, extra);
    return it ? Var(it) : Var();
}

struct 起源 {
    Array 位置;
    int64_t 资金;
    const char* 事件;
    std::vector<std::pair<int, std::pair<const char*, double>>> 装备;
    std::vector<const char*> 技能;
    std::vector<std::tuple<const char*, double, Dict>> 背包;
};

const 起源& 起源表(int k) {
    static const std::vector<起源> t = {
        {Array{16, 18, 0}, 0, "起源_迷茫失忆者", {}, {}, {}},
        {Array{4, 33, 0},
         2000,
         "起源_破产商人",
         {{1, {"眼镜1", 80}}, {2, {"尖头鳄鱼皮鞋", 80}}, {3, {"黑色礼服", 80}}, {10, {"黑色礼裤", 80}}, {9, {"公文包", 80}}},
         {"有志商人", "幸运折扣", "有志商人", "人生之路", "多才多艺"},
         {{"创可贴", 50, {}}, {"香烟蜜蜂牌", 70, {}}, {"巧克力", 70, Dict{{"新鲜度比例", 0.8}}}}},
        {Array{44, 10, 0},
         150,
         "起源_新手佣兵",
         {{0, {"雇佣兵头盔", 50}}, {2, {"劳保鞋", 40}}, {3, {"雇佣兵轻甲", 65}}, {4, {"精钢匕首", 65}},
          {5, {"土制小手枪", 35}}, {10, {"雇佣兵腿甲", 65}}, {9, {"精钢手环", 80}}},
         {"身强体壮", "蜂袭", "攻击弱点", "枪械专家", "先声夺人", "骗过死神"},
         {{"绷带", 20, {}}, {"小型子弹", 20, {}}, {"小型子弹", 20, {}}, {"应急治疗针", 20, {}}}},
        {Array{4, 33, 0},
         50000,
         nullptr,
         {},
         {"潜力股", "潜力股", "潜力股", "战斗思维", "两全其美"},
         {{"实验室地图", 50, {}},
          {"科学家身份卡", 50, Dict{{"击杀数", 1000}}},
          {"贪婪溶解", 50, {}},
          {"忠诚的链锯剑", 50, Dict{{"击杀数", 500}}},
          {"灵与欲的惜别", 50, Dict{{"击杀数", 2000}}},
          {"浮游炮", 50, {}},
          {"磨刀石", 50, {}}}},
    };
    return t[static_cast<size_t>(std::clamp(k, 0, 3))];
}

void 填背包(const 起源& o) {
    size_t slot = 0;
    for (const auto& [name, q, extra] : o.背包) {
        Var it = 造物品(name, q, extra);
        if (slot < Lord->背包.size()) Lord->背包[slot] = it;
        ++slot;
    }
}
}  // namespace

void 主界面::游戏基础() {
    游戏准备();
    更换音乐();
    // The save was checked before the last game was let go, so this cannot fail
    // halfway and leave an empty world behind.
    Var 存档 = Qj->待载入存档;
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
    for (size_t i = 0; i < Item->制造清单.size(); ++i) Lord->制造清单解锁.push_back(false);
    调用(TradeHooks->重置);
    调用(TradeHooks->初始化交易者);
    调用(TradeHooks->刷新交易者库存);
    刷新所有英雄相关界面();
    刷新其余窗口数据();
    资源依赖页面刷新();
    设置规则::读取设置(Lord->设置数据);
    if (Lord->设置数据.get("优化模式", 0).i() == 1) 调用(MapHooks->优化);
}

void 主界面::英雄_经验曲线更新() { Lord->英雄_经验要求 = 计算英雄经验要求(); }

void 主界面::生成开局单位() {
    int n = static_cast<int>(std::ceil(eng::Random::game().range_f(20, 30)));
    for (int i = 0; i < n; ++i) 刷新地图单位();
}

void 主界面::开局难度() {
    static const std::vector<std::pair<const char*, int>> 起始配方 = {
        {"纱布", 0},   {"碎啤酒瓶", 0}, {"木棍", 0},     {"绳索", 0}, {"烤蘑菇串", 0}, {"烤肉", 0},
        {"烤肉", 1},   {"面粉", 0},     {"煎蛋", 0},     {"篝火", 0}, {"篝火", 1},     {"饭团", 0},
        {"烤玉米", 0}, {"烤土豆", 0},   {"木板", 0},     {"火把", 0}, {"木炭", 0},     {"弹弓", 0},
        {"铁片", 0},   {"蒸小龙虾", 0}, {"蒸螃蟹", 0},   {"烤蔬菜串", 0}, {"净水", 0},  {"石斧", 0},
    };
    for (const auto& [name, recipe] : 起始配方) {
        int c = 物品码(name);
        if (c >= 0) Global->解锁配方(c, recipe, false);
    }
    调用(TradeHooks->价格初始化);
    const Dict& 设定 = Achieve->难度设定;
    Dict& f = Lord->全局开关;
    int mode = 设定.get("变异模式", 0).ii();
    f["变异类型"] = mode;
    if (mode == 4) f["变异度"] = 300;
    if (mode == 5) f["变异度"] = 200;
    f["队友食物消耗"] = 设定.get("队友食物消耗", f.get("队友食物消耗", 0)).ii();
    生成开局单位();

    auto 放入背包 = [](size_t n) {
        Lord->背包.clear();
        Lord->背包.resize(n);
    };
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
        Var bread = 造物品("发霉的面包", 50);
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
    hero->数据["名称"] = 设定.get("名称", hero->数据.get("名称", "幸存者")).s("幸存者");
    hero->数据["头像"] = 设定.get("头像", hero->数据.get("头像", 0));
    hero->数据["性别"] = 设定.get("性别", hero->数据.get("性别", 0));
    Global->英雄数组.push_back(Var(hero));
    for (const auto& [id, level] : 设定.get("技能", Dict{}).dict()) {
        int sid = id.is_number() ? id.ii() : std::atoi(id.s().c_str());
        for (int64_t i = 0; i < level.i(); ++i) hero->技能升级(sid);
    }
    for (const auto& [name, value] : 设定.get("属性", Dict{}).dict()) hero->数据[name] = value;
    Global->主数据["时"] = 9;
    放入背包(100);

    int origin = 设定.get("职业", 0).ii();
    const 起源& o = 起源表(origin);
    Global->主数据["资金"] = o.资金;
    if (origin != 3) 移动位置(o.位置);
    if (o.事件) 触发事件("特殊", o.事件);
    if (origin == 2) f["沙漠驿站_新手佣兵初始剧情"] = false;
    for (const auto& [slot, item] : o.装备) {
        Var it = 造物品(item.first, item.second);
        Var& gear = hero->数据["装备"];
        if (!gear.is_array()) gear = Array{};
        while (gear.size() <= static_cast<size_t>(slot)) gear.arr().push_back(Var());
        gear.arr()[static_cast<size_t>(slot)] = it;
    }
    if (origin == 2) hero->数据["专属技能"] = Array{Array{技能("骗过死神")}};
    for (const char* s : o.技能) {
        int id = 技能(s);
        if (id >= 0) hero->技能升级(id);
    }
    if (origin == 1) 调用(MapHooks->刷新所有单位);
    if (origin == 3) 移动位置(o.位置);
    填背包(o);
}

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

void 主界面::移动位置(const Var& 位置) {
    if (MapHooks->移动位置) {
        MapHooks->移动位置(位置);
    } else {
        Global->主数据["位置"] = 位置.duplicate(true);
    }
    队伍移动.emit();
}

void 主界面::刷新可执行项目() { 调用(MapHooks->刷新可执行项目); }
