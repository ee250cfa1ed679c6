// The attack: one blow of one unit on another, through the whole pipeline on
// a deep copy of the caller's record: strength bonus, modifiers, the weapon's
// own damage, the critical and bleed rolls, the hit draw, the deepening, and
// the hit or miss branch with the extra attacks that follow.
#include <algorithm>
#include <cmath>

#include "battle/AttackPipeline.h"
#include "battle/CardView.h"
#include "heroes/HeroIds.h"
#include "items/AttributeCodes.h"
#include "items/ItemCodes.h"
#include "items/ItemObject.h"
#include "state/Lord.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 战斗;

namespace {
// Attribute codes of the damage kinds and their deepenings, in the fixed order.
constexpr int 伤害属性[5] = {属性代码::钝击伤害, 属性代码::锋锐伤害, 属性代码::毒素伤害, 属性代码::温度伤害,
                             属性代码::真实伤害};
constexpr int 加深属性[4] = {属性代码::钝击伤害加深, 属性代码::锋锐伤害加深, 属性代码::毒素伤害加深,
                             属性代码::温度伤害加深};
}  // namespace

namespace 战斗 {

const char* 对应经验(int 词条) {
    switch (词条) {
        case 词条代码::匕首:
        case 词条代码::刀剑:
        case 词条代码::长枪:
        case 词条代码::斧头: return "利器";
        case 词条代码::盾牌:
        case 词条代码::棍棒:
        case 词条代码::锤子: return "钝器";
        case 词条代码::弓弩: return "弓弩";
        case 词条代码::手枪: return "手枪";
        case 词条代码::步枪: return "步枪";
        case 词条代码::机关枪: return "机关枪";
        case 词条代码::霰弹枪: return "霰弹枪";
        case 词条代码::投掷物: return "投掷物";
        default: return nullptr;
    }
}

int 武器知识(const Var& 武器视图, const Var& 来源视图) {
    int k = 0;
    for (const Var& w : 武器视图.get("词条").arr())
        if (const char* name = 对应经验(w.ii(-1))) k = std::max(k, 来源视图.get(name, 0).ii());
    return k;
}

Var 攻击过程::复制记录() const {
    Var src = 数据;
    Var keep = src.get("额外数据").get("来源数据");
    src["额外数据"].dict().erase("来源数据");
    Var copy = src.duplicate(true);
    if (!keep.is_null()) src["额外数据"]["来源数据"] = keep;
    return copy;
}

}  // namespace 战斗

double NNZD::武器伤害加成计算(double 力量) { return 1.25 * 力量 + 10 * std::sqrt(std::max(0.0, 力量)); }

eng::Task<Var> NNZD::攻击(NEWZDYX* 来源, NEWZDYX* 目标, Var 攻击数据, Var 动画, bool 自爆_) {
    // 1. A target that is gone, or an attacker that fell during its own card, strikes nothing.
    if (!目标 || !目标->能否释放 || !来源 || !来源->英雄 || (!来源->能否释放 && !自爆_)) {
        co_await 等待(0.01);
        co_return Var(Dict{});
    }
    攻击过程 a{*this};
    a.来源 = 来源;
    a.目标 = 目标;
    a.动画 = 动画.is_dict() ? 动画 : Var(Dict{});
    // 2. The copy.
    a.数据 = 攻击数据.duplicate(true);
    if (!a.数据.get("伤害").is_dict()) a.数据["伤害"] = Dict{};
    if (!a.数据.get("额外数据").is_dict()) a.数据["额外数据"] = Dict{};
    if (!a.数据.get("卡牌").is_dict()) a.数据["卡牌"] = Dict{};
    // 3. Both derived records.
    a.来源视图 = 来源->英雄->取数据(Dict{{"战斗", true}});
    a.目标视图 = 目标->英雄->取数据(Dict{{"战斗", true}});
    a.额外()["来源数据"] = a.来源视图;
    Var card = a.数据.get("卡牌");
    a.卡牌编号 = card.get("编号", -1).ii(-1);
    if (card.get("装备编号").is_number()) {
        a.装备编号 = card.get("装备编号", -1).ii(-1);
        a.武器 = 来源->英雄->装备列表().get(a.装备编号, {});
        a.武器攻击 = a.武器.is_obj();
    }
    // 4. Working values.
    Var& ex = a.额外();
    a.R = 取整(ex.get("暴击率修正", 0).f());
    a.B = 取整(ex.get("流血率修正", 0).f());
    a.X = 1.0 + ex.get("暴击伤害修正", 0).f() + a.来源视图.get("暴击伤害", 100).f() / 100;
    if (ex.get("附加状态").is_array()) a.S = ex.get("附加状态").arr();
    for (int k = 0; k < 5; ++k) {
        a.D[k] = ex.get(加深键[k], 0).f() + a.来源视图.get(加深键[k], 0).f();
        a.W[k] = ex.get(武器加深键[k], 0).f();
    }
    // The fist cards' and the ram's strength value raises the blunt damage of that attack.
    a.D[钝击] += ex.get("钝击伤害修正", 0).f();
    // 5. Strength.
    double m = ex.get("力量武器修正", 1.0).f(1.0);
    bool ranged = ex.get("远程攻击", false).truthy();
    bool applies = !ranged;
    if (ranged && a.L(技能号::枪斗术) > 0) {
        m *= 0.25 * a.L(技能号::枪斗术);
        applies = true;
    }
    if (applies) a.W[全] += 武器伤害加成计算(取整(a.来源视图.get("力量", 0).f())) * m;
    // 6. The attacker's general modifiers.
    通用修正(a);
    // 7. The weapon.
    if (a.武器攻击) {
        auto item = a.武器.as<背包_道具基类>();
        a.V = item->取属性(Dict{{"战斗", true}, {"全词条", a.来源视图.get("全词条")}});
        int K = 武器知识(a.V, a.来源视图);
        a.X += 属性值(a.V, 属性代码::暴击伤害) / 100;
        a.加暴击(K);
        a.X += 0.01 * K;
        a.加额外("命中率修正", 2 * K);
        if (有词条(a.V, 词条代码::赐福)) {
            item->数据["赐福"] = item->数据.get("赐福", 0).i() + 1;
            a.D[全] += item->数据.get("赐福", 0).f();
        }
        Var attrs = a.V.get("属性");
        a.有属性 = attrs.is_dict() && !attrs.dict().empty();
        if (a.有属性) {
            a.加暴击(属性值(a.V, 属性代码::暴击率));
            武器修正(a);
            double all = 属性值(a.V, 属性代码::全伤害加深);
            for (int k = 0; k < 4; ++k) a.W[k] += 属性值(a.V, 加深属性[k]) + all + a.W[全];
            // The weapon's roll replaces each kind it deals; a kind's own deepening waits for step 11.
            for (int k = 0; k < 5; ++k) {
                if (!attrs.has(伤害属性[k])) continue;
                Var v = attrs.get(伤害属性[k], 0);
                double base = v.is_array() ? 取整(随机(v.get(0, 0).f(), v.get(1, 0).f() + 0.99)) : 取整(v.f());
                double ratio = k == 真实 ? 1 : std::max(0.0, 1 + a.W[k] / 100);
                a.伤害()[伤害键[k]] = static_cast<int64_t>(取整(base * ratio));
            }
        }
    }
    // 8. The critical roll.
    if (!ex.get("无法暴击", false).truthy()) {
        double P = 取整(a.来源视图.get("暴击率", 0).f() + a.R);
        if (随机(0, 100) <= P) {
            a.暴击 = true;
            if (a.数据.get("当头一棒", false).truthy()) a.加状态(状态号::晕眩, 2, 100);
            if (a.有词条(词条代码::匕首) && a.L(技能号::撕裂伤口) > 0) {
                a.加状态(状态号::流血, 2, 100);
                if (a.L(技能号::撕裂伤口) > 1) a.加状态(状态号::流血, 2, 50);
                技能提示(来源, 技能号::撕裂伤口);
            }
            if (a.有词条(词条代码::刀剑) && a.L(技能号::无坚不摧) > 0) {
                for (const char* k : 穿透键)
                    if (a.伤害().has(k)) a.伤害()[k] = a.伤害().get(k, 0).f() * 2;
                技能提示(来源, 技能号::无坚不摧);
            }
            if (a.有词条(词条代码::长枪)) {
                int l = a.L(技能号::快准狠);
                Array rows{Dict{{"点数", 1}, {"概率", 3}}, Dict{{"点数", 2}, {"概率", 1 + 3 * (l - 1)}}};
                Var pick = Lord->权重随机(rows);
                Var& b = 来源->英雄->战斗数据;
                b["行动力"] = b.get("行动力", 0).i() + pick.get("点数", 1).i();
                刷新英雄参数();
            }
            if (a.有词条(词条代码::锤子) && a.L(技能号::粉碎者) > 0 && 随机(0, 99.9) < P) {
                a.X += 0.666;
                技能提示(来源, 技能号::粉碎者);
            }
            if (a.有词条(词条代码::棍棒)) {
                Var& b = 来源->英雄->战斗数据;
                if (a.L(技能号::穷追猛打) > 3) {
                    b["穷追猛打"] = static_cast<int64_t>(取整(0.8 * b.get("穷追猛打", 0).f()));
                    技能提示(来源, 技能号::穷追猛打);
                } else if (b.has("穷追猛打")) {
                    b["穷追猛打"] = 0;
                }
            }
            if (a.L(技能号::坚固) > 0) a.X *= (4 - a.L(技能号::坚固)) * 0.25;
            a.结果.set("暴击", true);
        }
    }
    // 9. The bleed roll.
    if (!ex.get("无法流血", false).truthy()) {
        double Q = a.B;
        if (a.武器攻击) {
            double b = 能力级(a.V, 能力代码::流血);
            if (a.有词条(词条代码::长枪) && a.L(技能号::全凭枪法) > 0) b = std::max(b, 2.0 * a.L(技能号::全凭枪法));
            if (a.L(技能号::刀刀见血) > 0 && b > 0) b += a.L(技能号::刀刀见血);
            Q += 3 * b;
            if (a.L(技能号::穿刺) > 0) Q += a.V.get("质量", 0).f() / 10 * (0.5 + a.L(技能号::穿刺));
        }
        Q = 取整(Q);
        if (随机(0, 100) <= Q) a.加状态(状态号::流血, 2, 100);
    }
    // 10. The hit draw, and the rescue of a miss.
    Var hit = 计算命中率(来源, a.来源视图, a.目标视图, a.数据);
    a.命中 = hit.get("结果", false).truthy();
    int rescue = a.L(技能号::反手奇招);
    if (!a.命中 && rescue > 0 && 随机(0, 100) < 15 * rescue + 10) {
        a.命中 = true;
        a.D[全] -= rescue >= 2 ? 40 : 70;
        a.加状态(状态号::压制, 1, rescue >= 2 ? 100 : 20);
    }
    // 11. Deepening; a critical attack multiplies the typed damage by X as well, cut once.
    for (int k = 0; k < 4; ++k) {
        if (!a.伤害().has(伤害键[k])) continue;
        double v = a.伤害().get(伤害键[k], 0).f() * (1 + (a.D[k] + a.D[全]) / 100);
        if (a.暴击) v *= a.X;
        a.伤害()[伤害键[k]] = static_cast<int64_t>(取整(v));
    }
    if (记录显示 && 记录明细) {
        Array d, w;
        for (int k = 0; k < 5; ++k) {
            d.push_back(a.D[k]);
            w.push_back(a.W[k]);
        }
        记录("攻击明细", 来源,
             Dict{{"目标", 目标->名称()}, {"R", a.R}, {"X", a.X}, {"B", a.B}, {"D", d}, {"W", w},
                  {"伤害", a.伤害().duplicate(true)}, {"暴击", a.暴击}, {"命中", a.命中},
                  {"命中率修正", a.额外().get("命中率修正", 0)}, {"状态", a.S.duplicate(true)},
                  {"全伤害加深", a.额外().get("全伤害加深", 0)}, {"额外攻击", a.标记("额外攻击")},
                  {"命中部位", a.额外().get("命中部位", "")}});
    }
    // 12. The turning aside, then the outcome.
    co_await 反击之舞判定(a);
    if (a.数据.get("额外数据").get("必定命中", false).truthy()) a.命中 = true;
    // 13. Hit or miss.
    if (a.命中) co_await 命中分支(a);
    else co_await 未命中分支(a);
    // 14. The extra attacks a weapon starts.
    if (a.武器攻击 && !a.标记("额外攻击")) co_await 武器额外攻击(a);
    co_await 等待(0.01);
    co_return Var(a.结果);
}
