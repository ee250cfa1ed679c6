// The battle deck `卡牌`: rebuilt as the last stage of every derived record, so
// a changed weapon, a new skill, a disarm or an empty magazine shows in the next
// hand at once.
#include "engine/Random.h"
#include "heroes/HeroIds.h"
#include "heroes/HeroInternal.h"
#include "heroes/HeroTables.h"
#include "heroes/HeroUtil.h"
#include "items/ItemCatalogue.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 英雄工具;
using 英雄内部::级;

namespace {

Dict card(int id, int64_t weight) { return Dict{{"编号", id}, {"概率", weight}}; }

// The slot ties the card to the item it is played with, and the reach already includes any skill
// bonus the caller added.
Dict item_card(int id, int64_t weight, int slot, double reach) {
    Dict c = card(id, weight);
    c.set("装备编号", slot);
    c.set("装备距离", 数值(reach));
    return c;
}

struct 技法 {
    int 词条;
    std::vector<std::pair<int, int>> 技能与卡牌;  // skill id, card id
};

// A technique needs both halves: the item must carry the word and the hero must have the skill at
// level 1 or more. An item with several of these words collects the cards of each matching row.
const std::vector<技法>& techniques() {
    namespace 词 = 词条代码;
    static const std::vector<技法> t = {
        {词::匕首, {{技能号::蜂袭, 卡牌号::蜂袭}, {技能号::恩赐解脱, 卡牌号::恩赐解脱}}},
        {词::刀剑, {{技能号::破甲斩, 卡牌号::破甲斩}, {技能号::缴械斩, 卡牌号::缴械斩}, {技能号::反击之舞, 卡牌号::反击之舞}}},
        {词::长枪, {{技能号::刺穿, 卡牌号::刺穿}, {技能号::架枪, 卡牌号::架枪}}},
        {词::盾牌, {{技能号::盾击, 卡牌号::盾击}, {技能号::坚决之心, 卡牌号::坚决之心}}},
        {词::棍棒, {{技能号::当头一棒, 卡牌号::当头一棒}, {技能号::秋风扫落叶, 卡牌号::秋风扫落叶}}},
        {词::斧头,
         {{技能号::处决, 卡牌号::处决}, {技能号::旋风斩, 卡牌号::旋风斩}, {技能号::钩锁飞斧, 卡牌号::钩锁飞斧},
          {技能号::血之屠戮, 卡牌号::血之屠戮}}},
        {词::锤子, {{技能号::重锤, 卡牌号::重锤}, {技能号::巨人的威吓, 卡牌号::巨人的威吓}, {技能号::蓄力一击, 卡牌号::蓄力一击}}},
    };
    return t;
}

}  // namespace

namespace 英雄内部 {

int64_t 逃跑权重(const Var& cap, const Var& hp) {
    // Dividing by at least 1 keeps hit points of zero or below from breaking the quotient. With a
    // maximum of 100, 30 hit points give 250, raised to the floor of 500, and 7 give 1071. The
    // weight therefore leaves the floor only below about 15% of the maximum.
    double flee = (cap.is_int() && hp.is_int()) ? static_cast<double>((75 * cap.i()) / std::max<int64_t>(1, hp.i()))
                                                : 75 * cap.f() / std::max(1.0, hp.f());
    return static_cast<int64_t>(std::max(flee, 500.0));
}

Array 构建卡牌(英雄_数据基类& hero, const Var& rec, const Dict& 参数, const 视图集& views, int* 逃跑位置) {
    // Set first, so that the early return for templates with only their own cards reports that
    // there is no 逃跑 card.
    if (逃跑位置) *逃跑位置 = -1;
    Array deck;
    Var tpl = ClassHero->模板(static_cast<int>(hero.数据.get("编号", 0).f()));
    // Copies are dealt, so changing a card in this deck leaves the template as it was.
    for (const Var& c : tpl.get("自带卡牌").arr()) deck.push_back(c.duplicate(true));
    if (tpl.get("仅有自带卡牌", false).truthy()) return deck;

    Var skills = rec.get("技能");
    auto L = [&](int id) { return 级(skills, id); };
    // The share of the bare-hand weights that is left. A 双手武器 takes 1 and any other item 0.5, so
    // one such item leaves 轻拳 at 175 of 350. It can fall below 0, which is why it is clamped where
    // it is used.
    double f = 1;
    std::vector<std::pair<int, Var>> gloves;

    // Under 缴械 the whole item pass is skipped: no item cards are dealt, `f` stays 1 and `gloves`
    // stays empty, so the hero falls back on bare fists at full weight.
    if (!hero.是否有状态(状态号::缴械)) {
        bool fight = 参数.get("战斗", true).truthy();
        bool community = 参数.get("社区", true).truthy();
        namespace 词 = 词条代码;
        namespace 物 = 物品代码;
        Array resources = 参数.get("资源", nullptr).arr();
        for (int slot = 0; slot < 12; ++slot) {
            const Var& item = views.装备[static_cast<size_t>(slot)];
            if (!物品对象(item)) continue;
            Var view = 取属性(item, Dict{{"战斗", fight}, {"装备位", slot}, {"社区", community}});
            double reach = 范围(view);
            int code = static_cast<int>(view.get("编号", -1).f(-1));
            auto has = [&](int w) { return 视图有词条(view, w); };
            if (has(词::近战武器)) {
                Dict c = item_card(卡牌号::攻击, 500, slot, reach + (has(词::棍棒) ? L(技能号::伸缩自如) : 0));
                c.set("物品图标", view.get("图片", 0));
                deck.push_back(c);
            }
            f -= has(词::双手武器) ? 1 : 0.5;
            // Gloves are only gathered here, because their cards share a weight by the number of
            // gloves, known once all slots have been seen.
            if (has(词::拳套)) gloves.emplace_back(slot, view);
            for (const auto& t : techniques()) {
                if (!has(t.词条)) continue;
                for (const auto& [skill, cid] : t.技能与卡牌) {
                    if (L(skill) < 1) continue;
                    // This technique is bound to two particular items, so having the skill and
                    // another axe is not enough.
                    if (skill == 技能号::血之屠戮 && code != 物::神王_血之屠戮 && code != 物::神王_血之屠戮_削弱) continue;
                    double bonus = 0;
                    if (t.词条 == 词::棍棒) bonus = L(技能号::伸缩自如);
                    // Replaces the bonus rather than adding to it: level 3 lengthens the reach by
                    // 5.
                    if (skill == 技能号::钩锁飞斧) bonus = 2 + L(技能号::钩锁飞斧);
                    deck.push_back(item_card(cid, 500, slot, reach + bonus));
                }
            }
            if (has(词::远程武器)) {
                // A ranged weapon without a magazine (a sling, a bow of the old
                // kind) is always ready to shoot.
                bool loaded = view.get("弹药", 0).f() > 0 || !view.has("装填");
                if (loaded) {
                    // This item never gets the ordinary 射击 card; without 火力覆盖 it adds no shooting
                    // card at all.
                    if (code == 物::浮游炮) {
                        if (L(技能号::火力覆盖) > 0) deck.push_back(item_card(卡牌号::火力覆盖, 500, slot, reach));
                    } else {
                        deck.push_back(item_card(卡牌号::射击, 500, slot, reach));
                        if (L(技能号::瞄准射击) > 0) deck.push_back(item_card(卡牌号::瞄准射击, 500, slot, reach));
                        if (L(技能号::倾泻子弹) > 0) deck.push_back(item_card(卡牌号::倾泻子弹, 500, slot, reach));
                    }
                } else {
                    Var need = view.get("装填").get("需求").get("编号");
                    // A magazine that names no resource can be refilled freely. Otherwise one item
                    // among the passed 资源 must have the same 编号, and with no match the empty
                    // weapon gives neither a shot nor a reload card.
                    bool can = need.is_null() || (need.is_text() && need.text_ref().empty());
                    for (size_t i = 0; !can && i < resources.size(); ++i) {
                        if (auto res = 物品对象(resources[i]); res && res->数据.get("编号") == need) can = true;
                    }
                    if (can) {
                        Dict c = card(卡牌号::装弹, 500);
                        c.set("装备编号", slot);
                        if (L(技能号::快速装填) > 0) c.set("费用修正", -L(技能号::快速装填));
                        deck.push_back(c);
                    }
                }
            }
            if (has(词::投掷物)) {
                Dict c = item_card(卡牌号::投掷, 500, slot, reach + L(技能号::弹指神通));
                c.set("物品图标", view.get("图片", 0));
                int quick = L(技能号::举手之劳);
                // The chance in percent is 20 per skill level plus 敏捷: level 2 with 敏捷 8 gives 48.
                // The test of `quick` comes first, so a hero without the skill draws nothing from
                // the game generator; a draw here keeps the derived record from being reused.
                bool cheap = quick > 0 && eng::Random::game().range_f(0, 100) < 20.0 * quick + 读(rec, "敏捷");
                c.set("费用修正", cheap ? -1 : 0);
                deck.push_back(c);
            }
            if (code == 物::应急治疗针) {
                Dict c = item_card(卡牌号::治疗, 500, slot, reach);
                c.set("物品图标", view.get("图片", 0));
                deck.push_back(c);
            }
        }
    }

    double str = 读(rec, "力量");
    if (!gloves.empty()) {
        int64_t n = static_cast<int64_t>(gloves.size());
        for (const auto& [slot, view] : gloves) {
            double reach = 范围(view);
            // Integer division shares the weight among the gloves: two get 175 each, three get 116
            // each. `f` plays no part, so other items held do not lower these cards, and 硬碰硬 is
            // not dealt with gloves on.
            deck.push_back(item_card(卡牌号::轻拳, 350 / n, slot, reach));
            if (str > 6) deck.push_back(item_card(卡牌号::重拳, 250 / n, slot, reach));
        }
    } else {
        deck.push_back(card(卡牌号::轻拳, static_cast<int64_t>(取整(std::max(0.0, 350 * f)))));
        if (str > 6) deck.push_back(card(卡牌号::重拳, static_cast<int64_t>(取整(std::max(0.0, 250 * f)))));
        // Armour is read from the battle record, not the derived one, so outside battle it counts
        // as 0 and the weight is 50.
        deck.push_back(card(卡牌号::硬碰硬, hero.战斗数据.get("护甲", 0).f() > 0 ? 150 : 50));
    }

    if (L(技能号::丧尸技能) > 0) deck.push_back(card(卡牌号::啃咬, 500));
    if (L(技能号::喷吐毒液) > 0) deck.push_back(card(卡牌号::喷吐毒液, 500));
    if (L(技能号::吼叫) > 0) deck.push_back(card(卡牌号::吼叫, 300));
    if (L(技能号::战斗激励) > 0) deck.push_back(card(卡牌号::战斗激励, 300));
    if (L(技能号::邪教徒技能) > 0) {
        deck.push_back(card(卡牌号::饮用致幻药剂, 500));
        deck.push_back(card(卡牌号::祈祷, 500));
    }

    Dict move = card(卡牌号::移动, 400);
    // Each layer of 束缚 raises the cost of moving by one.
    move.set("费用修正", hero.取状态层数_直接(状态号::束缚));
    deck.push_back(move);
    deck.push_back(card(卡牌号::思考, 250));
    // The size before the push is the index the 逃跑 card will get. Later cards are only appended,
    // so the index stays right; inserting or sorting after this point would break it.
    if (逃跑位置) *逃跑位置 = static_cast<int>(deck.size());
    deck.push_back(card(卡牌号::逃跑, 逃跑权重(rec.get("生命上限"), rec.get("生命"))));
    deck.push_back(card(卡牌号::防御, 400));
    // The thresholds are strict and use derived values: exactly 6 gives no card, and a bonus from
    // equipment can bring one in.
    if (读(rec, "智慧") > 6) deck.push_back(card(卡牌号::重启, 100));
    if (读(rec, "敏捷") > 6) deck.push_back(card(卡牌号::不计代价, 150));
    return deck;
}

}  // namespace 英雄内部
