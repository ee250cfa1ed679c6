// The targeting check: whether the acting unit may use a card on a target,
// and for unit targets the reasons of a no, in the order the unit cards show
// them under a dragged card.
#include "battle/BattleWindow.h"
#include "battle/UnitCard.h"
#include "skills/SkillIds.h"

using eng::Var;
using namespace 战斗;
using skills::技能目标;
using skills::新子类型;

namespace {
bool 允许(const Var& 卡牌, 技能目标 t) {
    for (const Var& v : 卡牌.get("技能目标").arr())
        if (v.is_number() && v.i() == static_cast<int>(t)) return true;
    return false;
}
bool 有子类型(const Var& 卡牌, 新子类型 t) {
    for (const Var& v : 卡牌.get("子类型").arr())
        if (v.is_number() && v.i() == static_cast<int>(t)) return true;
    return false;
}
}  // namespace

使用检测 NNZD::检测使用(NEWZDYX* 来源, 出牌目标 目标, const Var& 卡牌_, int 模式) const {
    // A card view's record or a drag record carrying it under 数据.
    Var 卡牌 = 卡牌_.has("技能目标") ? 卡牌_ : 卡牌_.get("数据", Var());
    使用检测 r;
    if (模式 == 0) {
        r.可用 = 允许(卡牌, 技能目标::直接使用);
        return r;
    }
    if (模式 == 2) {
        r.可用 = (目标.地块 == 0 && 允许(卡牌, 技能目标::我方地块)) || (目标.地块 == 1 && 允许(卡牌, 技能目标::敌方地块));
        return r;
    }
    NEWZDYX* t = 目标.单位;
    if (!t || !来源) {
        r.理由.push_back("非预期目标");
        return r;
    }
    bool same = t->阵营 == 来源->阵营;
    bool kind = (允许(卡牌, 技能目标::我方) && same) || (允许(卡牌, 技能目标::敌方) && !same) ||
                (允许(卡牌, 技能目标::自身) && t == 来源) || (允许(卡牌, 技能目标::非自身友军) && t != 来源 && same);
    if (!kind) {
        r.理由.push_back("非预期目标");
        return r;
    }
    r.可用 = true;
    if (卡牌.get("距离").is_number()) {
        double reach = 卡牌.get("距离", 0).f() + 卡牌.get("装备距离", 0).f();
        if (reach < 距离() && !有子类型(卡牌, 新子类型::无限距离)) {
            r.可用 = false;
            r.理由.push_back("距离不足");
        }
    }
    if (t->位置.y > 0 && 单位在(t->阵营, {t->位置.x, t->位置.y - 1}) && !有子类型(卡牌, 新子类型::穿透)) {
        r.可用 = false;
        r.理由.push_back("必须先攻击前排");
    }
    return r;
}
