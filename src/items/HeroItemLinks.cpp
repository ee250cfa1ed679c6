/*
 * Fills the hooks of the HeroLinks object with lambdas, so hero code can work with items through
 * plain object pointers and codes. One group casts the pointer to the bag item class and forwards
 * the call; the other forwards creation, definitions and name lookups.
 */
#include "items/HeroItemLinks.h"

#include "heroes/HeroLinks.h"
#include "items/ItemCatalogue.h"

void 绑定英雄物品连接() {
    HeroLinks& h = 英雄连接();
    // The cast gives null for an empty pointer or an object of another class. Each hook tests for
    // that and answers with an empty value, false or 0, or does nothing.
    auto obj = [](const eng::ObjPtr& p) { return std::dynamic_pointer_cast<背包_道具基类>(p); };
    h.取属性 = [obj](const eng::ObjPtr& p, const eng::Dict& opts) {
        auto it = obj(p);
        return it ? it->取属性(eng::Var(opts)) : eng::Var();
    };
    h.物品数据 = [obj](const eng::ObjPtr& p) {
        auto it = obj(p);
        return it ? it->数据 : eng::Var();
    };
    h.取词条 = [obj](const eng::ObjPtr& p, int c) {
        auto it = obj(p);
        return it && it->取词条(c);
    };
    h.取物品能力级别 = [obj](const eng::ObjPtr& p, int c) {
        auto it = obj(p);
        return it ? static_cast<int>(it->取物品能力级别(c)) : 0;
    };
    h.置物品耐久度 = [obj](const eng::ObjPtr& p, double v, bool pct, bool assign) {
        if (auto it = obj(p)) it->置物品耐久度(v, pct, assign);
    };
    h.数据化转写 = [obj](const eng::ObjPtr& p) {
        auto it = obj(p);
        return it ? it->数据化转写() : eng::Var();
    };
    h.物品重塑 = [](const eng::Var& rec) -> eng::ObjPtr { return 读档物品(rec); };
    h.创建物品 = [](int c, double q, const eng::Dict& extra) -> eng::ObjPtr {
        return Item->创建物品(c, q, eng::Var(extra));
    };
    h.物品定义 = [](int c) { return Item->定义(c); };
    h.属性名称 = [](int c) { return std::string(属性名称(c)); };
    h.属性代码 = [](const std::string& n) { return 属性编号(n); };
    h.词条代码 = [](const std::string& n) { return Item->词条编号(n); };
    h.能力代码 = [](const std::string& n) { return Item->能力编号(n); };
    h.物品代码 = [](const std::string& n) { return Item->物品编号(n); };
    // Runs last, when all the hooks above are already assigned.
    连接::清除缓存();
}
