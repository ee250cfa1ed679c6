/*
 * Fills the empty hooks of two tables, the hero links and Objects, with small functions that
 * forward to items, skills, global state and the main screen. All of them go through one helper
 * that tests the hook first, so the first binding wins and a second call replaces none of them.
 * The functions capture nothing and reach each service when they run, so they follow its current
 * state rather than a copy from binding time.
 */
#include "main/HubLinks.h"

#include "heroes/Hero.h"
#include "heroes/HeroLinks.h"
#include "heroes/HeroTables.h"
#include "items/ItemCatalogue.h"
#include "items/ItemObject.h"
#include "main/Main.h"
#include "skills/BattleSkillTables.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "state/ObjectAccess.h"
#include "state/WeightedPick.h"

using eng::Dict;
using eng::Var;

namespace {
// A hook counts as empty when it tests false; only then is fn moved into it.
template <class F, class G>
void 若空(F& hook, G&& fn) {
    if (!hook) hook = std::forward<G>(fn);
}
// Gives null for a null pointer and for an object that is not an item, so one test in the hooks
// below covers both.
std::shared_ptr<背包_道具基类> 物品(const eng::ObjPtr& p) { return std::dynamic_pointer_cast<背包_道具基类>(p); }
}  // namespace

void 绑定游戏连接() {
    HeroLinks& h = 英雄连接();
    若空(h.取属性, [](const eng::ObjPtr& p, const Dict& o) {
        auto it = 物品(p);
        return it ? it->取属性(o) : Var();
    });
    若空(h.物品数据, [](const eng::ObjPtr& p) {
        auto it = 物品(p);
        return it ? it->数据 : Var();
    });
    若空(h.置物品耐久度, [](const eng::ObjPtr& p, double v, bool pct, bool set) {
        if (auto it = 物品(p)) it->置物品耐久度(v, pct, set);
    });
    若空(h.数据化转写, [](const eng::ObjPtr& p) {
        auto it = 物品(p);
        return it ? it->数据化转写() : Var();
    });
    若空(h.物品重塑, [](const Var& rec) -> eng::ObjPtr { return 读档物品(rec); });
    若空(h.创建物品, [](int code, double q, const Dict& extra) -> eng::ObjPtr { return Item->创建物品(code, q, extra); });
    若空(h.物品定义, [](int code) { return Item->定义(code); });
    若空(h.属性名称, [](int code) { return Item->属性.get(code, {}).get("名称", "").s(); });
    若空(h.属性代码, [](const std::string& n) { return Item->属性代码.get(n, -1).ii(-1); });
    若空(h.词条代码, [](const std::string& n) { return Item->词条编号(n); });
    若空(h.能力代码, [](const std::string& n) { return Item->能力编号(n); });
    若空(h.物品代码, [](const std::string& n) { return Item->物品编号(n); });
    若空(h.状态行, [](int id) -> Var {
        const 状态行* row = Lord->取状态(id);
        if (!row) return Var();
        Dict d{{"编号", row->编号}, {"名称", row->名称}, {"介绍", row->介绍}, {"图像", row->图像},
               {"类型", row->类型}, {"时间", row->时间}, {"属性叠加", row->属性叠加},
               {"战斗转换", row->战斗转换}, {"战斗结束移除", row->战斗结束移除}, {"战斗中隐藏", row->战斗中隐藏}};
        // The two stacking limits are optional in the row. An unset one leaves its key out, so a
        // reader must test for the key before taking 0 as a limit.
        if (row->可叠加上限) d["可叠加上限"] = *row->可叠加上限;
        if (row->可叠加时间) d["可叠加时间"] = *row->可叠加时间;
        d["属性"] = row->属性记录(false);
        d["战斗属性"] = row->属性记录(true);
        return Var(d);
    });
    若空(h.技能数量, [] { return static_cast<int>(ClassBattleSkill->技能列表().size()); });
    若空(h.技能等级数, [](int id) { return ClassBattleSkill->最大等级(id); });
    若空(h.技能代码, [](const std::string& n) {
        // Matches the row's key or its shown name; the first row in list order wins when two share
        // a name.
        for (const auto& row : ClassBattleSkill->技能列表())
            if (row.键 == n || ClassBattleSkill->名称(row.编号) == n) return row.编号;
        return -1;
    });
    若空(h.主数据值, [](const std::string& k) { return Global->主数据.get(k); });
    若空(h.全局开关值, [](const std::string& k) { return Lord->全局开关.get(k, {}); });
    若空(h.英雄数量, [] { return static_cast<int>(Global->英雄数组.size()); });
    若空(h.背包, [] { return Lord->背包; });
    若空(h.经验要求, [] { return Lord->英雄_经验要求; });
    若空(h.新增提示, [](const std::string& t) {
        // Without a main screen the message is dropped.
        if (Main) Main->新增提示(t);
    });
    若空(h.新增英雄提示, [](const std::string& t, const Dict& who) {
        if (Main) Main->新增英雄提示(t, {}, who);
    });
    若空(h.权重随机, [](eng::Array& rows) { return 权重随机(rows); });
    连接::清除缓存();

    对象接口& o = *Objects;
    若空(o.英雄模板, [](int id) { return ClassHero->模板(id); });
    若空(o.单位组, [](int id) { return ClassHero->单位组.get(id, {}); });
    若空(o.英雄记录, [](const Var& v) {
        auto p = v.as<英雄_数据基类>();
        return p ? p->数据 : Var();
    });
    若空(o.英雄取数据, [](const Var& v, const Var& opts) {
        auto p = v.as<英雄_数据基类>();
        return p ? p->取数据(opts.dict()) : Var();
    });
    若空(o.生理需求变化, [](const Var& v, bool mate) {
        if (auto p = v.as<英雄_数据基类>()) p->生理需求变化(mate);
    });
    若空(o.获得经验, [](const Var& v, int n) {
        auto p = v.as<英雄_数据基类>();
        // A value that is not a hero gains nothing and reports 0.
        return p ? p->获得经验(n) : 0;
    });
}
