// The attack's modifiers in the order the pipeline applies them: the
// attacker's skills and an ally's guardian on every attack; for weapon attacks
// the weapon's state, then a block per weapon tag, then its item abilities.
#include <algorithm>
#include <cmath>

#include "battle/AttackPipeline.h"
#include "heroes/HeroIds.h"
#include "heroes/HeroTables.h"
#include "items/AttributeCodes.h"
#include "items/ItemCodes.h"
#include "items/ItemObject.h"
#include "state/Global.h"
#include "state/Statuses.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 战斗;

namespace {

bool 生物有(const Var& 视图, int 词条) {
    for (const Var& w : 视图.get("词条").arr())
        if (w.is_number() && w.i() == 词条) return true;
    return false;
}

// Negative attributes count as 0 before they enter the curve.
double 曲线(double x, double 基础, double 最小) { return GlobalData::曲线计算(std::max(0.0, x), 基础, 最小, 0); }

void 矛(攻击过程& a) {
    int spear_art = a.L(技能号::全凭枪法);
    // Sets a floor rather than adding: level 2 raises 4 to 6 but leaves 10 as it is.
    a.伤害()["锋锐穿透"] = std::max(a.伤害().get("锋锐穿透", 0).f(), 3.0 * spear_art);
    int lance = a.L(技能号::骑枪冲刺);
    Var& b = a.来源->英雄->战斗数据;
    // The key has three states: absent or not a bool means no bonus, false means ready, true means
    // spent. The bonus is taken only from false and the key is then set to true, so it applies
    // once until something sets it back. 残忍无情 and 见面礼 below work the same way.
    if (lance > 0 && b.has("骑枪冲刺") && b.get("骑枪冲刺", true).is_bool() && !b.get("骑枪冲刺", true).truthy()) {
        b["骑枪冲刺"] = true;
        a.伤害()["锋锐穿透"] = 1 + a.伤害().get("锋锐穿透", 0).f() + 2 * lance;
        a.加暴击(3 + 2 * lance);
        a.X += 0.05 + 0.02 * lance;
        a.W[全] += 7 + 2 * lance;
        a.窗口.技能提示(a.来源, 技能号::骑枪冲刺);
    }
    if (a.L(技能号::长枪的精髓) > 0) {
        a.加暴击(5);
        a.D[锋锐] += 10 * a.L(技能号::长枪的精髓);
        a.加伤害("锋锐穿透", 10);
    }
    int hunt = a.L(技能号::狩猎落单者);
    if (hunt > 0) {
        // Only the four direct neighbours are looked at; a unit on a diagonal does not spoil the
        // bonus.
        bool alone = !a.窗口.相对单位(a.目标, -1, 0) && !a.窗口.相对单位(a.目标, 1, 0) &&
                     !a.窗口.相对单位(a.目标, 0, -1) && !a.窗口.相对单位(a.目标, 0, 1);
        if (alone) {
            a.D[锋锐] += 8 * hunt;
            a.窗口.技能提示(a.来源, 技能号::狩猎落单者);
        }
    }
}

void 匕首(攻击过程& a) {
    int poison = a.L(技能号::淬毒);
    if (poison > 0 && 低于(75)) {
        a.加伤害("毒素伤害", poison);
        if (poison > 3) a.加状态(状态号::中毒, 1, 50);
    }
    int weak = a.L(技能号::攻击弱点);
    if (weak > 0 && 低于(7.0 * weak)) {
        // Moves the typed damage present at this point into 真实伤害: 6 blunt and 4 sharp become 10.
        // The poison from 淬毒 is added above, so it moves too. Step 11 of 攻击 deepens only the first
        // four kinds, so the moved part gets neither deepening nor the critical factor.
        double moved = 0;
        for (int k = 0; k < 4; ++k) {
            if (!a.伤害().has(伤害键[k])) continue;
            moved += a.伤害().get(伤害键[k], 0).f();
            a.伤害()[伤害键[k]] = 0;
        }
        a.加伤害("真实伤害", moved);
        a.窗口.技能提示(a.来源, 技能号::攻击弱点);
    }
    if (a.L(技能号::匕首的精髓) > 0) {
        a.B += 5;
        a.加暴击(5);
        a.加伤害("锋锐穿透", 10);
    }
}

void 刀剑(攻击过程& a) {
    int crush = a.L(技能号::摧枯拉朽);
    double agi = a.来源视图.get("敏捷", 0).f();
    // Above level 2 the gain follows a curve and also raises the critical factor. Levels 1 and 2
    // are linear: level 2 with 30 敏捷 gives 0.2 * 2 * 30 = 12.
    if (crush > 2) {
        a.加暴击(曲线(agi, 1, 0.1));
        a.X += 曲线(agi, 0.1, 0.01);
        a.窗口.技能提示(a.来源, 技能号::摧枯拉朽);
    } else if (crush > 0) {
        a.加暴击(0.2 * crush * agi);
        a.窗口.技能提示(a.来源, 技能号::摧枯拉朽);
    }
    if (a.有词条(词条代码::双手武器)) {
        int big = a.L(技能号::巨剑战士);
        a.加暴击(3 * big);
        a.加伤害("锋锐伤害", big);
    }
    if (a.L(技能号::刀剑的精髓) > 0) {
        a.加暴击(5);
        a.D[锋锐] += 5;
        a.加伤害("锋锐穿透", 10);
    }
}

void 棍棒(攻击过程& a) {
    int homer = a.L(技能号::全垒打);
    a.加额外("命中率修正", 10 * homer);
    // The + 1 applies even without the skill, so any club attack that gets here gains 1.
    a.加暴击(homer + 1);
    int chase = a.L(技能号::穷追猛打);
    if (chase > 0) {
        Var& b = a.来源->英雄->战斗数据;
        // The count rises on each club attack, hit or miss, because this runs before the hit draw.
        // A critical blow in 攻击 later sets it to 0, or to 0.8 of its value above level 3. At level
        // 2 a count of 3 gives 3 + 2 = 5 critical chance.
        b["穷追猛打"] = b.get("穷追猛打", 0).i() + 1;
        double n = b.get("穷追猛打", 0).f();
        a.加暴击(n + chase);
        a.X += 0.01 * n + 0.01 * chase;
    }
    if (a.L(技能号::疾风骤雨) > 0) {
        a.加状态(状态号::压制, 2, 30 + a.来源视图.get("敏捷", 0).f());
        // Uses the 压制 layers the target holds right now: 3 layers give 15.
        double p = 5.0 * a.目标->英雄->取状态层数_直接(状态号::压制);
        if (随机(0, 99.9) < p) a.加状态(状态号::缴械, 2, p);
    }
    if (a.L(技能号::棍棒的精髓) > 0) {
        a.加暴击(5);
        a.W[钝击] += 15;
    }
}

void 斧头(攻击过程& a) {
    // The mark has no effect in this function; it travels in 额外(), which 命中分支 hands to the damage
    // intake.
    if (a.L(技能号::打蛇打七寸) > 0) a.额外()["打蛇打七寸"] = true;
    int cruel = a.L(技能号::残忍无情);
    Var& b = a.来源->英雄->战斗数据;
    if (cruel > 0 && b.has("残忍无情") && b.get("残忍无情", true).is_bool() && !b.get("残忍无情", true).truthy()) {
        b["残忍无情"] = true;
        a.B += 5 + 5 * cruel;
        a.W[全] += 10 * cruel;
    }
    int chop = a.L(技能号::砍开斩断切碎);
    if (chop > 0) {
        a.加暴击(10);
        a.X += 0.025 * chop * 能力级(a.V, 能力代码::锋利);
        a.窗口.技能提示(a.来源, 技能号::砍开斩断切碎);
    }
    if (a.L(技能号::无穷蛮力) > 0) {
        // The bonus stops at 30, which is reached at 37.5 力量.
        a.D[全] += std::min(取整(0.8 * a.来源视图.get("力量", 0).f()), 30.0);
        a.窗口.技能提示(a.来源, 技能号::无穷蛮力);
    }
    if (a.L(技能号::战斧的精髓) > 0) {
        a.加暴击(5);
        a.D[锋锐] += 5;
        a.D[钝击] += 5;
    }
}

void 锤子(攻击过程& a) {
    int brittle = a.L(技能号::脆性瓦解);
    if (brittle > 0)
        a.额外()["脆性瓦解"] =
            static_cast<int64_t>(取整(0.5 * 曲线(a.来源视图.get("幸运", 0).f(), 1, 0.1) + 0.5 * brittle));
    int bully = a.L(技能号::以大欺小);
    if (bully > 0) {
        double diff = std::max(0.0, a.来源视图.get("生命上限", 0).f() - a.目标视图.get("生命上限", 0).f());
        // The divisor shrinks with the level, so the level must stay below 4. A lead of 90 in 生命上限
        // gives 30 at level 1, 45 at level 2 and 90 at level 3, with 100 as the ceiling. A smaller
        // attacker gets 0.
        a.D[全] += std::min(取整(diff / (4 - bully)), 100.0);
    }
    if (a.L(技能号::战锤的精髓) > 0) {
        a.D[钝击] += 10;
        a.加状态(状态号::晕眩, 1, 10);
    }
    if (a.来源->英雄->战斗数据.has("蓄力一击")) {
        int n = a.来源->英雄->取状态层数_直接(状态号::蓄力一击);
        a.W[全] += 25.0 * n;
        a.加暴击(5.0 * n);
    }
}

void 盾牌(攻击过程& a) {
    int l = a.L(技能号::攻守一体);
    if (l <= 0) return;
    // Adds up the sharp resistance of all four body parts. At level 2 a total of 20 becomes 0.15 *
    // 2 * 20 = 6 extra sharp damage; blunt works likewise.
    double sharp = 属性值(a.V, 属性代码::头部锋锐抗性) + 属性值(a.V, 属性代码::躯干锋锐抗性) +
                   属性值(a.V, 属性代码::腿脚锋锐抗性) + 属性值(a.V, 属性代码::手臂锋锐抗性);
    double blunt = 属性值(a.V, 属性代码::头部钝击抗性) + 属性值(a.V, 属性代码::躯干钝击抗性) +
                   属性值(a.V, 属性代码::腿脚钝击抗性) + 属性值(a.V, 属性代码::手臂钝击抗性);
    a.加伤害("锋锐伤害", 取整(0.15 * l * sharp));
    a.加伤害("钝击伤害", 取整(0.15 * l * blunt));
    a.窗口.技能提示(a.来源, 技能号::攻守一体);
}

void 弓枪(攻击过程& a, bool gun, bool bow) {
    a.加额外("命中率修正", 5 * a.L(技能号::鹰眼));
    if (a.L(技能号::爆头) > 0) {
        a.额外()["爆头"] = 1 + a.L(技能号::爆头);
        a.窗口.技能提示(a.来源, 技能号::爆头);
    }
    if (gun) {
        int powder = a.L(技能号::烈性火药);
        if (powder > 0) {
            a.窗口.技能提示(a.来源, 技能号::烈性火药);
            a.加伤害("温度伤害", powder);
        }
        Var& b = a.来源->英雄->战斗数据;
        if (b.has("见面礼") && b.get("见面礼", true).is_bool() && !b.get("见面礼", true).truthy()) {
            b["见面礼"] = true;
            a.窗口.技能提示(a.来源, 技能号::见面礼);
            a.W[全] += 10 + 10 * a.L(技能号::见面礼);
            a.加暴击(5 * a.L(技能号::见面礼));
        }
        a.X += 0.1 * a.L(技能号::空腔效应);
        int close = a.L(技能号::抵近射击);
        int d = a.窗口.距离();
        // Integer division: level 2 at distance 4 gives 30 / 4 = 7. The d > 0 test also keeps the
        // division from failing at distance 0.
        if (close > 0 && d <= 5 && d > 0) a.D[全] += (15 * close) / d;
        if (a.L(技能号::枪械的精髓) > 0) {
            a.加暴击(10);
            a.加伤害("钝击穿透", 10);
        }
    }
    if (bow && a.L(技能号::弓弩的精髓) > 0) {
        a.加暴击(10);
        a.加伤害("锋锐穿透", 10);
    }
}

void 投掷物(攻击过程& a) {
    int flick = a.L(技能号::弹指神通);
    if (flick > 0) {
        a.D[钝击] += 10 * flick;
        a.D[锋锐] += 10 * flick;
        a.窗口.技能提示(a.来源, 技能号::弹指神通);
    }
    int blast = a.L(技能号::爆破专家);
    if (blast > 0 && a.有词条(词条代码::炸弹)) {
        a.D[温度] += 50 * blast;
        a.窗口.技能提示(a.来源, 技能号::爆破专家);
    }
    // A card without 装备距离 yields -1, which matches no real distance. The 1000 lies far beyond the
    // 0 to 100 critical roll.
    if (a.L(技能号::精准制导) > 0 && a.窗口.距离() == a.数据.get("卡牌").get("装备距离", -1).f(-1)) {
        a.加暴击(1000);
        a.窗口.技能提示(a.来源, 技能号::精准制导);
    }
    if (a.L(技能号::投掷物的精髓) > 0) {
        a.加暴击(5);
        a.加状态(状态号::破甲, 1, 20);
    }
}

void 物品能力(攻击过程& a) {
    Array abilities = a.V.get("能力").arr();
    if (abilities.empty()) return;
    int many = a.L(技能号::百转千变);
    if (many > 0) {
        // Each ability on the weapon counts, whatever it does: 4 abilities at level 2 give 8.
        a.加暴击(static_cast<double>(abilities.size()) * many);
        a.窗口.技能提示(a.来源, 技能号::百转千变);
    }
    int glow = a.L(技能号::流光溢彩);
    if (glow > 0 && abilities.size() > 5) {
        a.加状态(状态号::破甲, 1, 10.0 * glow);
        a.窗口.技能提示(a.来源, 技能号::流光溢彩);
    }
    auto item = a.武器.as<背包_道具基类>();
    // The target's positive and negative statuses, counted once when an ability needs them.
    int good = -1, bad = -1;
    auto count = [&] {
        // -1 means not counted yet. After the first call good is 0 or more, even for a target
        // without statuses, so the list is not walked again.
        if (good >= 0) return;
        good = bad = 0;
        for (const Var& s : a.目标->英雄->数据.get("状态").arr()) {
            const 状态行* row = 状态表::取().行(s.get("编号", -1).ii(-1));
            // Kinds other than 0 and 2 count as neither, and a status without a table row is
            // passed over.
            if (row && row->类型 == 0) ++good;
            if (row && row->类型 == 2) ++bad;
        }
    };
    for (const Var& e : abilities) {
        int code = e.get("编号", -1).ii(-1);
        double g = e.get("等级", 0).f();
        switch (code) {
            case 能力代码::凶恶: a.X += 0.1 * g; break;
            case 能力代码::精准: a.加额外("命中率修正", 200 * g); break;
            // Grade 2 against 3 layers of 流血 gives 5 * 2 * 3 = 30.
            case 能力代码::嗜血: a.W[全] += 5 * g * a.目标->英雄->取状态层数_直接(状态号::流血); break;
            case 能力代码::电磁脉冲: a.W[全] += 5 * g * a.目标->英雄->取状态层数_直接(状态号::麻痹); break;
            case 能力代码::野蛮:
            case 能力代码::亢奋:
                count();
                a.W[全] += 5 * g * bad;
                break;
            case 能力代码::理智:
                count();
                a.W[全] += 5 * g * good;
                break;
            case 能力代码::蓄势: {
                // The charge is stored on the weapon between attacks and grows on a miss as well.
                // Grade 4 without 快速充能 adds 20, so the fifth attack reaches 100, gains 50 and
                // starts again from 0; any excess is dropped.
                double charge = item->数据.get("充能", 0).f() + 5 * g * (1 + 0.2 * a.L(技能号::快速充能));
                if (charge >= 100) {
                    a.W[全] += 50;
                    charge = 0;
                }
                item->数据["充能"] = charge;
                break;
            }
            case 能力代码::历久弥新: {
                double now = a.V.get("耐久度", 0).f(), cap = a.V.get("耐久度上限", 0).f();
                // The bonus follows the share of durability left: grade 2 at half durability gives
                // 25. Both tests are needed, as a maximum of 0 would be a divisor.
                if (now > 0 && cap > 0) a.W[全] += 25 * g * now / cap;
                break;
            }
            case 能力代码::平稳: a.W[全] += 取整(随机(0, 5 * g)); break;
            case 能力代码::丧尸杀手:
                if (生物有(a.目标视图, 生物词条::丧尸)) {
                    a.W[全] += 10 * g;
                    if (a.L(技能号::丧尸杀手) > 0) a.加暴击(5);
                }
                break;
            case 能力代码::动物杀手:
                if (生物有(a.目标视图, 生物词条::动物)) a.W[全] += 10 * g;
                break;
            case 能力代码::震荡: a.加状态(状态号::破甲, 1, 10 * g); break;
            case 能力代码::电击: a.加状态(状态号::麻痹, 1, 5 * g); break;
            case 能力代码::淬毒: a.加状态(状态号::中毒, 1, 10 * g); break;
            case 能力代码::奋战: a.W[全] += g * item->数据.get("奋战", 0).f(); break;
            default: break;
        }
    }
}

}  // namespace

// Runs for every attack, with or without a weapon, and before 武器修正. Its gains go into D[全], which
// 攻击 applies to the typed damage after the hit draw.
void 战斗::通用修正(攻击过程& a) {
    // An ally standing directly in front guards the attacker.
    if (NEWZDYX* front = a.窗口.相对单位(a.来源, 0, -1)) {
        Var view = front->英雄->优先取临时数据(Dict{{"战斗", true}});
        int g = 技能级(view, 技能号::守护神);
        if (g > 0) {
            a.D[全] += 5 + 10 * g;
            a.窗口.技能提示(front, 技能号::守护神);
        }
    }
    Var& b = a.来源->英雄->战斗数据;
    int endure = a.L(技能号::持久战);
    // Level 3 weighs each point of the 持久战 counter at 0.5 + 1.5 = 2, so a count of 4 gives 8.
    if (endure > 0) a.D[全] += b.get("持久战", 0).f() * (0.5 + 0.5 * endure);
    int rage = a.L(技能号::积攒愤怒);
    // At level 2 a count of 40 gives 20, while 60 would give 30 and is cut to 25.
    if (rage > 0) a.D[全] += std::min(25.0, b.get("积攒愤怒", 0).f() * 0.25 * rage);
    if (a.L(技能号::丧尸杀手) > 0 && 生物有(a.目标视图, 生物词条::丧尸)) {
        a.D[全] += 12;
        a.窗口.技能提示(a.来源, 技能号::丧尸杀手);
    }
}

// Runs before 攻击 rolls the weapon's damage, so changes to W shape that roll, while D and X wait
// until after the hit draw. The roll overwrites each damage kind the weapon deals, so typed damage
// added here lasts only for the other kinds; penetration is not overwritten.
void 战斗::武器修正(攻击过程& a) {
    auto item = a.武器.as<背包_道具基类>();
    Var& b = a.来源->英雄->战斗数据;
    // The weapon's state.
    if (b.get("擦拭武器", false).truthy()) {
        a.加暴击(5);
        a.W[全] += 12;
    }
    int boost = a.L(技能号::强上加强);
    if (boost > 0)
        for (const Var& p : a.V.get("插件").arr())
            if (!p.is_null()) a.W[全] += 1.5 * boost;
    if (a.L(技能号::重步兵战术) > 0 && a.来源->英雄->计算重步兵战术()) {
        a.W[全] += 25;
        a.窗口.技能提示(a.来源, 技能号::重步兵战术);
    }
    int junk = a.L(技能号::废品狂战士);
    // The limit rises with the level: 120 at level 1, 170 at level 2. The mark set here is read by
    // 武器命中 once the blow lands.
    if (junk > 0 && a.V.get("价值", 0).f() <= 70 + 50 * junk) {
        a.加伤害("钝击伤害", junk);
        a.额外()["废品狂战士"] = true;
    }
    // The weapon's own roll has not been written yet, so this tests the sharp damage that came
    // with the attack record.
    if (a.有词条(词条代码::近战武器) && a.伤害().get("锋锐伤害", 0).f() > 0) {
        a.W[全] += 10;
        a.加暴击(10);
    }
    if (取整(a.V.get("打磨武器", 0).f()) > 0) {
        a.W[全] += 10;
        a.加暴击(10);
        // Each attack uses up one point on the item itself, even if it misses, while the test
        // above reads the derived view.
        item->数据["打磨武器"] = item->数据.get("打磨武器", 0).f() - 1;
    }
    int handy = a.L(技能号::得心应手);
    if (handy > 0 && a.有词条(词条代码::自制装备)) {
        a.加暴击(5 * handy);
        a.X += 0.05 * handy;
        a.窗口.技能提示(a.来源, 技能号::得心应手);
    }
    if (a.有词条(词条代码::力千钧)) {
        double c = 曲线(a.来源视图.get("力量", 0).f(), 1.0, 0.1);
        a.加暴击(取整(c / 2));
        // A curve value of 40 gives 20 critical chance and 0.2 on the factor, which stops growing
        // at 60.
        a.X += std::min(c / 200, 0.3);
    }
    // The tags, each block that applies.
    if (a.有词条(词条代码::长枪)) 矛(a);
    // The blocks are not exclusive, and their order counts: 匕首 may turn typed damage into 真实伤害,
    // but what later blocks add stays typed.
    if (a.有词条(词条代码::匕首)) 匕首(a);
    if (a.有词条(词条代码::刀剑)) 刀剑(a);
    if (a.有词条(词条代码::棍棒)) 棍棒(a);
    if (a.有词条(词条代码::斧头)) 斧头(a);
    if (a.有词条(词条代码::锤子)) 锤子(a);
    if (a.有词条(词条代码::盾牌)) 盾牌(a);
    bool gun = a.有词条(词条代码::枪支), bow = a.有词条(词条代码::弓弩);
    if (gun || bow) 弓枪(a, gun, bow);
    if (a.有词条(词条代码::火焰喷射器) && a.L(技能号::化学毒烟) > 0) {
        a.加伤害("毒素伤害", a.L(技能号::化学毒烟));
        a.窗口.技能提示(a.来源, 技能号::化学毒烟);
    }
    if (a.有词条(词条代码::投掷物)) 投掷物(a);
    // The item abilities.
    物品能力(a);
}
