#include "HeroFixture.h"

#include "engine/Random.h"
#include "engine/Service.h"
#include "fixtures/GameWorld.h"
#include "heroes/HeroIds.h"
#include "heroes/HeroLinks.h"
#include "heroes/HeroTables.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace fx {
namespace {
World* g_world = nullptr;

const char* kParts[] = {"头部", "躯干", "手臂", "腿脚"};
const char* kKinds[] = {"钝击", "锋锐", "温度", "毒素"};

std::string attr_name(int code) {
    static const std::map<int, std::string> names = [] {
        std::map<int, std::string> m = {{0, "累赘度"},   {1, "力量"},       {2, "智慧"},     {3, "敏捷"},
                                        {4, "体质"},     {5, "幸运"},       {6, "生命上限"}, {7, "体力上限"},
                                        {8, "生命恢复"}, {10, "暴击率"},    {12, "经验值获取"}, {13, "物品携带量"},
                                        {14, "范围"},    {31, "头部全属性抗性"}, {32, "躯干全属性抗性"},
                                        {33, "手臂全属性抗性"}, {34, "腿脚全属性抗性"}, {40, "饱腹"},
                                        {41, "饮水"},    {42, "营养"},      {43, "健康"},    {44, "心情"},
                                        {50, "钝击伤害"}};
        int c = 15;
        for (const char* p : kParts)
            for (const char* k : kKinds) m[c++] = std::string(p) + k + "抗性";
        for (const auto& k : ClassHero->损伤数值) m[k.编号] = k.名称;
        return m;
    }();
    auto it = names.find(code);
    return it == names.end() ? std::string() : it->second;
}

Var make_view(const std::shared_ptr<测试物品>& item, const Dict& opts) {
    item->视图请求.push_back(opts);
    World& w = *g_world;
    Var code = item->数据.get("编号");
    Var view = w.物品.get(code, Dict{}).duplicate(true);
    Array words;
    for (const Var& n : view.get("词条").arr()) words.push_back(w.词条.count(n.s()) ? w.词条[n.s()] : -1);
    for (const Var& n : item->数据.get("增加词条").arr()) words.push_back(n);
    view["词条"] = words;
    for (const auto& [k, v] : item->数据.dict()) view[k] = v;
    return view;
}
}  // namespace

int 抗性码(const char* part, const char* kind) {
    int c = 15;
    for (const char* p : kParts)
        for (const char* k : kKinds) {
            if (std::string(p) == part && std::string(k) == kind) return c;
            ++c;
        }
    return -1;
}

int World::定义(const std::string& name, Dict attrs, std::vector<std::string> words, Dict more) {
    int code = 1000 + static_cast<int>(物品.size());
    if (物品名.count(name)) code = 物品名[name];
    Array w;
    for (auto& s : words) w.push_back(s);
    Dict def{{"编号", code}, {"名称", name}, {"属性", attrs}, {"词条", w}, {"图片", code}};
    def.merge(more);
    物品.set(code, def);
    物品名[name] = code;
    return code;
}

std::shared_ptr<测试物品> World::造(int code, Dict saved) {
    auto it = std::make_shared<测试物品>();
    it->数据 = Dict{{"编号", code}, {"质量", 50}};
    it->数据.dict().merge(saved);
    return it;
}

World& Bind() {
    static std::unique_ptr<World> world;
    测试::开始游戏世界();
    连接::清除缓存();
    world = std::make_unique<World>();
    g_world = world.get();
    World& w = *world;
    eng::Random::game().seed_with(12345);

    int n = 0;
    for (const char* name : {"近战武器", "远程武器", "双手武器", "拳套", "匕首", "刀剑", "长枪", "盾牌", "棍棒",
                             "斧头", "锤子", "投掷物", "背包_袋子", "食物", "液体", "水果", "书籍杂志", "神器",
                             "无血无泪", "血腥的胜利", "深邃黑暗幻想", "山巍", "烈日灼魂", "战意", "泰坦"})
        w.词条[name] = ++n;
    n = 0;
    for (const char* name : {"荆棘", "反射", "结实", "抵抗", "光滑", "巧运", "肢体粉碎", "削肉剔骨", "形制特别", "时时翻阅"})
        w.能力[name] = ++n;
    for (const char* name : {"碎石", "浮游炮", "应急治疗针", "净水", "蛋", "小块生肉", "大块生肉", "葡萄酒液",
                             "朗姆酒液", "啤酒液", "神王_血之屠戮", "神王_血之屠戮_削弱"})
        w.定义(name, {});

    auto row = [](Dict d) { return Var(d); };
    w.状态.set(状态号::流血, row({{"名称", "流血"}, {"类型", 2}, {"可叠加上限", 5}, {"战斗转换", true}, {"战斗结束移除", true}}));
    w.状态.set(状态号::缴械, row({{"名称", "缴械"}, {"类型", 2}, {"战斗转换", true}, {"战斗结束移除", true}}));
    w.状态.set(状态号::举盾, row({{"名称", "举盾"}, {"类型", 0}, {"战斗转换", true}}));
    w.状态.set(状态号::架盾, row({{"名称", ""}, {"类型", 0}}));
    w.状态.set(破甲, row({{"名称", "破甲"}, {"类型", 2}, {"属性", Dict{{躯干全属性抗性, -10}}}}));
    w.状态.set(状态号::火力压制, row({{"名称", "火力压制"}, {"类型", 2}, {"可叠加上限", 100}, {"战斗结束移除", true}}));
    w.状态.set(状态号::醉拳, row({{"名称", "醉拳"}, {"类型", 0}}));
    w.状态.set(枪阵, row({{"名称", "枪阵"}, {"类型", 0}, {"可叠加上限", 8}}));
    w.状态.set(状态号::休息, row({{"名称", "休息"}, {"类型", 0}, {"可叠加时间", 3}, {"可叠加上限", 10}}));
    w.状态.set(状态号::饱餐, row({{"名称", "饱餐"}, {"类型", 0}, {"可叠加时间", 3}, {"可叠加上限", 10},
                                  {"属性叠加", true},
                                  {"属性", Dict{{力量, 1}, {"技能", Dict{{技能号::乐天派, 1}}}}}}));
    w.状态.set(状态号::束缚, row({{"名称", "束缚"}, {"类型", 2}, {"可叠加上限", 5}}));
    w.状态.set(状态号::雇佣_卡洛斯, row({{"名称", "雇佣_卡洛斯"}, {"类型", 1}}));
    w.状态.set(状态号::雇佣_布尔基奇, row({{"名称", "雇佣_布尔基奇"}, {"类型", 1}}));
    w.状态.set(状态号::雇佣_西奥多, row({{"名称", "雇佣_西奥多"}, {"类型", 1}}));

    w.主数据 = Dict{{"资金", 0}, {"难度", 1}};
    w.全局开关 = Dict{{"变异度", 0}, {"队友食物消耗", 0}, {"等级上限", 100}};

    HeroLinks& L = 英雄连接();
    L = HeroLinks{};
    L.取属性 = [](const eng::ObjPtr& o, const Dict& opts) {
        return make_view(std::static_pointer_cast<测试物品>(o), opts);
    };
    L.物品数据 = [](const eng::ObjPtr& o) { return std::static_pointer_cast<测试物品>(o)->数据; };
    L.置物品耐久度 = [](const eng::ObjPtr& o, double v, bool, bool) {
        auto it = std::static_pointer_cast<测试物品>(o);
        it->耐久变化 += v;
        if (it->数据.has("耐久度")) it->数据["耐久度"] = it->数据.get("耐久度", 0).f() + v;
    };
    // Save form and rebuilding, nested plug-ins included, as the item object does.
    static std::function<Var(const eng::ObjPtr&)> save_form = [](const eng::ObjPtr& o) -> Var {
        Var copy = std::static_pointer_cast<测试物品>(o)->数据.duplicate(true);
        for (Var& slot : copy.get("插件").arr())
            if (slot.is_obj()) slot = save_form(slot.obj());
        return copy;
    };
    static std::function<eng::ObjPtr(const Var&)> rebuild = [](const Var& rec) -> eng::ObjPtr {
        auto it = std::make_shared<测试物品>();
        it->数据 = rec.duplicate(true);
        for (Var& slot : it->数据.get("插件").arr())
            if (slot.is_dict()) slot = Var(rebuild(slot));
        return it;
    };
    L.数据化转写 = save_form;
    L.物品重塑 = rebuild;
    L.创建物品 = [](int code, double q, const Dict& extra) -> eng::ObjPtr {
        auto it = g_world->造(code, Dict{{"质量", q}});
        it->数据.dict().merge(extra);
        return it;
    };
    L.物品定义 = [](int code) { return g_world->物品.get(code, nullptr); };
    L.属性名称 = attr_name;
    L.属性代码 = [](const std::string& name) {
        for (int c = 0; c < 110; ++c)
            if (attr_name(c) == name) return c;
        return -1;
    };
    L.词条代码 = [](const std::string& s) { return g_world->词条.count(s) ? g_world->词条[s] : -1; };
    L.能力代码 = [](const std::string& s) { return g_world->能力.count(s) ? g_world->能力[s] : -1; };
    // Any item a template names exists in the fixture catalogue as a plain thing.
    L.物品代码 = [](const std::string& s) {
        if (!g_world->物品名.count(s)) g_world->定义(s, {});
        return g_world->物品名[s];
    };
    L.状态行 = [](int id) { return g_world->状态.get(id, nullptr); };
    L.技能数量 = [] { return 271; };
    L.技能等级数 = [](int id) {
        if (id == 技能号::抗性) return 10;
        if (id == 技能号::强化帽子 || id == 技能号::背包客) return 5;
        return 3;
    };
    // Skills the fixture table names beyond the fixed ids.
    L.技能代码 = [](const std::string& s) {
        static const std::map<std::string, int> extra = {{"射手的专注", 250}, {"酒后酣战", 251}, {"以逸待劳", 252},
                                                         {"精准攻击", 253}, {"撕裂伤口", 254}, {"攻击弱点", 255},
                                                         {"随机应变", 256}, {"疾驰狂奔", 257}, {"身形灵巧", 258},
                                                         {"尖牙利齿", 260}};
        auto it = extra.find(s);
        return it == extra.end() ? -1 : it->second;
    };
    L.主数据值 = [](const std::string& k) { return g_world->主数据.get(k, nullptr); };
    L.全局开关值 = [](const std::string& k) { return g_world->全局开关.get(k, nullptr); };
    L.英雄数量 = [] { return g_world->英雄数量; };
    L.背包 = [] { return g_world->背包; };
    L.新增提示 = [](const std::string& t) { g_world->提示.push_back(t); };
    L.新增英雄提示 = [](const std::string& t, const Dict& h) {
        g_world->英雄提示.emplace_back(t, h.get("名称", "").s());
    };
    连接::清除缓存();
    return w;
}

英雄指针 空英雄() {
    auto h = std::make_shared<英雄_数据基类>();
    h->数据["编号"] = 999;
    h->数据["名称"] = "测试";
    for (const char* k : {"生命", "生命上限", "体力", "体力上限"}) h->数据[k] = 100;
    h->数据["生命恢复"] = 10;
    return h;
}

void 学(英雄指针 h, int skill, int level) { h->数据["技能"][skill] = level; }

}  // namespace fx
