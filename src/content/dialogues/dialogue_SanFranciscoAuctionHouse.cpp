// The modern auction house in the centre of San Francisco: two to four rare items
// go under the hammer one after another; five bidders with secret budgets bid
// against each other and against the player, who may raise when given the chance.
// The whole auction lives in the window's conversation record (拍卖热情, 轮次,
// 商品, 角色预算, 本轮商品, 本轮商品数据, 商品价格, 当前竞拍者, 竞价轮次, 玩家竞价);
// only the money, the won items and the page's cooldown outlast it. A won item is
// paid at once and handed over; what the player leaves in the supply window goes
// to the party's pile, and the auction goes on once that window has closed.
#include <algorithm>
#include <cmath>

#include "content/dialogues/DialogueSet.h"
#include "content/dialogues/DialogueSets.h"
#include "engine/Random.h"
#include "engine/RichTextMarkup.h"
#include "items/ItemCodes.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 对话件;

namespace {
const 角色 格里菲斯{"格里菲斯", 122};

// One bidder. 编号 is its key in 角色预算 and its mark in 当前竞拍者, where 0 stands for the player, so no
// row may use 0. None of the three line pools may be empty, since 台词 indexes into them without a
// check.
struct 竞拍者 {
    int 编号;
    const char* 姓名;
    const char* 称谓;
    int 预算下限, 预算上限;
    int 头像;
    std::vector<const char*> 出价, 纠结, 买下;
};
// The table is a function static and never changes, so the pointers to its rows that 竞价 and 落槌
// keep stay valid.
const std::vector<竞拍者>& 竞拍者表() {
    static const std::vector<竞拍者> t = {
        {1, "贵妇人", "这位女士", 10000, 25000, 123,
         {"[出价]！这件[拍卖品]我要定了。", "亲爱的，[拍卖品]和我的收藏正好相配——[出价]。", "区区小钱而已。[出价]。"},
         {"[拍卖品]……好看是好看，就是不知道值不值这个价。", "嗯……让我再想想，[拍卖品]真的配得上我吗？",
          "这件[拍卖品]，我丈夫大概不会喜欢……"},
         {"呵呵，它现在是我的了。", "把它摆在我的客厅里，一定漂亮极了。"}},
        {2, "勒克莱尔", "勒克莱尔先生", 20000, 25000, 45,
         {"[出价]。[拍卖品]对商会有用。", "我出[出价]，诸位请便。"},
         {"[拍卖品]的价格已经偏离它的价值了。", "以这个价格拿下[拍卖品]，账面上可不太好看。"},
         {"一笔不错的投资。"}},
        {3, "伊万", "这位先生", 4000, 8000, 43,
         {"[出价]！把[拍卖品]摆在我酒馆的吧台上，准能招来不少客人。", "我出[出价]，谁都别跟我抢！",
          "[出价]！就当今晚的酒白卖了。", "好吧好吧，[出价]！"},
         {"[拍卖品]……我的钱袋子在发抖。", "再往上加，我这个月的酒就白卖了……[拍卖品]啊……", "唔，[拍卖品]，要不还是算了？",
          "要是让我老婆知道我花这么多钱买[拍卖品]……"},
         {"哈哈！今晚来我酒馆喝酒的，全场九折！"}},
        {4, "查克", "这位先生", 1000, 5000, 22,
         {"[出价]！[拍卖品]我得拿回去好好研究研究。", "[出价]，我的枪店就缺这么一件[拍卖品]。", "再加点，[出价]！",
          "[出价]！我就不信这屋里有人比我更懂[拍卖品]。"},
         {"啧，[拍卖品]越来越贵了……", "我那点家底，可经不起为[拍卖品]这么折腾。", "[拍卖品]好是好，可我还得进货啊……",
          "再加下去，我就只能拿枪来抵账了……[拍卖品]……"},
         {"到手了！回去我就把它拆开看看。"}},
        {5, "莫里茨", "莫里茨先生", 4000, 8000, 35,
         {"[出价]。[拍卖品]和我的店面很相称。", "真正的好东西值得一个好价钱，[出价]。", "我出[出价]，女士们，先生们。",
          "[出价]，这件[拍卖品]我志在必得。"},
         {"[拍卖品]……不，不，太贵了，这不体面。", "一位绅士应当懂得适可而止……可是[拍卖品]……",
          "[拍卖品]的做工确实精致，只是这个价格……"},
         {"承让了，诸位。"}},
    };
    return t;
}

// 开始 draws up to four different codes from here, so the list must hold at least that many distinct
// ones.
constexpr int kLots[] = {
    物品代码::奇怪的小熊玩偶, 物品代码::无名之剑,       物品代码::天火,         物品代码::活体头盔,       物品代码::武士刀,
    物品代码::中国剑,         物品代码::等级血清,       物品代码::轻型凯夫拉盔甲, 物品代码::金汤勺,         物品代码::液压肌肉纤维,
    物品代码::电子义眼,       物品代码::肾上腺素泵,     物品代码::精钢页锤,     物品代码::碳纤维皮肤_面部, 物品代码::碳纤维皮肤_腿脚,
    物品代码::副脑,           物品代码::紫电匕首,       物品代码::木剑,         物品代码::妖刀村正,       物品代码::黄铜重棍,
    物品代码::黄金龟壳盾,     物品代码::祈听风痕,
};

void 替换(std::string& s, const std::string& 记号, const std::string& 值) {
    // The search resumes behind the inserted text, so a value that itself contains the mark is not
    // replaced again and the loop ends. An empty mark would never run out of matches.
    for (size_t at = s.find(记号); at != std::string::npos; at = s.find(记号, at + 值.size())) s.replace(at, 记号.size(), 值);
}

// A bidder's line drawn with the random-line draw, its placeholders filled.
std::string 台词(const std::vector<const char*>& 句子, const std::string& 品名, std::optional<int64_t> 出价 = {}) {
    std::string s = 句子[static_cast<size_t>(随机行(static_cast<int>(句子.size())))];
    // Without a bid the mark "[出价]" stays in the text as written, so only the 出价 pool, the one
    // drawn with an amount, may use it.
    if (出价) 替换(s, "[出价]", std::to_string(*出价));
    替换(s, "[拍卖品]", 品名);
    return s;
}

// The steps form a loop: 介绍商品 puts up a lot, 竞价 repeats itself and now and then hands over to
// 玩家竞价, 结束竞价 announces the result, and 完成拍卖 settles it and leads to the next lot or to 结束拍卖. They
// pass state to each other through the conversation record, not through members.
class 拍卖行集 : public 对话集 {
public:
    拍卖行集() : 对话集("旧金山拍卖行") {
        静默 = true;
        登记("参与拍卖", [this](步参) {
            // Drawn once for the whole auction and added to every bidder's wish in 竞价, so a high
            // value keeps the bidding going longer.
            const int64_t heat = eng::Random::game().range(10, 29);
            排(Array{带内置(旁白("[^队伍:0:名称^]在拍卖厅后排找了个空位坐下，手里攥着刚领到的号码牌。"), Dict{{"拍卖热情", heat}}),
                     旁白("灯光暗了下来，一位穿着燕尾服、头发梳得一丝不苟的男人缓步走上了拍卖台。"),
                     说(格里菲斯, "女士们，先生们，欢迎来到旧金山现代拍卖会。我是今天的拍卖师，格里菲斯。"),
                     旁白("大厅里的交谈声渐渐低了下去，所有人的目光都集中到了台上。"),
                     说(格里菲斯, "今天的拍品件件都是难得一见的珍品。废话不多说，拍卖现在开始！"), 接续("拍卖开始")});
        });
        登记("拍卖开始", [this](步参) { 开始(); });
        登记("介绍商品", [this](步参 p) { 介绍(p.内置数据); });
        登记("竞价", [this](步参 p) { 竞价(p.内置数据); });
        登记("玩家竞价", [this](步参 p) { 玩家竞价(p.内置数据); });
        登记("玩家竞价_计算", [this](步参 p) { 玩家出价(p.附加数据, p.内置数据); });
        登记("结束竞价", [this](步参 p) { 落槌(p.内置数据); });
        登记等待("完成拍卖", [this](步参 p) { return 成交(p.内置数据); });
        登记("结束拍卖", [this](步参 p) {
            排(Array{说(格里菲斯, "【" + 品名(p.内置数据) + "】就是今天的最后一件拍品了。"),
                     说(格里菲斯, "感谢各位的光临！十天之后，我们在这里举行下一场拍卖会，恭候诸位大驾。"), 接续("离开")},
               false);
        });
    }

private:
    // The name is escaped here because it goes straight into rich text; callers must not escape it
    // again.
    static std::string 品名(const Dict& 内置) {
        return eng::rich_text::escape(内置.get("本轮商品数据", Dict{}).get("名称", "").str());
    }
    static int64_t 价格(const Dict& 内置) { return 内置.get("商品价格", 0).i(); }
    // An unknown bidder counts as having 0, which 竞价 then passes over as unable to pay.
    static int64_t 预算(const Dict& 内置, int 编号) {
        return 内置.get("角色预算", Dict{}).get(编号, Dict{}).get("预算", 0).i();
    }
    // Everything a bidding step reads; a step the console starts before the auction
    // has begun does nothing.
    static bool 拍卖中(const Dict& 内置, const char* 步) {
        if (内置.get("角色预算", {}).is_dict() && 内置.get("本轮商品数据", {}).is_dict()) return true;
        缺少(步, "an auction under way");
        return false;
    }

    void 开始() {
        // Two to four distinct lots by weighted pick, each at quality 70 to 100.
        const int count = static_cast<int>(均匀(2, 4.99));
        std::vector<int> codes;
        while (static_cast<int>(codes.size()) < count) {
            Array rows;
            // The rows are rebuilt for each draw without the codes already taken, which keeps the
            // lots distinct; with equal weights each remaining code is as likely as the next.
            for (int c : kLots)
                if (std::find(codes.begin(), codes.end(), c) == codes.end()) rows.push_back(Dict{{"概率", 10}, {"内容", c}});
            codes.push_back(权重抽(rows).get("内容", 0).ii());
        }
        Array lots;
        for (int c : codes) {
            Var item = 新物品(c, static_cast<double>(eng::Random::game().range(70, 100)));
            // A code that yields no item is dropped, so there can be fewer lots than count.
            if (!item.is_null()) lots.push_back(item);
        }
        Dict budgets;
        // Budgets are drawn once and have to last for all lots. The upper bound itself is left
        // out: 贵妇人 gets at most 24999.
        for (const 竞拍者& b : 竞拍者表()) budgets[b.编号] = Dict{{"预算", eng::Random::game().range(b.预算下限, b.预算上限 - 1)}};
        排(Array{带内置(接续("介绍商品", {}, false), Dict{{"轮次", 1}, {"商品", lots}, {"角色预算", budgets}})});
    }

    void 介绍(Dict& 内置) {
        Array lots = 内置.get("商品", Array{}).arr();
        if (lots.empty()) return 缺少("介绍商品", "a lot to put up");
        const Var item = lots[0];
        lots.erase(0);
        const Var view = 物品视图(item);
        // Bidding opens at 20 to 70 percent of the item's value: a value of 5000 starts between
        // 1000 and 3500.
        const auto start = static_cast<int64_t>(view.get("价值", 0).f() * 均匀(0.2, 0.7));
        内置["本轮商品"] = item;
        内置["本轮商品数据"] = view;
        内置["商品价格"] = start;
        // A null holder means nobody has bid yet. 玩家竞价 has three states: null while the player has
        // not been asked since the last bidder's raise, false after declining, true after bidding.
        内置["当前竞拍者"] = Var();
        内置["玩家竞价"] = Var();
        内置["竞价轮次"] = 0;
        const std::string name = 品名(内置);
        排(Array{说(格里菲斯, "下面请看今天的第" + std::to_string(内置.get("轮次", 1).i()) + "件拍品。"),
                 前进(展示物品("格里菲斯揭开了红绒布，露出了下面的拍品：", Array{item}), false),
                 说(格里菲斯, "这是一件【" + name + "】，诸位可以仔细看看，如此品相的货色，外面可是可遇不可求。"),
                 说(格里菲斯, "起拍价" + std::to_string(start) + "美元！现在开始竞价！"), 接续("竞价", {}, false)},
           false);
    }

    // One pass of the bidders: every one whose budget is above the price and who does
    // not hold the bid weighs in; of the willing, one drawn at random raises.
    void 竞价(Dict& 内置) {
        if (!拍卖中(内置, "竞价")) return;
        const int64_t price = 价格(内置);
        const double worth = 内置.get("本轮商品数据", Dict{}).get("价值", 0).f();
        const int64_t bids = 内置.get("竞价轮次", 0).i();
        const double heat = 内置.get("拍卖热情", 0).f();
        const Var holder = 内置.get("当前竞拍者", {});
        const std::string name = 品名(内置);
        Array lines;
        std::vector<const 竞拍者*> willing;
        for (const 竞拍者& b : 竞拍者表()) {
            const int64_t budget = 预算(内置, b.编号);
            // Past this line the budget is above the price, so the division below cannot be by
            // zero and share stays under 100.
            if (budget <= price || (holder.is_number() && holder.i() == b.编号)) continue;
            const int64_t share = 100 * price / budget;
            const double value_share = worth > 0 ? static_cast<double>(price) / worth : 0.0;
            // The wish is drawn between 20 and 20 plus the share of the budget the price already
            // takes, plus the heat. The resistance grows with the bids made and with price against
            // value. Before the first bid it is 5, below any wish, so everyone who can pay is
            // willing. After 10 bids at a price equal to the value it is 5 + 30 × 1.2^4, about 67;
            // with share 40 and heat 20 the wish lies between 40 and 80, so about one time in
            // three it still wins.
            const double wish = 均匀(20, 20 + static_cast<double>(share)) + heat;
            const double resistance = 5 + static_cast<double>(bids) * 3 * std::pow(1.2, value_share / 0.25);
            // A bidder who holds back voices doubts about one time in four; these lines come
            // before the raise, if there is one.
            if (wish > resistance) willing.push_back(&b);
            else if (均匀(0, 100) > 75) lines.push_back(说(角色{b.姓名, b.头像}, 台词(b.纠结, name)));
        }
        if (willing.empty()) {
            if (!lines.empty()) 排(lines, false);
            // With nobody willing, a player not yet asked at this price gets a last chance; one
            // who has declined or holds the bid brings the hammer down.
            排(Array{接续(内置.get("玩家竞价", {}).is_null() ? "玩家竞价" : "结束竞价", {}, false)});
            return;
        }
        eng::Random::game().shuffle(willing);
        const 竞拍者& b = *willing.front();
        // A raise adds 10 to 39 percent but stops at the bidder's budget: from 2000 it lands
        // between 2200 and 2780, or at 2500 if that is all the bidder has.
        const int64_t bid = std::min(预算(内置, b.编号), static_cast<int64_t>(price + price * 均匀(1, 3.9) * 0.1));
        内置["当前竞拍者"] = b.编号;
        内置["商品价格"] = bid;
        内置["竞价轮次"] = bids + 1;
        // A new price reopens the question for a player who declined earlier.
        内置["玩家竞价"] = Var();
        lines.push_back(说(角色{b.姓名, b.头像}, 台词(b.出价, name, bid)));
        排(lines);
        // The player is offered a turn after about one raise in five; otherwise the bidders go
        // round again.
        排(Array{接续(均匀(0, 100) > 80 ? "玩家竞价" : "竞价", {}, false)}, false);
    }

    void 玩家竞价(Dict& 内置) {
        if (!拍卖中(内置, "玩家竞价")) return;
        const int64_t price = 价格(内置);
        std::vector<选项> options;
        // The three offers add 10, 20 and 30 percent: at 2000 they are 2200, 2400 and 2600. Each
        // option carries its amount along, so 玩家出价 takes the very figure shown.
        for (int k = 1; k <= 3; ++k) {
            const auto offer = static_cast<int64_t>(price + price * k * 0.1);
            options.push_back(项("出价:" + std::to_string(offer) + "(加价" + std::to_string(k * 10) + "%)", "玩家竞价_计算")
                                  .禁用(offer > 资金())
                                  .附加(Dict{{"价格", offer}}));
        }
        // This option carries no 价格, and that absence is how 玩家出价 recognises a refusal.
        options.push_back(项("还是算了...", "玩家竞价_计算"));
        排(Array{说(主角, "（要不要出价呢……出多少合适？）"), 选项条(options)});
    }

    void 玩家出价(const Dict& 附加, Dict& 内置) {
        if (!拍卖中(内置, "玩家竞价_计算")) return;
        if (!附加.has("价格")) {
            // It must be false and not null, or 竞价 would ask again as soon as no bidder is
            // willing. The bidders still get another pass, and a raise there clears it.
            内置["玩家竞价"] = false;
            排(Array{接续("竞价", {}, false)});
            return;
        }
        const int64_t offer = 附加.get("价格", 0).i();
        内置["玩家竞价"] = true;
        内置["当前竞拍者"] = 0;
        内置["商品价格"] = offer;
        // The player's bids count too, so each one also raises the bidders' resistance.
        内置["竞价轮次"] = 内置.get("竞价轮次", 0).i() + 1;
        排(Array{说(主角, "我出" + std::to_string(offer) + "！"), 接续("竞价", {}, false)});
    }

    void 落槌(Dict& 内置) {
        if (!拍卖中(内置, "结束竞价")) return;
        const std::string name = 品名(内置);
        const Var holder = 内置.get("当前竞拍者", {});
        // An unsold lot also goes through 完成拍卖, which charges nobody and moves on.
        if (!holder.is_number()) {
            排(Array{说(格里菲斯, "【" + name + "】，还有人出价吗？"), 说(格里菲斯, "……看来今天它没能遇到识货的主人。"),
                     说(格里菲斯, "这件拍品流拍。我们继续下一件。"), 接续("完成拍卖", {}, false)});
            return;
        }
        const int who = holder.ii();
        // Stays null when the player holds the bid, as no row has the number 0; the name and the
        // closing line below depend on that.
        const 竞拍者* b = nullptr;
        for (const 竞拍者& r : 竞拍者表())
            if (r.编号 == who) b = &r;
        // The leader goes by the name tag, so the window writes it in safely.
        const std::string buyer = b ? b->称谓 : "[^队伍:0:名称^]";
        const std::string price = std::to_string(价格(内置));
        Array lines{说(格里菲斯, "还有更高的出价吗？"),
                    说(格里菲斯, price + "美元一次！" + price + "美元两次！" + price + "美元三次！成交！"),
                    旁白("“咚”的一声，拍卖槌重重落下。"), 说(格里菲斯, "恭喜" + buyer + "拍得【" + name + "】！")};
        if (b) lines.push_back(说(角色{b->姓名, b->头像}, 台词(b->买下, name)));
        lines.push_back(接续("完成拍卖", {}, false));
        排(lines);
    }

    // The record is taken by value so that the parameter lives in the coroutine's own frame while
    // the supply window is awaited.
    eng::Task<> 成交(Dict 内置) {
        if (!拍卖中(内置, "完成拍卖")) co_return;
        内置["轮次"] = 内置.get("轮次", 1).i() + 1;
        const Var holder = 内置.get("当前竞拍者", {});
        const int64_t price = 价格(内置);
        // The type test keeps an unsold lot, whose holder is null, apart from the player's number
        // 0.
        if (holder.is_number() && holder.i() == 0) {
            变更资金(-price);
            // Paid for: what is left in the window goes to the party's pile.
            const Array won{内置.get("本轮商品", {})};
            co_await 交付物品(won, 留下::放到地上);
        } else if (holder.is_number()) {
            // A winning bidder pays out of its budget: 4500 less a price of 3000 leaves 1500.
            Var& row = 内置["角色预算"][Var(holder.i())];
            row["预算"] = row.get("预算", 0).i() - price;
        }
        const bool more = !内置.get("商品", Array{}).arr().empty();
        排(Array{接续(more ? "介绍商品" : "结束拍卖")});
    }
};
}  // namespace

// The registered steps hold a bare pointer to this object, so it must live as long as any of them
// can run.
std::shared_ptr<对话集> dialogue_SanFranciscoAuctionHouse() { return std::make_shared<拍卖行集>(); }
