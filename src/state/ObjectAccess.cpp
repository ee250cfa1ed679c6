/*
 * Binds the state rules' object interface to the live item and hero classes, and reads durability,
 * ability levels and affixes out of item views. The constructor fills the function slots with
 * lambdas that either resolve a Var to its object or look a code up in Item or ClassHero; a Var
 * holding no such object yields null, 0 or no action. The free functions take a view the caller
 * already has, so one view can answer several questions.
 */
#include "state/ObjectAccess.h"

#include "heroes/Hero.h"
#include "heroes/HeroTables.h"
#include "items/ItemCatalogue.h"
#include "items/ItemObject.h"

using eng::Var;

对象接口::对象接口() {
    物品记录 = [](const Var& v) {
        auto it = 物品对象(v);
        return it ? it->数据 : Var();
    };
    物品视图 = [](const Var& v, bool 临时) {
        auto it = 物品对象(v);
        if (!it) return Var();
        return 临时 ? it->优先取临时属性() : it->取属性();
    };
    创建物品 = [](int 编号, double 质量, const Var& 附加数据, eng::RandomGen* 随机) {
        auto it = Item->创建物品(编号, 质量, 附加数据, 随机);
        return it ? Var(it) : Var();
    };
    物品定义 = [](int 编号) { return Item->定义(编号); };
    代码查询 = [](const std::string& 类别, const std::string& 名称) {
        if (类别 == "物品") return Item->物品编号(名称);
        if (类别 == "能力") return Item->能力编号(名称);
        if (类别 == "词条") return Item->词条编号(名称);
        return -1;
    };
    配方组 = [](int 组) { return Item->配方数据.get(组, {}); };

    英雄记录 = [](const Var& h) {
        auto p = h.as<英雄_数据基类>();
        return p ? p->数据 : Var();
    };
    英雄取数据 = [](const Var& h, const Var& 参数) {
        auto p = h.as<英雄_数据基类>();
        return p ? p->取数据(参数.dict()) : Var();
    };
    生理需求变化 = [](const Var& h, bool 队友) {
        if (auto p = h.as<英雄_数据基类>()) p->生理需求变化(队友);
    };
    获得经验 = [](const Var& h, int 经验) {
        auto p = h.as<英雄_数据基类>();
        return p ? p->获得经验(经验) : 0;
    };
    英雄模板 = [](int 编号) { return ClassHero->模板(编号); };
    单位组 = [](int 编号) { return ClassHero->单位组.get(编号, {}); };
}

std::string 对象接口::物品名称(const Var& 物品) const { return 视图(物品, true).get("名称", "").s(); }

std::string 对象接口::代码名称(int 编号) const { return 定义(编号).get("名称", "").s(); }

// The item's own record wins over the view, and a recorded 0 still counts as present. A record of
// 30 under a limit of 120 gives a ratio of 25; a zero on either side skips the division.
耐久信息 取物品耐久度(const Var& 物品, const Var& 视图) {
    耐久信息 r;
    const Var rec = Objects->记录(物品);
    r.耐久物品 = rec.has("耐久度");
    r.耐久度 = rec.has("耐久度") ? rec.get("耐久度").f() : 视图.get("耐久度", 0).f();
    r.耐久度上限 = 视图.get("耐久度上限", 0).f();
    if (r.耐久度 != 0 && r.耐久度上限 != 0) r.耐久度比例 = r.耐久度 / r.耐久度上限 * 100.0;
    return r;
}

int 取物品能力级别(const Var& 视图, int 能力) {
    // The first row with this 编号 decides, and 0 means the ability is absent.
    for (const Var& row : 视图.get("能力").arr())
        if (row.get("编号", -1).i() == 能力) return row.get("等级", 0).ii();
    return 0;
}

bool 取词条(const Var& 视图, int 词条) {
    for (const Var& c : 视图.get("词条").arr())
        if (c.is_number() && c.i() == 词条) return true;
    return false;
}
