/*
 * Plays a game of twenty-one as a chain of conversation steps, each queueing its lines and then a
 * jump or a choice. No state is kept here: the steps pass the table along in 内置数据, where the seat
 * puts the bankroll, the stake step the bet and the deal a new deck and two empty hands. The two
 * turn steps then alternate until both sides stand or one goes over 21, and 输 or 赢 moves the
 * stake.
 */
#include "content/dialogues/Blackjack.h"

#include <algorithm>

#include "engine/Random.h"
#include "main/Main.h"
#include "state/CampData.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 对话件;

namespace 二十一点 {

Array 新牌组() {
    Array deck;
    for (int suit = 0; suit < 4; ++suit)
        for (int value = 1; value <= 13; ++value) deck.push_back(Dict{{"花色", suit}, {"点数", value}, {"显示", false}});
    eng::Random::game().shuffle(deck);
    return deck;
}

// Returns null on an empty deck, which callers must test for. With 52 cards the draw lies in [0,
// 51.99), so the index runs from 0 to 51; the min keeps it in the deck whatever the rounding.
Var 抽牌(Array& 牌组, bool 显示) {
    if (牌组.empty()) return Var();
    const auto n = static_cast<double>(牌组.size());
    const auto i = std::min(static_cast<size_t>(均匀(0, n - 0.01)), 牌组.size() - 1);
    Var card = 牌组[i];
    牌组.erase(i);
    card["显示"] = 显示;
    return card;
}

int 点数(const Array& 手牌) {
    int sum = 0;
    // A card without a value counts as 0. There is no second value for an ace and no cap on court
    // cards: 5, 10 and 13 make 28.
    for (const Var& c : 手牌) sum += c.get("点数", 0).ii();
    return sum;
}

// The higher his total, the rarer a draw: at 15 he draws when r is below 6, about 46 times in 100.
// With r in [0.1, 13) he always draws at 8 or less and never at 21.
bool 庄家拿牌(int 庄家点数, double r) { return 21 - 庄家点数 > r; }

// A bankroll of 320 against funds of 1200 gives 320. The result can fall below the minimum bet of
// 50, which the stake step makes up for.
int64_t 赌注上限(int64_t 庄家资金, int64_t 资金) { return std::min({庄家资金, int64_t{500}, 资金}); }

namespace {
const 角色 酒客{"酒客", 4};
const char* const 集名 = "红蜘蛛酒馆";
// Must stay above the strings built from it: globals of one source file are initialised in the
// order they are defined.
const std::string 前缀 = "旧金山_红蜘蛛酒馆_玩21点";
const std::string 菜单步 = 前缀 + "_选项";
const std::string 闲家轮 = 前缀 + "_闲家轮";
const std::string 庄家轮 = 前缀 + "_庄家轮";
const std::string 结算步 = 前缀 + "_结算";

// A step of the game, chained without a tap of its own: the entries before it are
// stepped through first.
Var 到(const std::string& 编号) { return 接续到(集名, 编号, {}, false); }
选项 去(std::string 文本, const std::string& 编号) { return 指向(集名, 编号, std::move(文本)); }

// A hand as the line shows it: the pictures, then the words on a line of their own.
std::string 手牌(const Var& 牌, const std::string& 话 = {}, bool 全部显示 = false) {
    const std::string cards = 主界面::计算卡牌图片描述(牌.is_array() ? 牌.arr() : Array{}, 全部显示);
    return 话.empty() ? cards : cards + "\n" + 话;
}

// The table's state; a step the console starts without a hand on the table does nothing.
bool 有牌局(const Dict& 内置, const char* 步) {
    // Stops at the first key that is missing and reports it. 本轮闲家拿牌 isn't asked for, since 庄家轮
    // reads it with a default of false.
    for (const char* k : {"资金", "赌注", "牌组", "庄家牌", "闲家牌"})
        if (!内置.get(k, {}).is_number() && !内置.get(k, {}).is_array()) {
            缺少(步, k);
            return false;
        }
    return true;
}

Array 牌(Dict& 内置, const char* 键) {
    // A missing or wrongly typed entry is replaced by an empty array in the record itself. The
    // array is returned by value, yet 发一张 erases and appends through what it gets, so the game
    // relies on copies of an Array sharing their contents.
    Var& v = 内置[键];
    if (!v.is_array()) v = Array{};
    return v.arr();
}

void 发一张(Dict& 内置, const char* 给谁, bool 显示) {
    Array deck = 牌(内置, "牌组");
    Var card = 抽牌(deck, 显示);
    // With the deck empty the hand stays as it was.
    if (!card.is_null()) 牌(内置, 给谁).push_back(card);
}

// Rule L: the stake to the patron.
void 输(Dict& 内置) {
    // With a stake of 50 and a bankroll of 300, the party loses 50 and the patron holds 350. The
    // caller queues the lines that follow.
    const int64_t stake = 内置.get("赌注", 0).i();
    变更资金(-stake);
    内置["资金"] = 内置.get("资金", 0).i() + stake;
}

// Rule W: the stake from the patron, the running total of winnings and its
// achievements; a patron left below 50 quits and the conversation ends.
void 赢(Dict& 内置) {
    const int64_t stake = 内置.get("赌注", 0).i();
    变更资金(stake);
    const int64_t left = 内置.get("资金", 0).i() - stake;
    内置["资金"] = left;
    // The total is kept in a switch, so it adds up over hands: 900 before and a stake of 150 make
    // 1050, which passes the first mark only.
    const int64_t won = 开关数("21点赢钱") + stake;
    设开关("21点赢钱", won);
    if (won >= 1000) 解锁成就(成就编号::赌怪);
    if (won >= 5000) 解锁成就(成就编号::赌魔);
    // Less than 50 can't cover the smallest bet, so no jump to the menu is queued: 220 less a
    // stake of 200 leaves 20 and ends the game, while exactly 50 plays on.
    if (left < 50) {
        排(Array{说(酒客, "见鬼，今天的手气也太背了……"), 说(酒客, "不玩了不玩了！我得回家再凑点本钱去。")});
        return;
    }
    排(Array{说(酒客, "行啊你，这把算你赢。"), 说(酒客, "再来一把？我就不信翻不了本。"), 到(菜单步)});
}
}  // namespace

std::vector<std::pair<std::string, 对话集::等待步>> 步骤() {
    std::vector<std::pair<std::string, 对话集::等待步>> out;
    auto add = [&out](std::string id, std::function<void(对话集::步参)> f) {
        // Wraps a plain function as a step; the co_return is what makes the lambda a coroutine. f
        // lives in the closure and not in the coroutine's frame, so the stored step must outlive a
        // task it has started.
        out.emplace_back(std::move(id), [f = std::move(f)](对话集::步参 p) -> eng::Task<> {
            f(std::move(p));
            co_return;
        });
    };

    // The seat: the patron's bankroll goes into the window's record with the first line.
    add(前缀, [](对话集::步参) {
        // Drawn when the party sits down and not for each hand, so wins and losses carry over to
        // the next one.
        const int64_t bank = eng::Random::game().range(200, 999);
        排(Array{带内置(旁白("酒馆角落里的一张圆桌旁，几个酒客正围着一副扑克牌吆五喝六。"), Dict{{"资金", bank}}),
                 旁白("[^队伍:0:名称^]拉开一把空椅子坐了下来。"), 说(主角, "你们在玩什么？"),
                 说(酒客, "21点。想玩的话，我先给你讲讲规矩，要么咱们直接开始？"), 到(菜单步)});
    });
    add(前缀 + "_介绍规则", [](对话集::步参) {
        const Array shown{Dict{{"花色", 0}, {"点数", 5}, {"显示", true}}, Dict{{"花色", 1}, {"点数", 9}}, Dict{{"花色", 2}, {"点数", 2}}};
        const Array over{Dict{{"花色", 0}, {"点数", 5}, {"显示", true}}, Dict{{"花色", 3}, {"点数", 10}, {"显示", true}},
                         Dict{{"花色", 1}, {"点数", 13}, {"显示", true}}};
        排(Array{说(酒客, 手牌(shown, "一开始咱俩各拿一张牌，亮在桌上。之后轮流决定要不要再拿，每次只拿一张；我后拿的牌扣着，不给你看。")),
                 说(酒客, "每张牌的点数就是牌面上的数，A算1点，J、Q、K分别算11、12、13点。"),
                 说(酒客, "谁的点数总和更大谁就赢，可要是超过21点，就算爆牌，当场就输。"),
                 说(酒客, 手牌(over, "比如这样：5加10再加13，一共28点，已经爆了。")),
                 说(酒客, "要是一轮里咱俩都不拿牌，就亮牌比大小。点数一样算平局，谁也不输钱。"), 到(菜单步)});
    });
    add(菜单步, [](对话集::步参) {
        选项 start = 去("直接开始", 前缀 + "_选择赌注");
        // The same 50 as the lowest bet, so a party that can't pay it doesn't reach the stake
        // step.
        if (资金() < 50) start.禁用(true).提示("需要至少50资金作为赌注。");
        排(Array{选项条({去("介绍游戏规则", 前缀 + "_介绍规则"), start, 去("离开", "离开")})});
    });
    add(前缀 + "_选择赌注", [](对话集::步参) {
        排(Array{说(酒客, "你打算下多少注？最少50美元。"), 到(前缀 + "_选择赌注_后续")});
    });
    // Added without the wrapper because it has to wait for the number window.
    out.emplace_back(前缀 + "_选择赌注_后续", [](对话集::步参 p) -> eng::Task<> {
        if (!p.内置数据.get("资金", {}).is_number()) {
            缺少(前缀 + "_选择赌注_后续", "the patron's bankroll");
            co_return;
        }
        // The lower bound of 50 keeps the window's range from turning round: a limit of 120 offers
        // 50 to 120, a limit of 30 just 50. Without Main the stake is 50.
        const int64_t most = std::max<int64_t>(50, 赌注上限(p.内置数据.get("资金", 0).i(), 资金()));
        const int64_t stake = Main ? static_cast<int64_t>(co_await Main->呼出数值选择窗口(50, most, 50)) : 50;
        p.内置数据["赌注"] = stake;
        排(Array{旁白("[^队伍:0:名称^]选择了这把的赌注:" + std::to_string(stake) + "美元，如果赢了，[^队伍:0:代词^]获得双倍赌注。"),
                 到(前缀 + "_首轮发牌")});
    });
    // Every hand starts from a whole new deck.
    add(前缀 + "_首轮发牌", [](对话集::步参 p) {
        p.内置数据["牌组"] = 新牌组();
        p.内置数据["庄家牌"] = Array{};
        p.内置数据["闲家牌"] = Array{};
        p.内置数据["本轮闲家拿牌"] = false;
        排(Array{到(前缀 + "_首轮发牌_后续")});
    });
    add(前缀 + "_首轮发牌_后续", [](对话集::步参 p) {
        if (!有牌局(p.内置数据, "旧金山_红蜘蛛酒馆_玩21点_首轮发牌_后续")) return;
        发一张(p.内置数据, "庄家牌", true);
        发一张(p.内置数据, "闲家牌", true);
        排(Array{旁白("酒客熟练地洗好牌，给两边各发了一张。"), 说(酒客, 手牌(p.内置数据.get("庄家牌", {}), "这是我的牌。")), 到(闲家轮)});
    });
    add(闲家轮, [](对话集::步参 p) {
        if (!有牌局(p.内置数据, "旧金山_红蜘蛛酒馆_玩21点_闲家轮")) return;
        const Var hand = p.内置数据.get("闲家牌", {});
        const std::string words = "...(现在的点数总和是" + std::to_string(点数(hand.arr())) + "；我得想想要不要再拿牌...)";
        // The flag is cleared as each of the player's turns opens and set again only by a draw, so
        // in 庄家轮 it tells whether he stood this turn.
        排(Array{带内置(说(主角, 手牌(hand, words)), Dict{{"本轮闲家拿牌", false}}),
                 选项条({去("拿牌", 前缀 + "_闲家_选择拿牌"), 去("停牌", 前缀 + "_闲家_选择停牌")})});
    });
    add(前缀 + "_闲家_选择拿牌", [](对话集::步参 p) {
        if (!有牌局(p.内置数据, "旧金山_红蜘蛛酒馆_玩21点_闲家_选择拿牌")) return;
        发一张(p.内置数据, "闲家牌", true);
        const Var hand = p.内置数据.get("闲家牌", {});
        const int total = 点数(hand.arr());
        // Exactly 21 isn't a bust and play goes on to the patron.
        if (total > 21) {
            排(Array{旁白("[^队伍:0:名称^]翻开新拿的牌，脸一下子垮了下来。"), 说(主角, 手牌(hand, "糟了……超过21点，爆牌了。")),
                     到(前缀 + "_闲家_选择拿牌_爆牌")});
            return;
        }
        排(Array{旁白("[^队伍:0:名称^]又拿了一张牌。"),
                 带内置(说(主角, 手牌(hand, "(...现在的点数总和是" + std::to_string(total) + "。)")), Dict{{"本轮闲家拿牌", true}}),
                 到(庄家轮)});
    });
    add(前缀 + "_闲家_选择停牌", [](对话集::步参) { 排(Array{说(主角, "这一轮我不拿了。"), 到(庄家轮)}); });
    add(前缀 + "_闲家_选择拿牌_爆牌", [](对话集::步参 p) {
        if (!有牌局(p.内置数据, "旧金山_红蜘蛛酒馆_玩21点_闲家_选择拿牌_爆牌")) return;
        输(p.内置数据);
        排(Array{说(酒客, "手气不好啊，朋友。怎么样，再来一把？"), 到(菜单步)});
    });
    // The patron decides on his own total alone.
    add(庄家轮, [](对话集::步参 p) {
        if (!有牌局(p.内置数据, "旧金山_红蜘蛛酒馆_玩21点_庄家轮")) return;
        const Var bank = p.内置数据.get("庄家牌", {}), hand = p.内置数据.get("闲家牌", {});
        const int d = 点数(bank.arr());
        // Three outcomes: he draws; he stands after the player stood, and the hands are compared;
        // or he stands after the player drew, and the player gets another turn.
        if (庄家拿牌(d, 均匀(0.1, 13))) {
            排(Array{说(酒客, "我再拿一张。"), 旁白("酒客从牌堆顶上摸了一张牌。"), 到(前缀 + "_庄家_选择拿牌")});
        } else if (!p.内置数据.get("本轮闲家拿牌", false).truthy()) {
            排(Array{说(酒客, "我也不拿了。咱俩都停牌了，那就亮牌算账吧。"),
                     说(酒客, 手牌(bank, "我的总点数是" + std::to_string(d) + "。", true)),
                     说(主角, 手牌(hand, "我的总点数是" + std::to_string(点数(hand.arr())) + "。")), 到(结算步)});
        } else {
            排(Array{说(酒客, 手牌(bank, "这一轮我不拿了。")), 到(闲家轮)});
        }
    });
    add(前缀 + "_庄家_选择拿牌", [](对话集::步参 p) {
        if (!有牌局(p.内置数据, "旧金山_红蜘蛛酒馆_玩21点_庄家_选择拿牌")) return;
        // Dealt face down, unlike his first card, which is why the lines that reveal his total
        // pass true to 手牌.
        发一张(p.内置数据, "庄家牌", false);
        const Var bank = p.内置数据.get("庄家牌", {});
        const int d = 点数(bank.arr());
        if (d > 21) {
            排(Array{旁白("酒客瞥了一眼新拿的牌，脸色顿时变了。"),
                     说(酒客, 手牌(bank, "我的总点数是" + std::to_string(d) + "，已经超过21点了...这局是我输了。", true)),
                     旁白("酒客低声骂了一句，把牌狠狠摔在了桌上。"), 到(前缀 + "_庄家_爆点")});
            return;
        }
        // The player is asked again even if he stood before, so standing holds for one turn only.
        排(Array{旁白("酒客把新牌扣在手里，脸上不动声色。"), 说(酒客, 手牌(bank, "该你了。")), 到(闲家轮)});
    });
    add(前缀 + "_庄家_爆点", [](对话集::步参 p) {
        // 赢 queues its own closing lines and jump, so nothing is added here.
        if (有牌局(p.内置数据, "旧金山_红蜘蛛酒馆_玩21点_庄家_爆点")) 赢(p.内置数据);
    });
    add(结算步, [](对话集::步参 p) {
        if (!有牌局(p.内置数据, "旧金山_红蜘蛛酒馆_玩21点_结算")) return;
        // A total over 21 is settled as soon as it is drawn, so a plain comparison is enough here.
        const int d = 点数(p.内置数据.get("庄家牌", {}).arr()), pl = 点数(p.内置数据.get("闲家牌", {}).arr());
        if (pl == d) {
            排(Array{说(酒客, "平局！谁也不吃亏。再来一把？"), 到(菜单步)});
        } else if (d > pl) {
            输(p.内置数据);
            排(Array{说(酒客, "承让承让！要不要再来一把，把本钱赢回去？"), 到(菜单步)});
        } else {
            赢(p.内置数据);
        }
    });
    return out;
}

}  // namespace 二十一点
