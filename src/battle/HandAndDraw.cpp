// Hands and the draw: the weighted draw from a fresh deck with its escape,
// throw, formation and paralysis rules, putting single cards in, the layout
// of the player's hand (only the first 10 + 2 × 战斗思维 cards show and can
// be played), the discard at every turn end and the removal by item slot.
#include <algorithm>

#include <spdlog/spdlog.h>

#include "battle/BattleWindow.h"
#include "battle/CardNumbers.h"
#include "battle/CardView.h"
#include "battle/UnitCard.h"
#include "heroes/HeroIds.h"
#include "skills/BattleSkillTables.h"
#include "state/Lord.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 战斗;

namespace {
constexpr int 抽卡上限 = 40;

int 等级和(const NNZD& w, 阵营 side) {
    int sum = 0;
    for (const 场上条目& e : w.场上单位[侧(side)])
        if (e.单位->英雄) sum += e.单位->英雄->数据.get("等级", 1).ii(1);
    return sum;
}
}  // namespace

eng::Task<> NNZD::抽卡(NEWZDYX* 来源, int 数量) {
    if (!来源 || !来源->英雄) co_return;
    阵营 side = 来源->阵营;
    Var R = 来源->英雄->取数据(Dict{{"战斗", true}, {"资源", 背包指针(side)}});
    // The draw takes cards out and reweighs the escape card: its own list over the
    // record's cards, which are shared; the escape card is copied before it changes.
    Array deck = R.get("卡牌", Array{}).arr().duplicate(false);
    int paralysis = 来源->英雄->取状态层数_直接(状态号::麻痹);
    数量 = std::min(数量, 抽卡上限);
    // The escape card: none where escape is forbidden, and likelier against stronger foes.
    int own = 等级和(*this, side), other = 等级和(*this, !side);
    bool may_flee = 战场数据.get("允许逃跑", true).truthy();
    for (Var& e : deck)
        if (e.get("编号", -1).ii(-1) == 卡牌号::逃跑) {
            const double weight = 卡牌数值::逃跑_抽取权重(e.get("概率", 0).f(), own, other, may_flee);
            e = e.duplicate(false);
            e["概率"] = weight;
        }
    int able = 0;
    for (const 场上条目& en : 场上单位[侧(side)])
        if (en.单位->能否释放) ++able;
    std::vector<Card*>& hand = 卡牌指针(side);
    int dealt = 0;
    for (int n = 0; n < 数量 && !deck.empty(); ++n) {
        Var pick = Lord->权重随机(deck);
        if (pick.is_null()) break;
        int id = pick.get("编号", -1).ii(-1);
        size_t at = static_cast<size_t>(pick.get("序号", 0).i());
        bool leaves = id == 卡牌号::逃跑 || (id == 卡牌号::投掷 && pick.has("装备编号")) ||
                      (id == 卡牌号::防御阵型 && able < 2);
        if (leaves && at < deck.size()) deck.erase(at);
        // Each card dealt gets its own record, even when one entry is dealt twice.
        Var record = ClassBattleSkill->补全卡牌(pick.duplicate(true));
        for (int i = 0; i < paralysis; ++i)
            if (随机(0, 100) > 50) record["费用修正"] = record.get("费用修正", 0).i() + 1;
        std::unique_ptr<Card> made = 创建卡牌视图();
        made->数据 = record;
        Card* c = (side == 我方 ? 手牌区_ : 敌方手牌区_)->add_child(std::move(made));
        c->刷新();
        hand.push_back(c);
        ++dealt;
    }
    刷新卡牌位置();
    std::vector<卡牌引用> fresh;
    for (size_t i = hand.size() - static_cast<size_t>(dealt); i < hand.size(); ++i) fresh.emplace_back(hand[i]);
    for (const 卡牌引用& ref : fresh) {
        if (!ref.存在()) continue;
        卡牌入场(ref.视图);
        co_await 等待_倍速(0.04);
    }
    co_await 等待(0.01);
}

Card* NNZD::加入卡牌(Var 卡牌, 阵营 side, bool 最前方) {
    Var record = ClassBattleSkill->补全卡牌(卡牌);
    std::unique_ptr<Card> made = 创建卡牌视图();
    made->数据 = record;
    Card* c = (side == 我方 ? 手牌区_ : 敌方手牌区_)->add_child(std::move(made));
    c->刷新();
    std::vector<Card*>& hand = 卡牌指针(side);
    if (最前方) hand.insert(hand.begin(), c);
    else hand.push_back(c);
    if (side == 我方) 卡牌入场(c);
    刷新卡牌位置();
    return c;
}

int NNZD::可出牌上限() const { return 10 + 2 * (行动英雄 ? 思维等级_ : 0); }

bool NNZD::可见可用(const Card* c) const {
    const auto& hand = 卡牌数组;
    auto it = std::find(hand.begin(), hand.end(), c);
    if (it == hand.end()) return std::find(敌方卡牌数组.begin(), 敌方卡牌数组.end(), c) != 敌方卡牌数组.end();
    return it - hand.begin() < 可出牌上限();
}

void NNZD::刷新卡牌位置() {
    // The grid is limit / 2 columns wide; the screen places the shown cards in it.
    int limit = 可出牌上限();
    for (size_t i = 0; i < 卡牌数组.size(); ++i) {
        Card* c = 卡牌数组[i];
        c->编号 = static_cast<int>(i);
        bool shown = static_cast<int>(i) < limit;
        c->set_visible(shown);
        if (shown) c->刷新();
    }
    for (size_t i = 0; i < 敌方卡牌数组.size(); ++i) 敌方卡牌数组[i]->编号 = static_cast<int>(i);
    记录("手牌布局", nullptr, static_cast<int64_t>(卡牌数组.size()));
    排列手牌((limit + 1) / 2);
}

void NNZD::销毁卡牌(Card* c) {
    if (!c) return;
    for (auto* hand : {&卡牌数组, &敌方卡牌数组}) hand->erase(std::remove(hand->begin(), hand->end(), c), hand->end());
    c->queue_free();
}

void NNZD::移除所有牌() {
    for (auto* hand : {&卡牌数组, &敌方卡牌数组}) {
        for (Card* c : *hand) c->queue_free();
        hand->clear();
    }
}

void NNZD::移除指定装备编号卡牌(int 装备编号) {
    阵营 side = 行动英雄 ? 行动英雄->阵营 : 我方;
    std::vector<Card*> hand = 卡牌指针(side);
    for (Card* c : hand)
        if (c->数据.has("装备编号") && c->数据.get("装备编号", -1).ii(-1) == 装备编号) 销毁卡牌(c);
    刷新卡牌位置();
}

void NNZD::移除空卡牌() {
    for (auto* hand : {&卡牌数组, &敌方卡牌数组})
        hand->erase(std::remove_if(hand->begin(), hand->end(), [](Card* c) { return !c || c->is_queued_for_deletion(); }),
                    hand->end());
}
