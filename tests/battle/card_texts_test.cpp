// The live card texts: every text at every level of its skill, for a weak, a
// strong and a sturdy unit, reads as written, each number worked from the card's
// rule (the strength and constitution numbers by hand, below) and closed in its
// own colour mark.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <regex>

#include "battle/CardTexts.h"
#include "engine/Var.h"
#include "fixtures/GameWorld.h"
#include "skills/BattleSkillTables.h"
#include "skills/SkillIds.h"

namespace {

using eng::Dict;
using eng::Var;
using std::string;
using std::to_string;

string H(int n) { return "[color=#61a693]" + to_string(n) + "[/color]"; }
string H(const string& s) { return "[color=#61a693]" + s + "[/color]"; }
// Drops the fraction towards zero, so 13.09 gives 13 and -0.5 gives 0. Where this call sits in a
// formula decides the number: rounding a sum once can differ from rounding its parts.
int I(double x) { return static_cast<int>(std::trunc(x)); }

// One column of inputs and answers. The last five fields are typed in as results, so a wrong
// formula in the game cannot be repeated here by the same mistake; changing a strength or
// constitution means working them out again.
struct 单位 {
    const char* 名;
    double 力量, 体质, 敏捷;
    int 行动力;
    double 护甲;
    int 距离, 弹药;
    // Worked by hand for this unit: 轻拳 int(0.3 力量 + 1.8 √力量), 重拳 2 int(0.3 力量 + 2 √力量),
    // 撞击 int(0.1 力量 + 1.8 √力量), 防御 int(0.01 体质 + √体质), 防御阵型 int(max(0.01 体质 + 0.3 √体质, 1)).
    int 轻拳, 重拳, 撞击, 防御, 防御阵型;
};

// The texts as the card descriptions write them, the corrections included.
using 期望 = std::function<string(const 单位&, int L)>;
// Maps a card id to a function that writes the whole expected sentence for a unit and a skill
// level. Cards without a skill get level 0 and ignore it.
const std::map<int, 期望>& 期望表() {
    static const std::map<int, 期望> t = {
        {卡牌号::轻拳, [](const 单位& u, int) { return "造成4点钝击伤害，并基于力量获得额外的" + H(u.轻拳) + "%伤害加成。"; }},
        {卡牌号::重拳, [](const 单位& u, int) { return "造成5点钝击伤害，并基于力量获得额外的" + H(u.重拳) + "%伤害加成。"; }},
        {卡牌号::防御, [](const 单位& u, int) { return "获得" + H(u.防御) + "点护甲。"; }},
        {卡牌号::防御阵型,
         [](const 单位& u, int) {
             // The same amount appears twice in the sentence, 4 and 4 for the sturdy unit.
             string a = H(u.防御阵型);
             return "自身获得" + a + "点护甲，且每与一名有护甲的友军相邻，额外获得" + a + "点护甲。";
         }},
        {卡牌号::蜂袭,
         [](const 单位&, int L) {
             // Levels 0, 1 and 2 give 30, 40 and 50% for three hits; from level 3 the percentage
             // stays at 50 and a fourth hit is added.
             if (L <= 2) return "以" + H(30 + 10 * L) + "%的武器伤害攻击目标三次。";
             return "以" + H(50) + "%的武器伤害攻击目标四次。";
         }},
        {卡牌号::恩赐解脱, [](const 单位&, int L) { return "攻击目标一次，目标身上每层【流血】状态会令伤害增加" + H(10 + 5 * L) + "%。"; }},
        {卡牌号::破甲斩,
         [](const 单位&, int L) { return "以" + H(100 + 10 * L) + "%武器伤害攻击目标一次，此次攻击获得" + H(10 * L) + "%锋锐穿透。"; }},
        {卡牌号::缴械斩,
         [](const 单位& u, int L) {
             // A minus sign comes with the number, a plus has to be written: level 1 reads -15,
             // level 2 reads +0.
             int hit = -30 + 15 * L;
             return "以100%武器伤害攻击目标，此次攻击命中修正" + H((hit >= 0 ? "+" : "") + to_string(hit)) + "，且有" +
                    H(20 + 10 * L + I(u.敏捷)) + "%概率附加【缴械】状态2回合。\n【缴械】:无法使用武器技能。";
         }},
        {卡牌号::刺穿,
         [](const 单位&, int L) {
             return "以" + H(100 + 15 * L) + "%的武器伤害攻击目标和其身后一格的单位，此次攻击附带" + H(6 * L) + "%锋锐穿透。";
         }},
        {卡牌号::盾击,
         [](const 单位& u, int L) {
             // For the strong unit at level 1 the chance is 5 + 10 + int(2.7 + 10.39) = 28%.
             return "以" + H(90 + 10 * L) + "%的武器伤害攻击目标并迫使敌方后退2距离，且有" +
                    H(5 + 10 * L + I(0.1 * u.力量 + 2 * std::sqrt(u.力量))) + "%的概率使其【晕眩】。\n【晕眩】:跳过其的回合。";
         }},
        {卡牌号::坚决之心,
         [](const 单位&, int L) {
             return "获得" + H(3 * L) +
                    "层【坚决之心】。\n【坚决之心】:获得3%的锋锐抗性和3%的钝击抗性，持续2回合，至多叠加至15层，每次受到伤害会叠加1层。";
         }},
        {卡牌号::当头一棒,
         [](const 单位&, int L) { return "对目标造成" + H(100 + 15 * L) + "%武器伤害，这次攻击必定命中头部。若产生暴击，则晕眩目标2回合。"; }},
        {卡牌号::秋风扫落叶,
         [](const 单位& u, int L) {
             return "攻击目标和目标横向相邻的单位，这次攻击造成" + H(50 + 20 * L) + "%的武器伤害且必定命中腿部。这次攻击有" +
                    H(20 + 10 * L + I(u.力量)) + "%概率附加2回合【不稳】状态。\n【不稳】:降低35%敏捷、20%力量。";
         }},
        {卡牌号::处决,
         [](const 单位& u, int L) {
             // Each point of 行动力 beyond the first two compounds the bonus. The strong unit has 6,
             // so four rounds at level 1 go 115.5, 132.55, 151.305, 171.9355, and the text shows
             // 71. The fraction is dropped once, at the end.
             double x = 100;
             for (int i = 0; i < u.行动力 - 2; ++i) x = (x + 5 * L) * 1.1;
             return "以100%的武器伤害攻击目标单位，这个技能会消耗所有剩余体力并增加" + H(I(x - 100)) + "%伤害。";
         }},
        {卡牌号::旋风斩,
         [](const 单位& u, int L) {
             // The sturdy unit, with 敏捷 16, gets 1 + int(20.16 / 10) = 3 swings.
             int swings = std::min(9, 1 + I((0.01 * u.敏捷 + 5 * std::sqrt(u.敏捷)) / 10));
             return "攻击" + H(swings) + "次，这些攻击的伤害会在" + H(to_string(80 + 10 * L) + "~" + to_string(180 + 10 * L)) +
                    "%间随机浮动，且有概率转而攻击目标相邻的单位。";
         }},
        {卡牌号::重锤,
         [](const 单位&, int L) {
             return "造成" + H(135 + 10 * L) + "%钝击伤害。附带额外" + H(2 + L) + "点钝击伤害，命中率 - " + H(L >= 3 ? 20 : 35) + "。";
         }},
        {卡牌号::巨人的威吓,
         [](const 单位&, int L) {
             // Below level 2 there is no range to show, and the plain 1 carries no colour mark.
             string layers = L >= 2 ? H("1~" + to_string(L)) : "1";
             return H(20 + 15 * L) + "%概率对目标附加" + layers + "层【破甲】(减少所有抗性10%)，" + H(5 + 5 * L) +
                    "%概率对目标附加【晕眩】(跳过其回合)。";
         }},
        {卡牌号::蓄力一击,
         [](const 单位&, int L) {
             return "瞄准目标并获得" + H(1 + L) +
                    "层【蓄势待发】状态，被攻击会移除1层【蓄势待发】。下个回合开始时攻击指定目标，且每层【蓄势待发】增加25%的武器伤害和5%暴击率。";
         }},
        {卡牌号::瞄准射击,
         [](const 单位& u, int) {
             return "以100%武器伤害射击1次，这次射击的范围 + 2且命中率 + 20，且额外造成" + H(3 * u.距离) + "%伤害(基于距离增加)。";
         }},
        {卡牌号::倾泻子弹,
         [](const 单位& u, int) {
             // The limit is mentioned when the wish exceeds the ammunition, not when they are
             // equal: the weak unit wants 2 + int(5.5 / 6) = 2, holds 2, and gets the plain
             // sentence.
             int n = 2 + I(u.敏捷 / 6);
             if (n > u.弹药) return "以100%武器伤害射击" + H(u.弹药) + "次(受剩余弹药数限制)。\n这些射击不会暴击。";
             return "以100%武器伤害射击" + H(n) + "次。\n这些射击不会暴击。";
         }},
        {卡牌号::撞击,
         [](const 单位& u, int) {
             return "造成随机" + H("3~5") + "点钝击伤害，并基于力量获得额外的" + H(u.撞击) +
                    "%伤害加成。\n若命中目标则对目标附加【蹒跚】状态，否则对自身附加【蹒跚】状态。\n【蹒跚】:敏捷-35%、幸运-15%。";
         }},
        {卡牌号::硬碰硬, [](const 单位& u, int) { return "对目标造成" + H(I(2 * u.护甲)) + "的钝击伤害(200%的护甲)。"; }},
        {卡牌号::钩锁飞斧,
         [](const 单位&, int L) {
             // Indexed by level, with levels above 3 held at the last entry; the durability note
             // disappears at the same level 3.
             static const int damage[] = {60, 80, 100, 110};
             string text = "对目标造成" + H(damage[std::min(L, 3)]) + "%伤害，范围 + " + to_string(2 + L) + "，命中率会随距离下降。";
             return L <= 2 ? text + "（本次攻击武器耐久度损失+5）。" : text;
         }},
        {卡牌号::逃跑,
         [](const 单位& u, int L) {
             // The fraction is dropped before the level bonus is added. The weak unit at level 1
             // has int(10 + 5.5 × 4) + 15 = 47%; the clamp keeps high levels at 100.
             int chance = std::clamp(I(10 + u.敏捷 * u.距离) + 15 * L, 0, 100);
             return "当前有" + H(chance) + "%概率逃离现场。英雄敏捷和敌我距离会增加逃跑的成功率。";
         }},
    };
    return t;
}

const 单位 kUnits[] = {
    // 力量 3: 0.9 + 3.118 = 4, 2 × int(0.9 + 3.464) = 8, int(0.3 + 3.118) = 3; 体质 4: int(0.04 + 2) = 2, max(0.64, 1) = 1.
    {"weak", 3, 4, 5.5, 4, 3, 4, 2, 4, 8, 3, 2, 1},
    // 力量 27: int(8.1 + 9.353) = 17, 2 × int(8.1 + 10.392) = 36, int(2.7 + 9.353) = 12; 体质 16: int(0.16 + 4) = 4, int(1.36) = 1.
    {"strong", 27, 16, 13, 6, 9, 2, 30, 17, 36, 12, 4, 1},
    // 力量 100: 30 + 18 = 48, 2 × (30 + 20) = 100, 10 + 18 = 28; 体质 100: int(1 + 10) = 11, int(1 + 3) = 4.
    {"sturdy", 100, 100, 16, 5, 0, 3, 6, 48, 100, 28, 11, 4},
};

class 卡牌介绍测试 : public ::testing::Test {
protected:
    void SetUp() override { 测试::开始游戏世界(); }
};

TEST_F(卡牌介绍测试, 二十四种牌每级每种单位的文字与数字) {
    // Equal sizes together with the lookup in the loop catch a card added on one side alone.
    ASSERT_EQ(卡牌介绍::表().size(), 24u);
    ASSERT_EQ(期望表().size(), 24u);
    // The inner part may not contain another opening bracket, so a nested or unclosed mark fails
    // to match and leaves its bracket behind for the check below.
    const std::regex mark(R"(\[color=#61a693\]([^\[]*)\[/color\])");
    // Accepts an optional sign and an optional range, such as -15, +0 or 80~180; a unit sign or a
    // space inside a mark fails.
    const std::regex number(R"([+-]?\d+(~\d+)?)");
    for (const 卡牌介绍::项& e : 卡牌介绍::表()) {
        auto want = 期望表().find(e.卡牌);
        ASSERT_NE(want, 期望表().end()) << "card " << e.卡牌;
        // A card with no skill runs through the level loop once, at 0; otherwise level 0, the
        // unlearned skill, is tried as well as each level up to the highest.
        int top = e.技能 ? ClassBattleSkill->最大等级(e.技能) : 0;
        if (e.技能) {
            EXPECT_GT(top, 0) << "skill " << e.技能;
        }
        for (const 单位& u : kUnits)
            for (int L = 0; L <= top; ++L) {
                SCOPED_TRACE(ClassBattleSkill->卡牌(e.卡牌)->名称 + " " + u.名 + " L" + to_string(L));
                Dict skills;
                if (e.技能) skills.set(e.技能, L);
                卡牌介绍::依据 d;
                d.视图 = Dict{{"力量", u.力量}, {"体质", u.体质}, {"敏捷", u.敏捷}, {"技能", skills}};
                d.行动力 = u.行动力;
                d.护甲 = u.护甲;
                d.距离 = u.距离;
                d.弹药 = u.弹药;
                std::optional<string> got = 卡牌介绍::生成(e.卡牌, d);
                ASSERT_TRUE(got);
                EXPECT_EQ(*got, want->second(u, L));
                // Every mark holds one number (or one range) and closes right after it.
                string rest = std::regex_replace(*got, mark, "");
                // The sentences use 【】 for state names, so a plain bracket still here can come
                // from a broken mark alone.
                EXPECT_EQ(rest.find('['), string::npos) << *got;
                for (auto it = std::sregex_iterator(got->begin(), got->end(), mark); it != std::sregex_iterator(); ++it)
                    EXPECT_TRUE(std::regex_match((*it)[1].str(), number)) << (*it)[1].str();
            }
    }
}

TEST_F(卡牌介绍测试, 没有实时文字的牌保留表格文字) {
    卡牌介绍::依据 d;
    d.视图 = Dict{{"力量", 10}, {"体质", 10}, {"敏捷", 10}};
    // An empty result is how the generator says it has no text of its own for a card.
    for (int id : {卡牌号::攻击, 卡牌号::移动, 卡牌号::思考, 卡牌号::射击, 卡牌号::治疗}) EXPECT_FALSE(卡牌介绍::生成(id, d)) << id;
}

}  // namespace
