// The unit card: what it shows, the turn-start update and the defeat bookkeeping.
#include "battle/UnitCard.h"

#include <spdlog/spdlog.h>

#include "battle/BattleSounds.h"
#include "battle/BattleWindow.h"
#include "items/AttributeCodes.h"
#include "heroes/HeroTables.h"
#include "heroes/KillCounts.h"
#include "main/Main.h"
#include "skills/BattleSkillTables.h"
#include "state/CampData.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "state/Statuses.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 战斗;

NEWZDYX::NEWZDYX() : eng::Control("NEWZDYX") {
    add_to_group("英雄节点");
    set_size({104, 80});
}

// The hero's own text name comes first; without one, the template's name is used, and a card
// without a hero has an empty name.
std::string NEWZDYX::名称() const {
    if (!英雄) return "";
    Var n = 英雄->数据.get("名称", {});
    if (n.is_text()) return n.s();
    return ClassHero->模板(英雄->数据.get("编号", 0).ii()).get("名称", "").s();
}

void NEWZDYX::记录(const std::string& 操作, Var 参数) const {
    if (战斗) 战斗->记录(操作, this, std::move(参数));
}

void NEWZDYX::_ready() {
    隐显部署按键(可部署);
    刷新();
    if (英雄) 头像 = 英雄->取数据(Dict{{"战斗", true}}).get("头像", 0).ii();
}

void NEWZDYX::刷新() {
    if (!英雄) return;
    const Var& b = 英雄->战斗数据;
    显示生命 = b.get("生命", 0).ii();
    显示护甲 = b.get("护甲", 0).ii();
    状态图标们.clear();
    const 状态表& table = 状态表::取();
    for (const Var& e : 英雄->数据.get("状态", Array{}).arr()) {
        // The limit counts icons already taken, so hidden or unknown statuses do not use up a
        // place.
        if (状态图标们.size() >= 4) break;
        const 状态行* row = table.行(e.get("编号", -1).ii(-1));
        if (!row || row->战斗中隐藏) continue;
        状态图标们.push_back({row->编号, row->图像, e.get("层数", 0).ii(), e.get("时间", 0).ii()});
    }
    记录("刷新", 显示生命);
}

void NEWZDYX::回合开始更新() {
    if (!英雄) return;
    // Each damaging status is one intake and one number, in status order.
    const 状态表& table = 状态表::取();
    // Taking damage may change the hero's statuses, so the loop walks a copy of the list.
    Array carried = 英雄->数据.get("状态", Array{}).arr().duplicate(false);
    for (const Var& e : carried) {
        const 状态行* row = table.行(e.get("编号", -1).ii(-1));
        if (!row) continue;
        // A status without a stack count hits as one stack. An attribute of 2 with 3 stacks deals
        // 6, and attributes whose name is not a damage kind are ignored.
        double stacks = e.has("层数") ? e.get("层数", 1).f() : 1;
        Dict dmg;
        for (const 状态行::属性量& a : row->属性)
            for (const char* kind : 伤害键)
                if (属性名称(a.代码) == kind) dmg.set(kind, a.数值 * stacks);
        if (dmg.empty()) continue;
        Dict r = 英雄->承受伤害_战斗(dmg, Dict{});
        显示伤害(r.get("造成伤害", 0).ii());
        // A unit the tick brings down leaves at once; it takes no further tick.
        if (r.get("被击败", false).truthy()) {
            被击败结算();
            break;
        }
    }
    // Runs after the damage, so a status still hurts on the tick in which it runs out.
    英雄->更新状态(true);
    // Catches a fall that the loop above did not report; for a unit already settled, the call
    // returns at once.
    if (英雄->战斗数据.get("生命", 0).f() < 1) 被击败结算();
    刷新();
}

void NEWZDYX::被击败结算() {
    // 能否释放 doubles as the mark that the defeat is settled. Code that clears it beforehand, for
    // instance by calling 被击败动画 directly, makes this routine skip the bookkeeping.
    if (!能否释放) return;
    被击败动画();
    // Cleared again here because the animation before it is virtual and an override may not do so.
    能否释放 = false;
    if (!战斗) return;
    // The unit leaves the field and joins the fallen before the end test: that test counts the
    // units on the field, and the settlement takes loot and experience from the fallen list. Units
    // outside the party are not listed.
    战斗->移出场地(this);
    if (!非队伍) 战斗->被击败英雄[侧(阵营)].push_back(this);
    战斗->结束战斗结算();

    int tpl = 英雄 ? 英雄->数据.get("编号", -1).ii(-1) : -1;
    记录击杀(tpl);
    switch (tpl) {
        case 英雄编号::波奇:
        case 英雄编号::西奥多:
            伙伴反应(tpl);
            break;
        default:
            break;
    }
}

void NEWZDYX::伙伴反应(int 倒下的模板) {
    auto pick = [](std::initializer_list<const char*> lines) {
        std::vector<const char*> v(lines);
        return std::string(v[static_cast<size_t>(随机整数(0, static_cast<double>(v.size())))]);
    };
    auto toast = [this](const std::string& text, const char* name, int face) { 战斗->英雄提示(text, name, face); };
    for (NEWZDYX* other : 战斗->场上(阵营)) {
        if (other == this || !other->英雄) continue;
        int t = other->英雄->数据.get("编号", -1).ii(-1);
        if (倒下的模板 == 英雄编号::波奇 && t == 英雄编号::西奥多) {
            // In 45% of cases the partner leaves through the full defeat bookkeeping, which calls
            // this routine again for him; by then the first to fall is already off the field.
            // Otherwise he stays and gains three stacks of one of two statuses, with even odds.
            if (随机(0, 100) > 55) {
                other->被击败结算();
                toast(pick({"波奇！你没事吧！", "喂！波奇！快醒醒！", "波奇！"}), "西奥多", 124);
                战斗->提示("西奥多因去救助波奇而离开战斗。");
            } else {
                toast(pick({"你这家伙！竟然敢这么对我的狗！", "该死的混账家伙...我和你拼了！"}), "西奥多", 124);
                int id = 随机(0, 100) < 50 ? 状态编号::疯狂 : 状态编号::战斗狂暴;
                other->英雄->新增状态(id, 999, Dict{{"层数", 3}});
                other->刷新();
            }
            // Stops the walk at the first partner, also because the field may just have lost a
            // unit.
            return;
        }
        if (倒下的模板 == 英雄编号::西奥多 && t == 英雄编号::波奇) {
            toast("汪！呜汪！（呲牙）", "波奇", 194);
            other->英雄->新增状态(状态编号::战斗狂暴, 999, Dict{{"层数", 5}});
            other->刷新();
            return;
        }
    }
}

void NEWZDYX::显示伤害(int 伤害, bool 暴击) {
    记录("显示伤害", Dict{{"伤害", 伤害}, {"暴击", 暴击}});
    受伤动画();
}
void NEWZDYX::显示未命中效果() { 记录("未命中"); }
void NEWZDYX::状态动画(bool 强化) { 记录("状态动画", 强化); }
void NEWZDYX::入场动画() { 记录("入场"); }
void NEWZDYX::受伤动画() { 记录("受伤"); }
void NEWZDYX::逃跑动画() { 记录("逃跑"); }
void NEWZDYX::被击败动画() {
    能否释放 = false;
    记录("被击败");
}
void NEWZDYX::回合动画(bool 隐显) {
    回合标记 = 隐显;
    记录("回合标记", 隐显);
}
void NEWZDYX::隐显距离(bool 隐显) {
    // Units of the player's side never get the distance mask.
    if (阵营 == 我方) return;
    记录("距离遮罩", 隐显);
}
void NEWZDYX::显示不可选理由(const std::vector<std::string>& 理由) {
    Array shown;
    // Only the first three reasons are shown, in the order in which the targeting check found
    // them.
    for (size_t i = 0; i < 理由.size() && i < 3; ++i) shown.push_back(理由[i]);
    记录("不可选理由", shown);
}
void NEWZDYX::隐藏不可用理由() { 记录("隐藏理由"); }
void NEWZDYX::面板隐显(bool 可见) { 记录("面板", 可见); }
void NEWZDYX::隐藏选中动画() { 记录("隐藏选中"); }
void NEWZDYX::隐显部署按键(bool 隐显) { 记录("部署按键", 隐显); }
// Sets the toggle without telling the window, unlike 切换部署, which also reports the change.
void NEWZDYX::复位部署按键(bool 按下) { 部署按下 = 按下; }

void NEWZDYX::切换部署(bool 按下) {
    if (!可部署) return;
    部署按下 = 按下;
    if (战斗) {
        战斗->播放音效(战斗音效::按钮);
        战斗->部署切换();
    }
}
