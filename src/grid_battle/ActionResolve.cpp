// One act of a unit: the checks of target and reach with their toasts, the effect
// of the action's id through the effect table, and the closing steps (finishing
// blow, announcement, movement event, cooldown, cost, refreshed panels, end test).
// The player's drops pass a gate first, so a stale bar cannot overspend.
#include "grid_battle/ActionResolve.h"

#include <spdlog/spdlog.h>

#include "grid_battle/UnitToken.h"
#include "items/ItemCodes.h"
#include "state/Lord.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 网格;

namespace 网格 {

效果 取效果(int 编号) {
    static const 效果表 table = [] {
        效果表 t;
        登记基础效果(t);
        登记武器效果(t);
        登记范围效果(t);
        登记远程效果(t);
        return t;
    }();
    auto it = table.find(编号);
    return it == table.end() ? nullptr : it->second;
}

int 行动过程::装备编号() const { return 卡牌.has("装备编号") ? 卡牌.get("装备编号", -1).ii(-1) : -1; }

物品指针 行动过程::武器() const {
    const int slot = 装备编号();
    if (slot < 0 || !英雄) return nullptr;
    return 物品对象(英雄->数据.get("装备", Array{}).get(slot, {}));
}

Var 行动过程::武器视图() const {
    auto w = 武器();
    return w ? w->取属性(Dict{{"战斗", true}}) : Var(Dict{});
}

void 行动过程::武器伤害(const Dict& 比例) {
    auto w = 武器();
    if (!w) return;
    Var rolled = w->取伤害(比例);
    for (const auto& [k, v] : rolled.dict()) 伤害()[k] = v;
}

void 行动过程::设动画(const char* 动画, std::vector<const char*> 音效) {
    攻击数据["动画"] = 动画;
    Array sounds;
    for (const char* s : 音效) sounds.push_back(s);
    攻击数据["音效"] = sounds;
}

void 行动过程::加状态(int 状态, int 时间, double 概率) {
    攻击数据["附加状态"].arr().push_back(Dict{{"状态", Dict{{"编号", 状态}, {"时间", 时间}}}, {"概率", 概率}});
}

void 行动过程::加命中(double n) { 额外()["命中率修正"] = 额外().get("命中率修正", 0).f() + n; }

void 行动过程::打() { 窗口.另起([](NewZDJD* w, Var d, ZD_YX* s, std::vector<ZD_YX*> t) -> eng::Task<> {
    co_await w->攻击(std::move(d), s, std::move(t));
}(&窗口, 攻击数据, 来源(), 目标列表)); }

eng::Task<Var> 行动过程::打完() {
    Var r = co_await 窗口.攻击(攻击数据, 来源(), 目标列表);
    co_return r;
}

void 行动过程::磨损() {
    if (装备编号() >= 0) 窗口.装备处理(来源(), 装备编号());
}

}  // namespace 网格

namespace {

bool 允许(const Var& 卡牌, const char* 键) { return 卡牌.get("使用范围", Dict{}).get(键, false).truthy(); }

// The target and reach tests; each refusal shows its toast.
bool 检查(NewZDJD& w, const 行动请求& q) {
    switch (q.类型) {
        case 目标类型::目标:
            return true;
        case 目标类型::地面:
            if (!q.无视范围 && !w.取是否点亮(q.位置)) {
                w.提示("超出适用范围。");
                return false;
            }
            if (!允许(q.卡牌, "地面")) {
                w.提示("无法如此使用。");
                return false;
            }
            return true;
        case 目标类型::单位: {
            bool ok = true;
            if (!q.无视范围 && !(q.单位 && w.取是否点亮(q.单位->位置))) {
                w.提示("超出适用范围。");
                ok = false;
            }
            if (!q.单位) return false;
            if (允许(q.卡牌, "自身")) {
                if (q.单位 != q.来源) {
                    w.提示("无法对自身之外的单位使用。");
                    return false;
                }
            } else if (允许(q.卡牌, "友方")) {
                if (q.单位->敌我 != q.来源->敌我) {
                    w.提示("无法对敌方单位使用。");
                    return false;
                }
            } else if (允许(q.卡牌, "敌方")) {
                if (q.单位->敌我 == q.来源->敌我) {
                    w.提示("无法对友方单位使用。");
                    return false;
                }
            } else {
                w.提示("无法如此使用。");
                return false;
            }
            return ok;
        }
    }
    return false;
}

std::string 名(const ZD_YX* t) {
    if (!t) return "-";
    return std::string(t->是敌方() ? "敌" : t->是我方() ? "我" : "中") + std::to_string(t->编号);
}

}  // namespace

bool NewZDJD::玩家放下(const Var& 卡牌, 目标类型 类型, 格 位置, ZD_YX* 单位) {
    const int user = 卡牌.get("使用者编号", -1).ii(-1);
    ZD_YX* src = user >= 0 && static_cast<size_t>(user) < 我方.size() ? 我方[static_cast<size_t>(user)] : nullptr;
    if (!可操作() || 请求待花费_ > 0 || !src || !src->能否释放) {
        spdlog::info("grid battle: drop refused (the battle is not waiting for one)");
        结束瞄准();
        return false;
    }
    // The bar may be older than the points: what counts is what the unit has now.
    const int id = 卡牌.get("编号", 0).ii();
    if (src->单位->战斗数据.get("行动力", 0).f() < 卡牌.get("行动力消耗", 0).f() || src->技能冷却.has(id)) {
        spdlog::info("grid battle: drop refused (points or cooldown changed)");
        结束瞄准();
        return false;
    }
    行动请求 q;
    q.卡牌 = 卡牌;
    q.来源 = src;
    q.类型 = 类型;
    q.位置 = 单位 ? 单位->位置 : 位置;
    q.单位 = 单位;
    q.玩家 = true;
    ++请求待花费_;
    // The checks read the lit cells before the drop puts them out.
    另起(新处理行动(std::move(q)));
    结束瞄准();
    return true;
}

eng::Task<> NewZDJD::新处理行动(行动请求 请求) {
    ZD_YX* src = 请求.来源;
    if (!src || !src->单位) {
        if (请求.玩家) --请求待花费_;
        co_return;
    }
    ++进行中行动_;
    行动过程 p{*this, 请求};
    p.卡牌 = 请求.卡牌;
    p.编号 = p.卡牌.get("编号", 0).ii();
    p.英雄 = src->单位;
    p.视图 = p.英雄->取数据(Dict{{"战斗", true}});
    p.花费 = 请求.消耗行动力;
    p.攻击数据 = Dict{{"伤害", p.卡牌.get("伤害", Dict{}).duplicate(true)},
                      {"额外数据", Dict{}},
                      {"卡牌", p.卡牌},
                      {"动画", "0"},
                      {"音效", Array{}},
                      {"附加状态", Array{}}};
    if (auto weapon = p.武器()) p.额外()["装备"] = Var(weapon);
    bool 玩家待花费 = 请求.玩家;
    auto 放开 = [&] {
        if (玩家待花费) --请求待花费_;
        玩家待花费 = false;
    };
    if (!检查(*this, 请求)) {
        放开();
        co_await 等待(0.05);
        --进行中行动_;
        co_return;
    }
    if (效果 e = 取效果(p.编号)) co_await e(p);
    if (!p.可用) {
        放开();
        co_await 等待(0.05);
        --进行中行动_;
        co_return;
    }
    记录("行动 " + 名(src) + " " + std::to_string(p.编号) + " " + 名(请求.单位) + " " + std::to_string(请求.位置.x) + "," +
         std::to_string(请求.位置.y));

    // 1. A dagger or sword of one who finishes off strikes once more.
    if (p.L(技能号::补刀) > 0) {
        auto w = p.武器();
        if (w && (w->取词条(词条代码::匕首) || w->取词条(词条代码::刀剑)) &&
            掷中(std::min(p.属性("副手效率"), 100.0) / 5)) {
            p.伤害() = w->取伤害(Dict{});
            co_await 等待(0.1);
            p.打();
        }
    }
    // 2. The action's name over the unit.
    src->使用技能动画(p.卡牌);
    // 3. The movement event of a move.
    if (p.移动事件) co_await 移动事件(src);
    // 4. Cooldown.
    if (p.冷却 > 0) src->技能冷却.set(p.编号, p.冷却);
    // 5. Cost; the gate of the player's next drop opens.
    if (p.花费) {
        const double cost = std::max(p.卡牌.get("行动力消耗", 0).f() + p.调整, 0.0);
        p.英雄->战斗数据["行动力"] = p.英雄->战斗数据.get("行动力", 0).f() - cost;
    }
    放开();
    // 6. The own side's panel and bar.
    if (src->是我方()) {
        刷新体力界面();
        const int user = p.卡牌.get("使用者编号", -1).ii(-1);
        const auto selected = 取当前选中英雄();
        if (user >= 0 && static_cast<size_t>(user) < 我方.size() && 我方[static_cast<size_t>(user)] &&
            (!selected || *selected == user)) {
            ZD_YX* t = 我方[static_cast<size_t>(user)];
            const Var v = t->单位->取数据(Dict{{"战斗", true}, {"资源", Lord->背包}});
            载入技能(行动列表(t->单位, v), user, t->技能冷却);
        }
    }
    // 7. Every token redraws.
    for (const auto* side : {&敌方, &我方, &中立})
        for (ZD_YX* t : *side)
            if (t) t->刷新();
    // 8. The end test.
    战斗检测类();
    // 9.
    co_await 等待(0.5);
    --进行中行动_;
}
