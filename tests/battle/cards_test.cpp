// Every card id the decks deal, played from a hand in a small battle, with the
// effect it must have had. One row per card; the field is the same for all:
// the player's unit in the front middle with an ally on its left, three
// enemies across the enemy's front row and one behind the middle one.
#include <functional>

#include "battle/CardNumbers.h"
#include "battle_fixture.h"
#include "items/AttributeCodes.h"
#include "skills/BattleSkillTables.h"

namespace battletest {
namespace {

// What the card is aimed at: the middle enemy of the front row, no unit at all, or the ally on the
// left.
enum class 目标 { 中敌, 直接, 友军 };

// One battle as a row sees it, handed to its preparation and its check. The pointers are borrowed
// from the window w and must not be used once that window has been released; the loop builds a new
// one for each row.
struct 场 {
    NNZD* w = nullptr;
    NEWZDYX* 我 = nullptr;
    NEWZDYX* 友 = nullptr;
    NEWZDYX* 敌[3] = {};   // front row, columns 0..2
    NEWZDYX* 后 = nullptr;  // behind the middle enemy
    // Size of the display log just before the card is played; what setup logged lies below it and
    // is skipped.
    size_t 日志起点 = 0;
    Card* 卡 = nullptr;
    int 距离前 = 0;
    // Cards in the window's list just before the play, the card under test included. 思考 therefore
    // expects this number minus 1 for itself plus 2 drawn.
    int 手牌前 = 0;

    int 生命(NEWZDYX* u) const { return u->英雄->战斗数据.get("生命", 0).ii(); }
    int 护甲(NEWZDYX* u) const { return u->英雄->战斗数据.get("护甲", 0).ii(); }
    int 行动力() const { return 我->英雄->战斗数据.get("行动力", 0).ii(); }
    Var 物品(int slot) const { return 我->英雄->装备列表()[static_cast<size_t>(slot)]; }
    double 耐久(int slot) const { return 物品(slot).as<背包_道具基类>()->数据.get("耐久度", 0).f(); }
    // The attack traces of this play, by the attacker.
    std::vector<Dict> 明细() const {
        // Scans the log anew at each call and keeps its order, so element 0 is the first attack
        // made by the player's unit. Attacks by other units are left out.
        std::vector<Dict> out;
        for (size_t i = 日志起点; i < w->显示日志.size(); ++i)
            if (w->显示日志[i].操作 == "攻击明细" && w->显示日志[i].单位 == 我) out.push_back(w->显示日志[i].参数.dict());
        return out;
    }
    int 受击(NEWZDYX* u) const {
        int n = 0;
        for (const Dict& d : 明细()) n += d.get("目标", "").s() == u->名称() && u == 中() ? 1 : 0;
        return n;
    }
    NEWZDYX* 中() const { return 敌[1]; }
    bool 有状态(NEWZDYX* u, int s) const { return u->英雄->是否有状态(s); }
    int 层(NEWZDYX* u, int s) const { return u->英雄->取状态层数_直接(s); }
    // Asks the trace of one attack which states it carried, while 有状态 asks the unit what it has
    // now. An entry without a number counts as -1 and matches no state.
    bool 附加(const Dict& d, int s) const {
        for (const Var& e : d.get("状态", Array{}).arr())
            if (e.get("状态").get("编号", -1).ii() == s) return true;
        return false;
    }
};

// One row of the table. 准备 runs on the finished field before the card is made and may be null; 检查
// runs after the play. Rows that leave the last two fields out start at distance 1 with a card
// that names no equipment.
struct 卡例 {
    int 编号;
    目标 对象;
    std::function<void(战斗夹具&, 场&)> 准备;
    std::function<void(场&)> 检查;
    int 距离 = 1;
    Dict 卡牌覆盖 = {};
};

class 全卡测试 : public 战斗夹具 {
protected:
    // The player's unit's attributes (敏捷 3000, 力量 20, 体质 25, 智慧 9, 幸运 0), with `属性` over them.
    场 布置(int 距离, const Dict& 属性 = {}) {
        场 f;
        f.w = 开窗(距离);
        // 敏捷 3000 takes chance out of rules that grow with it: the text of 缴械斩 gives 20 + 10 +
        // 3000% at level 1. 幸运 0 keeps luck from adding to the results. The other values feed the
        // hand-worked numbers in the rows, so changing one changes those.
        Dict mine{{"敏捷", 3000}, {"力量", 20}, {"体质", 25}, {"智慧", 9}, {"幸运", 0}};
        // Applied after the defaults, so a value passed in replaces the default of the same name
        // and the rest stay.
        for (const auto& [k, v] : 属性) mine.set(k, v);
        f.我 = 放(f.w, 造(英雄编号::卢卡斯, mine), 我方, {1, 0});
        f.友 = 放(f.w, 造(英雄编号::卢卡斯, Dict{{"幸运", 0}}), 我方, {0, 0});
        for (int x = 0; x < 3; ++x) f.敌[x] = 放(f.w, 造(英雄编号::普通丧尸, Dict{{"敏捷", 0}}), 敌方, {x, 0});
        f.后 = 放(f.w, 造(英雄编号::普通丧尸, Dict{{"敏捷", 0}}), 敌方, {1, 1});
        // Written once all six units stand. A shared, high number lets a check see damage as
        // anything below 5000 and keeps ordinary blows from killing a unit halfway through a card.
        for (NEWZDYX* u : f.w->全部单位()) u->英雄->战斗数据["生命"] = 5000;
        // The player's unit is made the acting one directly, with 10 points to spend, because the
        // turn flow that would choose it is not running.
        f.w->行动英雄 = f.我;
        f.我->英雄->战斗数据["行动力"] = 10;
        return f;
    }
    void 技能(场& f, int id, int lv) { f.我->英雄->数据["技能"][id] = lv; }
};

TEST_F(全卡测试, 每张卡牌都起作用) {
    using S = 场;
    auto 扣血 = [](S& f, NEWZDYX* u) { return f.生命(u) < 5000; };
    // Returns the item just equipped, so a row can go on to load or alter it in the same
    // expression.
    auto 装 = [](战斗夹具& t, S& f, int item, int slot) { return t.装备(f.我->英雄, item, slot); };
    // The small functions in the rows capture the two helpers above by reference, so the table
    // must not outlive this test body.
    const std::vector<卡例> rows = {
        {卡牌号::逃跑, 目标::直接, nullptr,
         [](S& f) {
             EXPECT_TRUE(f.w->战场数据.get("False_逃跑", false).truthy());
             EXPECT_TRUE(f.w->战斗结果.get("我方逃跑", false).truthy());
         },
         12},
        {卡牌号::攻击, 目标::中敌, [&](战斗夹具& t, S& f) { 装(t, f, 物品代码::木棍, 4); },
         [&](S& f) {
             EXPECT_TRUE(扣血(f, f.中()));
             // The item starts at its upper limit, and one attack costs one point of durability.
             EXPECT_EQ(f.耐久(4), f.物品(4).as<背包_道具基类>()->取物品耐久度().get("耐久度上限", 0).f() - 1);
         },
         1, Dict{{"装备编号", 4}}},
        {卡牌号::轻拳, 目标::中敌, nullptr,
         [&](S& f) {
             EXPECT_TRUE(扣血(f, f.中()));
             EXPECT_EQ(f.明细()[0].get("D", Array{}).get(0, 0).f(), 14);  // int(0.3 × 20 + 1.8 × √20)
         }},
        {卡牌号::移动, 目标::中敌, nullptr, [](S& f) { EXPECT_EQ(f.w->距离(), 3); }, 4},
        {卡牌号::重拳, 目标::中敌, nullptr,
         [&](S& f) {
             EXPECT_TRUE(扣血(f, f.中()));
             EXPECT_EQ(f.明细()[0].get("D", Array{}).get(0, 0).f(), 28);  // 2 × int(0.3 × 20 + 2 × √20)
         }},
        {卡牌号::思考, 目标::直接, nullptr, [](S& f) { EXPECT_EQ(static_cast<int>(f.w->卡牌数组.size()), f.手牌前 - 1 + 2); }},
        {卡牌号::射击, 目标::中敌,
         [&](战斗夹具& t, S& f) { 装(t, f, 物品代码::土制小手枪, 5).as<背包_道具基类>()->置物品装填弹药(6); },
         [&](S& f) {
             EXPECT_TRUE(扣血(f, f.中()));
             // Six rounds were loaded by the preparation and a single shot was fired.
             EXPECT_EQ(f.物品(5).as<背包_道具基类>()->取物品弹药数(), 5);
         },
         1, Dict{{"装备编号", 5}}},
        {卡牌号::防御, 目标::直接, nullptr, [](S& f) { EXPECT_EQ(f.护甲(f.我), 5); }},  // int(0.01 × 25 + √25)
        {卡牌号::蜂袭, 目标::中敌,
         [&](战斗夹具& t, S& f) {
             装(t, f, 物品代码::精钢匕首, 4);
             f.我->英雄->数据["技能"][技能号::蜂袭] = 1;
         },
         [](S& f) {
             auto d = f.明细();
             ASSERT_EQ(d.size(), 3u);
         },
         1, Dict{{"装备编号", 4}}},
        {卡牌号::恩赐解脱, 目标::中敌,
         [&](战斗夹具& t, S& f) {
             装(t, f, 物品代码::精钢匕首, 4);
             f.我->英雄->数据["技能"][技能号::恩赐解脱] = 1;
             // Two layers of 流血 at 10 + 5 × 1 = 15% each give the 30 that the check looks for. It
             // asks for at least 30, which leaves room for other bonuses in the same slot.
             f.中()->英雄->新增状态(状态号::流血, 2, Dict{{"层数", 2}});
         },
         [](S& f) { EXPECT_GE(f.明细()[0].get("D", Array{}).get(4, 0).f(), 30); }, 1, Dict{{"装备编号", 4}}},
        {卡牌号::破甲斩, 目标::中敌,
         [&](战斗夹具& t, S& f) {
             装(t, f, 物品代码::黑色片刀, 4);
             f.我->英雄->数据["技能"][技能号::破甲斩] = 1;
         },
         [](S& f) { EXPECT_GE(f.明细()[0].get("伤害", Dict{}).get("锋锐穿透", 0).f(), 10); }, 1, Dict{{"装备编号", 4}}},
        {卡牌号::缴械斩, 目标::中敌,
         [&](战斗夹具& t, S& f) {
             装(t, f, 物品代码::黑色片刀, 4);
             f.我->英雄->数据["技能"][技能号::缴械斩] = 1;
         },
         [](S& f) {
             // The trace shows that the blow carried the state, the next line that it also took
             // hold on the target.
             EXPECT_TRUE(f.附加(f.明细()[0], 状态号::缴械));
             EXPECT_TRUE(f.有状态(f.中(), 状态号::缴械));
         },
         1, Dict{{"装备编号", 4}}},
        {卡牌号::刺穿, 目标::中敌,
         [&](战斗夹具& t, S& f) {
             装(t, f, 物品代码::三叉戟, 4);
             f.我->英雄->数据["技能"][技能号::刺穿] = 1;
         },
         [&](S& f) {
             // One trace for the target and one for the unit a row behind it, which is why the
             // field has an enemy in the second row.
             EXPECT_EQ(f.明细().size(), 2u);
             EXPECT_TRUE(扣血(f, f.后));
         },
         1, Dict{{"装备编号", 4}}},
        {卡牌号::装弹, 目标::直接,
         [&](战斗夹具& t, S& f) {
             装(t, f, 物品代码::土制小手枪, 5);
             Lord->背包[0] = Var(Item->创建物品(物品代码::小型子弹, 50));
         },
         [](S& f) {
             // The gun is full at 6, and the ammunition is used up entirely: the bag slot must be
             // empty again rather than hold an item with nothing left.
             EXPECT_EQ(f.物品(5).as<背包_道具基类>()->取物品弹药数(), 6);
             EXPECT_TRUE(Lord->背包[0].is_null());
         },
         1, Dict{{"装备编号", 5}}},
        {卡牌号::架枪, 目标::直接, [&](战斗夹具& t, S& f) { 装(t, f, 物品代码::三叉戟, 4); },
         [](S& f) { EXPECT_EQ(f.层(f.我, 状态号::枪阵), 2); }, 1, Dict{{"装备编号", 4}}},
        {卡牌号::盾击, 目标::中敌,
         [&](战斗夹具& t, S& f) {
             // The catalogue's shields carry no range; this one reaches the front line.
             auto shield = 装(t, f, 物品代码::木盾, 5).as<背包_道具基类>();
             shield->数据["属性"] = Dict{{属性代码::范围, 1}, {属性代码::手臂钝击抗性, 4}};
             f.我->英雄->数据["技能"][技能号::盾击] = 1;
         },
         [](S& f) {
             // The field opens at 1 and the blow pushes the enemy back by 2.
             EXPECT_EQ(f.w->距离(), 3);
             EXPECT_TRUE(f.附加(f.明细()[0], 状态号::晕眩));
         },
         1, Dict{{"装备编号", 5}}},
        {卡牌号::坚决之心, 目标::直接,
         [&](战斗夹具& t, S& f) {
             装(t, f, 物品代码::木盾, 5);
             // Level 1 gives 3 × 1 = 3 layers.
             f.我->英雄->数据["技能"][技能号::坚决之心] = 1;
         },
         [](S& f) { EXPECT_EQ(f.层(f.我, 状态号::坚决之心), 3); }, 1, Dict{{"装备编号", 5}}},
        {卡牌号::当头一棒, 目标::中敌,
         [&](战斗夹具& t, S& f) {
             装(t, f, 物品代码::木棍, 4);
             f.我->英雄->数据["技能"][技能号::当头一棒] = 1;
         },
         [](S& f) { EXPECT_EQ(f.明细()[0].get("命中部位", "").s(), "头部"); }, 1, Dict{{"装备编号", 4}}},
        {卡牌号::秋风扫落叶, 目标::中敌,
         [&](战斗夹具& t, S& f) {
             装(t, f, 物品代码::木棍, 4);
             f.我->英雄->数据["技能"][技能号::秋风扫落叶] = 1;
         },
         [&](S& f) {
             // The target in the middle column and its neighbours on both sides are struck once
             // each. Aimed at a corner column, the card would have fewer neighbours to hit.
             EXPECT_EQ(f.明细().size(), 3u);
             for (NEWZDYX* u : f.敌) EXPECT_TRUE(扣血(f, u));
         },
         1, Dict{{"装备编号", 4}}},
        {卡牌号::处决, 目标::中敌,
         [&](战斗夹具& t, S& f) {
             装(t, f, 物品代码::伐木斧, 4);
             f.我->英雄->数据["技能"][技能号::处决] = 1;
         },
         [](S& f) {
             // Eight points went into the bonus, the card's cost took the rest.
             EXPECT_EQ(f.行动力(), 0);
             // Eight points spent: 100 grows (x + 5) × 1.1 eight times to 277.256...
             EXPECT_GE(f.明细()[0].get("W", Array{}).get(4, 0).f(), 177.256);
         },
         1, Dict{{"装备编号", 4}}},
        {卡牌号::旋风斩, 目标::中敌,
         [&](战斗夹具& t, S& f) {
             装(t, f, 物品代码::伐木斧, 4);
             f.我->英雄->数据["技能"][技能号::旋风斩] = 1;
         },
         [](S& f) { EXPECT_EQ(f.明细().size(), 9u); }, 1, Dict{{"装备编号", 4}}},  // the cap, from 敏捷 241
        {卡牌号::重锤, 目标::中敌,
         [&](战斗夹具& t, S& f) {
             装(t, f, 物品代码::小铁锤, 4);
             f.我->英雄->数据["技能"][技能号::重锤] = 1;
         },
         [](S& f) {
             // 135 + 10 × 1 at level 1. The hit penalty stays at -35 until level 3, where the text
             // lowers it to 20.
             EXPECT_EQ(f.明细()[0].get("D", Array{}).get(0, 0).f(), 145);
             EXPECT_EQ(f.明细()[0].get("命中率修正", 0).f(), -35);
         },
         1, Dict{{"装备编号", 4}}},
        {卡牌号::巨人的威吓, 目标::中敌,
         [&](战斗夹具& t, S& f) {
             装(t, f, 物品代码::小铁锤, 4);
             // At level 2 the text gives 20 + 15 × 2 = 50% for 破甲 and 5 + 5 × 2 = 15% for 晕眩, so
             // neither can be demanded by itself.
             f.我->英雄->数据["技能"][技能号::巨人的威吓] = 2;
         },
         [](S& f) {
             bool stun = f.有状态(f.中(), 状态号::晕眩), broken = f.有状态(f.中(), 状态号::破甲);
             // A failed attempt leaves no state behind; the sound of a miss in the log is the
             // evidence that the card ran.
             bool missed = false;
             for (size_t i = f.日志起点; i < f.w->显示日志.size(); ++i)
                 missed |= f.w->显示日志[i].参数 == Var("bgm/punch_short_whoosh_16.wav");
             // Exactly one of the three outcomes must have happened. Two states at once fail here
             // just as silence does.
             EXPECT_EQ(int(stun) + int(broken) + int(missed), 1);
             EXPECT_TRUE(f.明细().empty());
         },
         1, Dict{{"装备编号", 4}}},
        {卡牌号::蓄力一击, 目标::中敌,
         [&](战斗夹具& t, S& f) {
             装(t, f, 物品代码::小铁锤, 4);
             f.我->英雄->数据["技能"][技能号::蓄力一击] = 1;
         },
         [](S& f) {
             // 1 + 1 = 2 layers at level 1. The blow itself waits for a later turn: one pending
             // strike is stored and no attack has been traced yet.
             EXPECT_EQ(f.层(f.我, 状态号::蓄力一击), 2);
             EXPECT_EQ(f.我->英雄->战斗数据.get("蓄力一击", Array{}).size(), 1u);
             EXPECT_TRUE(f.明细().empty());
         },
         1, Dict{{"装备编号", 4}}},
        {卡牌号::瞄准射击, 目标::中敌,
         [&](战斗夹具& t, S& f) { 装(t, f, 物品代码::土制小手枪, 5).as<背包_道具基类>()->置物品装填弹药(6); },
         [](S& f) {
             // 3% for each step of distance; this row opens at 2, giving 6.
             EXPECT_EQ(f.明细()[0].get("D", Array{}).get(4, 0).f(), 3 * 2);
             EXPECT_EQ(f.物品(5).as<背包_道具基类>()->取物品弹药数(), 5);
         },
         2, Dict{{"装备编号", 5}}},
        {卡牌号::倾泻子弹, 目标::中敌,
         [&](战斗夹具& t, S& f) {
             装(t, f, 物品代码::土制小手枪, 5).as<背包_道具基类>()->置物品装填弹药(6);
             // A second card tied to the same gun, there to show what happens to it when the
             // ammunition runs out.
             t.手牌(f.w, 卡牌号::射击, 我方, Dict{{"装备编号", 5}});
         },
         [](S& f) {
             // Agility alone would allow 2 + int(3000 / 6) = 502 shots, so the 6 loaded rounds set
             // the number. With the gun empty, the other 射击 card in the hand must be locked.
             EXPECT_EQ(f.明细().size(), 6u);
             EXPECT_EQ(f.物品(5).as<背包_道具基类>()->取物品弹药数(), 0);
             for (Card* c : f.w->卡牌数组) {
                 if (c->卡牌编号() == 卡牌号::射击) {
                     EXPECT_TRUE(c->已锁定());
                 }
             }
         },
         1, Dict{{"装备编号", 5}}},
        {卡牌号::重启, 目标::直接, [](战斗夹具& t, S& f) { t.手牌(f.w, 卡牌号::思考); },
         [](S& f) { EXPECT_EQ(static_cast<int>(f.w->卡牌数组.size()), f.手牌前); }},
        {卡牌号::防御阵型, 目标::直接, nullptr,
         [](S& f) {
             // v = int(max(0.01 × 25 + 0.3 × √25, 1)) = 1: the ally on the left gains 1, the unit 2 and 2 more.
             EXPECT_EQ(f.护甲(f.友), 1);
             EXPECT_EQ(f.护甲(f.我), 4);
         }},
        {卡牌号::擦拭武器, 目标::直接, nullptr,
         [](S& f) { EXPECT_TRUE(f.我->英雄->战斗数据.get("擦拭武器", false).truthy()); }},
        {卡牌号::啃咬, 目标::中敌, nullptr,
         [&](S& f) {
             EXPECT_TRUE(扣血(f, f.中()));
             EXPECT_TRUE(f.附加(f.明细()[0], 状态号::流血));
         }},
        {卡牌号::喷吐毒液, 目标::中敌, nullptr,
         [](S& f) {
             double p = f.明细()[0].get("伤害", Dict{}).get("毒素伤害", 0).f();
             // The amount is drawn at random, so the row accepts the range from 4 to 7 instead of
             // one number.
             EXPECT_TRUE(p >= 4 && p <= 7) << p;
         }},
        {卡牌号::不计代价, 目标::直接, nullptr,
         [](S& f) {
             int lost = 5000 - f.生命(f.我);
             EXPECT_TRUE(lost >= 2 && lost <= 6);
             // Half of the health lost comes back as points, with the odd one dropped: losing 5
             // gives 10 + 2 = 12. Nothing is taken off for playing the card.
             EXPECT_EQ(f.行动力(), 10 + lost / 2);
         }},
        {卡牌号::撞击, 目标::中敌, nullptr,
         [](S& f) {
             EXPECT_TRUE(f.附加(f.明细()[0], 状态号::蹒跚));
             EXPECT_EQ(f.明细()[0].get("D", Array{}).get(0, 0).f(), 10);  // int(0.1 × 20 + 1.8 × √20)
         }},
        {卡牌号::硬碰硬, 目标::中敌, [](战斗夹具&, S& f) { f.我->英雄->战斗数据["护甲"] = 5; },
         [](S& f) { EXPECT_EQ(f.明细()[0].get("伤害", Dict{}).get("钝击伤害", 0).f(), 10); }},
        {卡牌号::祈祷, 目标::直接, nullptr,
         [](S& f) { EXPECT_TRUE(f.有状态(f.我, 状态号::战斗狂暴) || f.有状态(f.我, 状态号::疯狂)); }},
        {卡牌号::饮用致幻药剂, 目标::直接, nullptr,
         [](S& f) {
             // Health rises by 1 over the 5000 that the field setup wrote.
             EXPECT_EQ(f.生命(f.我), 5001);
             EXPECT_EQ(f.护甲(f.我), 3);
         }},
        {卡牌号::吼叫, 目标::直接, nullptr,
         [](S& f) {
             // Counts the enemies that got the state. Who gets it is left open; one out of the
             // four is enough.
             int broken = 0;
             for (NEWZDYX* u : f.w->场上(敌方)) broken += f.有状态(u, 状态号::破甲);
             EXPECT_GT(broken, 0);
         }},
        {卡牌号::战斗激励, 目标::直接, nullptr,
         [](S& f) {
             EXPECT_TRUE(f.有状态(f.我, 状态号::被激励));
             EXPECT_TRUE(f.有状态(f.友, 状态号::被激励));
         }},
        {卡牌号::爪击, 目标::中敌, nullptr,
         [](S& f) { EXPECT_EQ(f.明细()[0].get("伤害", Dict{}).get("锋锐伤害", 0).f(), 10); }},
        {卡牌号::猎鹰爪击, 目标::中敌, nullptr,
         [](S& f) { EXPECT_EQ(f.明细()[0].get("伤害", Dict{}).get("锋锐伤害", 0).f(), 10); }},
        {卡牌号::投掷, 目标::中敌, [&](战斗夹具& t, S& f) { 装(t, f, 物品代码::飞斧, 6); },
         [&](S& f) {
             EXPECT_TRUE(扣血(f, f.中()));
             EXPECT_LT(f.耐久(6), f.物品(6).as<背包_道具基类>()->取物品耐久度().get("耐久度上限", 0).f());
         },
         1, Dict{{"装备编号", 6}}},
        {卡牌号::毒性爆发, 目标::直接, [](战斗夹具&, S& f) { f.中()->英雄->新增状态(状态号::中毒, 2, Dict{{"层数", 2}}); },
         [](S& f) {
             EXPECT_LT(f.生命(f.中()), 5000);
             // The burst does not use up the poison: the two layers from the preparation have
             // become three. The unpoisoned neighbour checked next must keep its full health.
             EXPECT_EQ(f.层(f.中(), 状态号::中毒), 3);
             EXPECT_EQ(f.生命(f.敌[0]), 5000);
         }},
        {卡牌号::治疗, 目标::友军,
         [&](战斗夹具& t, S& f) {
             // The item's attributes are replaced by a single known one, so the ally's gain is
             // exactly 10 whatever the catalogue says.
             t.装备(f.我->英雄, 物品代码::应急治疗针, 6).as<背包_道具基类>()->数据["属性"] = Dict{{属性代码::生命恢复, 10}};
         },
         [](S& f) { EXPECT_EQ(f.生命(f.友), 5010); }, 1, Dict{{"装备编号", 6}}},
        {卡牌号::渔网束缚, 目标::中敌, nullptr,
         [](S& f) { EXPECT_TRUE(f.有状态(f.中(), 状态号::晕眩) || f.有状态(f.中(), 状态号::缴械)); }},
        {卡牌号::身若游龙, 目标::直接, [&](战斗夹具& t, S& f) { 装(t, f, 物品代码::黑色片刀, 4); },
         [](S& f) {
             // Played from distance 4, the card closes the gap to 1 in one go.
             EXPECT_EQ(f.w->距离(), 1);
             EXPECT_TRUE(f.有状态(f.我, 状态号::战斗狂暴));
         },
         4},
        {卡牌号::钩锁飞斧, 目标::中敌,
         [&](战斗夹具& t, S& f) {
             装(t, f, 物品代码::伐木斧, 4);
             f.我->英雄->数据["技能"][技能号::钩锁飞斧] = 1;
         },
         [](S& f) {
             double cap = f.物品(4).as<背包_道具基类>()->取物品耐久度().get("耐久度上限", 0).f();
             // One point is the normal wear of an attack, as in the row for 攻击; the other 5 are
             // the extra loss that the card text names up to level 2.
             EXPECT_EQ(f.耐久(4), cap - 6);
         },
         1, Dict{{"装备编号", 4}}},
        {卡牌号::鞭挞, 目标::中敌, nullptr, [](S& f) { EXPECT_TRUE(f.附加(f.明细()[0], 状态号::流血)); }},
        {卡牌号::缠绕, 目标::中敌, nullptr,
         [](S& f) {
             bool bound = f.有状态(f.中(), 状态号::缴械) || f.有状态(f.中(), 状态号::束缚);
             bool missed = false;
             for (size_t i = f.日志起点; i < f.w->显示日志.size(); ++i)
                 missed |= f.w->显示日志[i].参数 == Var("bgm/punch_short_whoosh_16.wav");
             // Both values are plain yes or no, so unequal means either a state on the target or
             // the sound of a miss, not both and not neither.
             EXPECT_NE(bound, missed);
             EXPECT_TRUE(f.明细().empty());
         }},
        {卡牌号::投石, 目标::中敌, nullptr,
         [](S& f) {
             EXPECT_EQ(f.明细()[0].get("伤害", Dict{}).get("毒素伤害", 0).f() >= 7, true);
             EXPECT_TRUE(f.附加(f.明细()[0], 状态号::破甲));
         }},
        {卡牌号::狂暴打击, 目标::中敌, nullptr,
         [](S& f) { EXPECT_EQ(f.明细()[0].get("伤害", Dict{}).get("毒素伤害", 0).f() >= 11, true); }},
        {卡牌号::电击, 目标::中敌, nullptr, [](S& f) { EXPECT_EQ(f.明细().size(), 4u); }},
        {卡牌号::反击之舞, 目标::直接, [&](战斗夹具& t, S& f) { 装(t, f, 物品代码::黑色片刀, 4); },
         [](S& f) { EXPECT_TRUE(f.有状态(f.我, 状态号::反击之舞)); }, 1, Dict{{"装备编号", 4}}},
        {卡牌号::震山之跃, 目标::直接, nullptr,
         [&](S& f) {
             // As many attacks as there are enemies, the one in the second row included. The leap
             // also brings the distance from 5 down to 1.
             EXPECT_EQ(f.明细().size(), 4u);
             EXPECT_EQ(f.w->距离(), 1);
             EXPECT_EQ(f.明细()[0].get("伤害", Dict{}).get("真实伤害", 0).f(), 12);
         },
         5},
        {卡牌号::超重拳, 目标::中敌, nullptr,
         [](S& f) { EXPECT_EQ(f.明细()[0].get("伤害", Dict{}).get("钝击伤害", 0).f(), 14); }},  // 10 + int(0.1 × 20 + 0.5 × √20)
        {卡牌号::超超超重拳, 目标::中敌, nullptr,
         [](S& f) { EXPECT_EQ(f.明细()[0].get("伤害", Dict{}).get("钝击伤害", 0).f(), 16); }},  // 10 + int(0.1 × 20 + √20)
        {卡牌号::飞冲肩, 目标::中敌, nullptr,
         [](S& f) {
             Var d = f.明细()[0].get("伤害", Dict{});
             EXPECT_EQ(d.get("钝击伤害", 0).f(), 20);
             EXPECT_EQ(d.get("锋锐伤害", 0).f(), 20);
         }},
        {卡牌号::血之屠戮, 目标::中敌,
         [&](战斗夹具& t, S& f) {
             装(t, f, 物品代码::神王_血之屠戮, 4);
             f.我->英雄->数据["技能"][技能号::血之屠戮] = 1;
             // Overrides the 5000 from the setup so that this blow is sure to kill if it lands,
             // which is the case the row is about.
             f.中()->英雄->战斗数据["生命"] = 1;
         },
         [](S& f) {
             EXPECT_FALSE(f.中()->能否释放);
             // Compares pointers: the very card that was played must still be in the list after
             // the kill, not a new one with the same number. The points are back at, or still at,
             // 10.
             EXPECT_TRUE(std::find(f.w->卡牌数组.begin(), f.w->卡牌数组.end(), f.卡) != f.w->卡牌数组.end());
             EXPECT_EQ(f.行动力(), 10);
         },
         2, Dict{{"装备编号", 4}}},
        {卡牌号::火力覆盖, 目标::中敌, [&](战斗夹具& t, S& f) { 装(t, f, 物品代码::浮游炮, 5); },
         [&](S& f) {
             EXPECT_EQ(f.明细().size(), 3u);
             for (NEWZDYX* u : f.敌) EXPECT_TRUE(扣血(f, u));
         },
         2, Dict{{"装备编号", 5}}},
    };
    // Collects the ids that had a row, for the completeness check after the loop.
    std::set<int> covered;
    for (const 卡例& c : rows) {
        SCOPED_TRACE(ClassBattleSkill->卡牌(c.编号)->名称);
        covered.insert(c.编号);
        // A new window and new units for each row, but the random generator is not seeded again.
        // What a row draws depends on the rows before it, so inserting or moving a row can change
        // random results further down.
        场 f = 布置(c.距离);
        // Has to come before the card is built, because the card takes its range from the item
        // equipped here.
        if (c.准备) c.准备(*this, f);
        // A deck entry of an item carries the item's range, as the deck builds it.
        Dict entry = c.卡牌覆盖.duplicate(true);
        // Works on a copy, since the rows are constant. Only a card that names an equipment slot
        // has an item to ask, and that slot must have been filled by the preparation.
        if (entry.has("装备编号")) {
            Var it = f.物品(entry.get("装备编号", 0).ii());
            entry.set("装备距离", 战斗::属性值(it.as<背包_道具基类>()->取属性(Dict{{"战斗", true}}), 属性代码::范围));
        }
        f.卡 = 手牌(f.w, c.编号, 我方, entry);
        // Counted after the preparation and the card itself, so extra cards dealt by a row are
        // part of the number.
        f.手牌前 = static_cast<int>(f.w->卡牌数组.size());
        f.距离前 = f.w->距离();
        f.日志起点 = f.w->显示日志.size();
        战斗::出牌目标 target = c.对象 == 目标::直接 ? 战斗::出牌目标::直接()
                                : 战斗::出牌目标::对(c.对象 == 目标::友军 ? f.友 : f.中());
        // Asks first whether the play is allowed. A refused card is reported here, apart from the
        // failures its missing effect would cause further on.
        EXPECT_TRUE(f.w->检测使用(f.我, target, f.卡->数据, c.对象 == 目标::直接 ? 0 : 1).可用);
        // The play is a routine that advances with the tree; this steps it to its end, so the
        // check sees the finished result.
        跑完(f.w->使用卡牌(f.我, target, 战斗::卡牌引用(f.卡)));
        c.检查(f);
        f.w->queue_free();
        // Gives the tree a step to carry out the release before the next row opens its own window.
        tree.step(0.01);
    }
    // Every card from 逃跑 to 火力覆盖 has a row.
    for (int id = 卡牌号::逃跑; id <= 卡牌号::火力覆盖; ++id) EXPECT_TRUE(covered.count(id)) << id;
    // Every one of them has an effect of its own.
    for (int id = 卡牌号::逃跑 + 1; id <= 卡牌号::火力覆盖; ++id) EXPECT_TRUE(战斗::效果表().count(id)) << id;
}

// The numbers of the strength, constitution and agility cards at two levels each,
// worked by hand from the cards' rules (√ the square root, int() dropping the
// fraction); the blunt damage shown is after the strength bonus deepens it, times
// the critical factor when the hit was critical.
TEST_F(全卡测试, 力量体质敏捷牌的数值按两档手算) {
    // One level of an attribute with the numbers expected at it. The attribute is laid over the
    // defaults of 布置, so a row about 力量 still runs with 体质 25.
    struct 档 {
        Dict 属性;
        std::vector<double> 值;  // the numbers the row checks, in its order
    };
    // A card measured twice. 读 must return its numbers in the order of 值, since the two lists are
    // compared as wholes.
    struct 行 {
        int 编号;
        目标 对象;
        std::function<void(战斗夹具&, 场&)> 准备;
        std::function<std::vector<double>(场&)> 读;
        档 低, 高;
    };
    // Undoes a critical hit before comparing. With a factor of 1.5, a recorded 21 reads as 14
    // again; without a critical the value passes unchanged.
    auto 钝击 = [](const Dict& d) {
        const double v = d.get("伤害", Dict{}).get("钝击伤害", 0).f();
        return d.get("暴击", false).truthy() ? std::trunc(v / d.get("X", 1).f()) : v;
    };
    const std::vector<行> rows = {
        // 轻拳: bonus int(0.3 × 力量 + 1.8 × √力量): 20 → 6 + 8.05 = 14, 100 → 30 + 18 = 48; blunt 4 × 1.14 = 4, 4 × 1.48 = 5.
        {卡牌号::轻拳, 目标::中敌, nullptr,
         [&](场& f) {
             // Uses at, which throws when no attack was traced, so a card that did nothing fails
             // the test instead of reading past the end.
             Dict d = f.明细().at(0);
             return std::vector<double>{d.get("D", Array{}).get(0, 0).f(), d.get("伤害", Dict{}).get("钝击伤害", 0).f()};
         },
         {Dict{{"力量", 20}}, {14, 4}}, {Dict{{"力量", 100}}, {48, 5}}},
        // 重拳: 2 × int(0.3 × 力量 + 2 × √力量): 20 → 2 × int(14.94) = 28, 100 → 2 × 50 = 100.
        {卡牌号::重拳, 目标::中敌, nullptr,
         [](场& f) { return std::vector<double>{f.明细().at(0).get("D", Array{}).get(0, 0).f()}; },
         {Dict{{"力量", 20}}, {28}}, {Dict{{"力量", 100}}, {100}}},
        // 撞击: int(0.1 × 力量 + 1.8 × √力量): 20 → int(10.05) = 10, 100 → 10 + 18 = 28.
        {卡牌号::撞击, 目标::中敌, nullptr,
         [](场& f) { return std::vector<double>{f.明细().at(0).get("D", Array{}).get(0, 0).f()}; },
         {Dict{{"力量", 20}}, {10}}, {Dict{{"力量", 100}}, {28}}},
        // 超重拳: blunt 10 + int(0.1 × 力量 + 0.5 × √力量): 20 → 10 + int(4.24) = 14, 100 → 10 + 15 = 25.
        {卡牌号::超重拳, 目标::中敌, nullptr, [&](场& f) { return std::vector<double>{钝击(f.明细().at(0))}; },
         {Dict{{"力量", 20}}, {14}}, {Dict{{"力量", 100}}, {25}}},
        // 超超超重拳: blunt 10 + int(0.1 × 力量 + √力量): 20 → 10 + int(6.47) = 16, 100 → 10 + 20 = 30.
        {卡牌号::超超超重拳, 目标::中敌, nullptr, [&](场& f) { return std::vector<double>{钝击(f.明细().at(0))}; },
         {Dict{{"力量", 20}}, {16}}, {Dict{{"力量", 100}}, {30}}},
        // 防御: int(0.01 × 体质 + √体质): 9 → 3, 25 → 5.
        {卡牌号::防御, 目标::直接, nullptr, [](场& f) { return std::vector<double>{static_cast<double>(f.护甲(f.我))}; },
         {Dict{{"体质", 9}}, {3}}, {Dict{{"体质", 25}}, {5}}},
        // 防御阵型: v = int(max(0.01 × 体质 + 0.3 × √体质, 1)): 25 → 1, 49 → int(2.59) = 2; the ally on the
        // left gains v, the unit 2v and 2v more.
        {卡牌号::防御阵型, 目标::直接, nullptr,
         [](场& f) { return std::vector<double>{static_cast<double>(f.护甲(f.友)), static_cast<double>(f.护甲(f.我))}; },
         {Dict{{"体质", 25}}, {1, 4}}, {Dict{{"体质", 49}}, {2, 8}}},
    };
    for (const 行& r : rows)
        for (int level = 0; level < 2; ++level) {
            const 档& d = level ? r.高 : r.低;
            SCOPED_TRACE(ClassBattleSkill->卡牌(r.编号)->名称 + " " + d.属性.begin()->first.str() + " " +
                         d.属性.begin()->second.str());
            // Each level gets its own field, so armour or damage from the low one cannot leak into
            // the high one.
            场 f = 布置(1, d.属性);
            if (r.准备) r.准备(*this, f);
            f.卡 = 手牌(f.w, r.编号, 我方);
            f.日志起点 = f.w->显示日志.size();
            战斗::出牌目标 target = r.对象 == 目标::直接 ? 战斗::出牌目标::直接() : 战斗::出牌目标::对(f.中());
            跑完(f.w->使用卡牌(f.我, target, 战斗::卡牌引用(f.卡)));
            // Compares length as well as values, and exactly: the expected numbers are whole
            // because the rules drop their fractions.
            EXPECT_EQ(r.读(f), d.值);
            f.w->queue_free();
            tree.step(0.01);
        }
    // 旋风斩 with an axe: min(9, 1 + int((0.01 × 敏捷 + 5 × √敏捷) / 10)) swings, 16 → 1 + int(2.016) = 3,
    // 3000 → 9; each swing's weapon bonus int(uniform [−20, 80)) + 10 L, so the same draws at level 3
    // give every swing 20 more than at level 1.
    auto 旋风 = [this](int agility, int level) {
        // Seeded inside the helper, so each call starts from the same draws. Without it the
        // comparison of level 1 with level 3 would measure luck as well as level.
        eng::Random::game().seed_with(11);
        场 f = 布置(1, Dict{{"敏捷", agility}});
        装备(f.我->英雄, 物品代码::伐木斧, 4);
        f.我->英雄->数据["技能"][技能号::旋风斩] = level;
        Dict entry{{"装备编号", 4},
                   {"装备距离", 战斗::属性值(f.物品(4).as<背包_道具基类>()->取属性(Dict{{"战斗", true}}), 属性代码::范围)}};
        f.卡 = 手牌(f.w, 卡牌号::旋风斩, 我方, entry);
        f.日志起点 = f.w->显示日志.size();
        跑完(f.w->使用卡牌(f.我, 战斗::出牌目标::对(f.中()), 战斗::卡牌引用(f.卡)));
        std::vector<double> bonus;
        // The same slot of the trace that the row for 处决 reads: the percentage added to the
        // weapon's damage, one entry for each swing.
        for (const Dict& d : f.明细()) bonus.push_back(d.get("W", Array{}).get(4, 0).f());
        f.w->queue_free();
        tree.step(0.01);
        return bonus;
    };
    EXPECT_EQ(旋风(3000, 1).size(), 9u);
    const std::vector<double> one = 旋风(16, 1), three = 旋风(16, 3);
    // These stop the test on a wrong count, because the loop below reads three entries from both
    // lists.
    ASSERT_EQ(one.size(), 3u);
    ASSERT_EQ(three.size(), 3u);
    // 10 × 3 - 10 × 1 = 20. Taking the difference cancels the random part and whatever else adds
    // equally to both, so neither has to be known.
    for (size_t i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(three[i] - one[i], 20) << "swing " << i;
}

}  // namespace
}  // namespace battletest
