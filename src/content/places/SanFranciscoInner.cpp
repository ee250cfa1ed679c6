// San Francisco's inner half: the inner city with its two relation gates' first one,
// the tavern (瓦伦蒂娜 may show on the way), the wharf and the house for sale; the
// centre behind the customs check with the Chamber's headquarters, the modern
// auction house (whose page counts down its cooldown), the clothing shop and the
// restaurant; the bought apartment with its box; and the old auction hall that
// nothing leads to.
#include "content/places/PlaceKit.h"
#include "content/places/Places.h"
#include "state/CampData.h"
#include "state/Lord.h"
#include "state/Statuses.h"
#include "world/ScriptRegistry.h"

using eng::Dict;
using namespace 地点;

namespace {
// The same cell as in the outer half. Page 2 here and page 1 there move to each other by these
// coordinates, so the two definitions must stay equal.
constexpr int X = 4, Y = 33;

// Below 门槛 the Chamber's people bar the way.
可行动项 好感门槛(可行动项 e, int 门槛) {
    // The comparison is strict: with a threshold of -50, a standing of -50 still passes and -51 is
    // barred.
    if (CampData->取阵营好感度(阵营编号::大湾区商会) < 门槛) {
        // The entry was taken by value, so only this copy changes. It keeps its key and name and
        // stays in the list, greyed out, with the reason in place of its description.
        e.禁用 = true;
        e.介绍 = "大湾区商会的好感度过低";
    }
    return e;
}

class SanFrancisco_2 : public 据点页 {
public:
    SanFrancisco_2()
        : 据点页({"旧金山-外围",
                  "墙内的街区比外面整洁得多，路灯还亮着，店铺的橱窗擦得干干净净。商会的巡逻队沿着街道来回走动，"
                  "行人们低着头匆匆赶路。再往里，还有一道更严密的关卡守着富人们住的中心区。",
                  19}) {
        // No move follows here: the press only opens the customs dialogue, so whether the party
        // reaches page 3 is settled there.
        行动("旧金山_进入富人区", [] { 对话("旧金山", "旧金山入城审查"); });
        行动("旧金山_进入红蜘蛛酒馆", [] {
            // A roll above 4 brings the first meeting, and the flag is raised before the dialogue
            // so that it happens once at most. The move runs in both cases, and page 11 reads the
            // same flag, so she can already be talked to on arrival.
            if (随机(0, 5) > 4 && !开关真("瓦伦蒂娜出现")) {
                设开关("瓦伦蒂娜出现", true);
                对话("红蜘蛛酒馆", "旧金山_红蜘蛛酒馆_初见瓦伦蒂娜");
            }
            移动(X, Y, 11);
        });
        行动("旧金山_进入渔人码头", [] { 移动(X, Y, 8); });
        行动("旧金山_购买房屋", [] { 事件("旧金山", "购买房屋"); });
        行动("旧金山_进入公寓", [] { 移动(X, Y, 6); });
        // Out to the outer ring; the wharf's key of the same text leads here instead.
        行动("旧金山_进入外城", [] { 移动(X, Y, 1); });
    }

    std::vector<可行动项> 取可执行项目() override {
        std::vector<可行动项> out;
        // The gate to the centre asks for less than the headquarters behind it: a standing of -30
        // passes here (-50) but is refused at the headquarters (-25).
        out.push_back(好感门槛(项("旧金山_进入富人区", "进入富人区", 10, "中心区的关卡前排着长队，守卫正在一一检查通行证。"), -50));
        out.push_back(项("旧金山_进入红蜘蛛酒馆", "前往红蜘蛛酒馆", 10, "街角那间挂着红蜘蛛招牌的酒馆，从早到晚都有人喝酒。"));
        out.push_back(项("旧金山_进入渔人码头", "进入渔人码头", 10, "海风带着咸腥味吹过来，码头上停着几艘改装过的渔船。"));
        // The switch bears the same text as the purchase's key, yet it is a separate thing: it
        // records that the flat is owned. Exactly one of the two entries is listed, while both
        // actions stay registered.
        if (!开关真("旧金山_购买房屋")) out.push_back(项("旧金山_购买房屋", "购买房屋", 0));
        else out.push_back(项("旧金山_进入公寓", "进入公寓", 5));
        out.push_back(项("旧金山_进入外城", "离开内城区", 10, "回到城墙边的最外围去。"));
        return out;
    }
};

// Hub of the centre: the headquarters and the modern auction house are pages of their own, while
// the shop and the restaurant are dialogues that leave the party's position as it is.
class SanFrancisco_3 : public 据点页 {
public:
    SanFrancisco_3()
        : 据点页({"旧金山-中心",
                  "中心区仿佛从来没有经历过大灾变。街道两旁是修缮一新的商厦，喷泉广场上有乐手在演奏，衣着体面的人们端着咖啡闲谈。"
                  "这里是大湾区商会的心脏，整个西海岸的生意都要从这里过一遍手。",
                  20}) {
        行动("旧金山_进入商会总部", [] { 移动(X, Y, 4); });
        行动("旧金山_进入旧金山现代拍卖行", [] { 移动(X, Y, 14); });
        行动("旧金山_进入TST服装店", [] { 对话("莫里茨", "交谈"); });
        行动("旧金山_在左岸餐厅吃饭", [] { 对话("旧金山", "左岸餐厅_前菜"); });
        行动("旧金山_进入内城", [] { 移动(X, Y, 2); });
    }

    std::vector<可行动项> 取可执行项目() override {
        return {好感门槛(项("旧金山_进入商会总部", "进入商会总部", 0, "商会总部的大楼高耸入云，门口的旗帜迎风招展。"), -25),
                项("旧金山_进入旧金山现代拍卖行", "进入旧金山现代拍卖行", 10, "拍卖行的门口停满了装甲车，来的都是出手阔绰的买家。"),
                项("旧金山_进入TST服装店", "进入TST服装店", 5, "橱窗里的模特穿着最新款的外套，据说防弹。"),
                项("旧金山_在左岸餐厅吃饭", "在左岸餐厅吃饭", 5, "城里最讲究的餐厅，菜单上的价格能让人倒吸一口凉气。"),
                项("旧金山_进入内城", "离开富人区", 10, "穿过关卡，回到外面的街区。")};
    }
};

class SanFrancisco_4 : public 据点页 {
public:
    SanFrancisco_4()
        : 据点页({"旧金山-大湾区商会总部",
                  "总部大厅宽敞明亮，柜台后面的职员们穿着统一的制服，账本和合同堆得像小山。墙上的大屏幕滚动播放着各地的物价和股票行情，"
                  "每一个数字的跳动都牵动着无数人的生计。",
                  21}) {
        行动("旧金山_商会服务", [] { 对话("大湾区商会总部", "商会交互"); });
        行动("旧金山_股票交易", [] { 对话("股票机器", "旧金山股票"); });
        行动("旧金山_离开商会总部", [] { 移动(X, Y, 3); });
    }

    std::vector<可行动项> 取可执行项目() override {
        return {项("旧金山_商会服务", "商会的服务", 0, "存款、委托、贸易许可，商会的柜台什么都办。"),
                项("旧金山_股票交易", "股票交易", 0, "大厅一侧的交易终端前挤满了盯着行情的人。"),
                项("旧金山_离开商会总部", "离开商会总部", 10, "走出大楼，回到中心区的广场上。")};
    }
};

// The leave action goes to page 3, as on the modern auction page. Its bidding key differs from the
// modern house's, and so does its cooldown (90 against 240), so the two must not be mixed up.
class SanFrancisco_5 : public 据点页 {
public:
    SanFrancisco_5()
        : 据点页({"旧金山-拍卖会",
                  "一间昏暗的地下会场，几排折叠椅对着一张铺着红绒布的长桌。来这里的人都不愿露脸，拍卖的东西也大多来路不明。",
                  {}}) {
        行动("旧金山_和负责人交谈", [] { 对话("旧金山拍卖会", "格里菲斯_普通交流"); });
        行动("旧金山_参与拍卖", [] {
            对话("旧金山拍卖会", "参与拍卖");
            刷新();
        });
        行动("旧金山_离开拍卖会", [] { 移动(X, Y, 3); });
    }

    std::vector<可行动项> 取可执行项目() override {
        可行动项 bid = 项("旧金山_参与拍卖", "参与拍卖", 6, "举起号码牌，看看今天有什么好东西。");
        // 项 takes no cooldown, so the entry is built as a local first and the field set before it
        // is copied into the list.
        bid.冷却 = 90;
        return {项("旧金山_和负责人交谈", "和负责人交谈", 0), bid, 项("旧金山_离开拍卖会", "离开拍卖会", 10)};
    }
};

class SanFrancisco_6 : public 据点页 {
public:
    SanFrancisco_6()
        : 据点页({"公寓",
                  "这间公寓在一栋老楼的三层，窗外能望见海湾和远处断成两截的大桥。屋里家具不多，但墙壁结实，门锁可靠，"
                  "自来水管里甚至还能放出水来。在旧金山，这已经是很多人一辈子都买不起的地方了。",
                  212}) {
        行动("购买家具", [] { 事件("特殊", "旧金山_购买家具"); });
        // Opening the box is a coroutine, hence the waiting kind of action. The lambda captures
        // nothing, so there is nothing that could go out of scope while it is suspended.
        等待行动("打开箱子", []() -> eng::Task<> {
            // Read at the moment of the press, so a level gained while the page is open counts for
            // the next opening.
            const int level = static_cast<int>(开关数("旧金山_箱子等级"));
            // The stored level starts at 0 and each level adds 15: level 0 passes 15, level 2
            // passes 45.
            co_await 打开房屋箱子("旧金山_房屋", level * 15 + 15);
        });
        行动("旧金山_离开公寓", [] { 移动(X, Y, 2); });
    }

    std::vector<可行动项> 取可执行项目() override {
        const int64_t level = 开关数("旧金山_箱子等级");
        // The player sees levels counted from 1, so a stored 0 reads as 等级1. Keep the + 1 to the
        // label; the formula in the action already allows for it with its + 15.
        return {项("购买家具", "购买家具", 0, "购买家具之后，房屋会获得更多功能"),
                项("打开箱子", "储藏箱:等级" + std::to_string(level + 1), 0, "把身上的东西放到箱子里"),
                项("旧金山_离开公寓", "离开公寓", 0)};
    }
};

class SanFrancisco_8 : public 据点页 {
public:
    SanFrancisco_8()
        : 据点页({"旧金山-渔人码头",
                  "码头上的木栈道被海水泡得发黑，渔网晾在栏杆上，海鸥在头顶盘旋。渔民们把刚打上来的鱼倒进木桶，"
                  "讨价还价的声音混着海浪声一阵阵传来。",
                  263}) {
        行动("旧金山_和布尔基奇交谈", [] { 对话("布尔基奇", "布尔基奇_交谈"); });
        // Back to the inner city; the inner city's key of the same text leads further out.
        行动("旧金山_进入外城", [] { 移动(X, Y, 2); });
    }

    std::vector<可行动项> 取可执行项目() override {
        std::vector<可行动项> out;
        // Once the leader carries the hired status, the man is no longer offered at the wharf; the
        // way back is listed regardless.
        if (!领队有状态(状态编号::雇佣_布尔基奇))
            out.push_back(项("旧金山_和布尔基奇交谈", "和布尔基奇交谈", 0, "满脸胡茬的大个子坐在缆桩上，往海里吐着瓜子壳。"));
        out.push_back(项("旧金山_进入外城", "回到外城区", 10, "离开码头，回到内城的街区。"));
        return out;
    }
};

class SanFrancisco_11 : public 据点页 {
public:
    SanFrancisco_11()
        : 据点页({"旧金山-红蜘蛛酒馆",
                  "酒馆里烟雾缭绕，吧台上方挂着一只用铁丝扎成的巨大红蜘蛛。佣兵、水手和跑单帮的商人挤在长桌旁大声说笑，"
                  "角落里有人在玩牌，骰子和酒杯碰撞的声音一刻也没停过。",
                  22}) {
        行动("旧金山_红蜘蛛酒馆_喝酒", [] { 对话("红蜘蛛酒馆", "旧金山_红蜘蛛酒馆_和酒保交流"); });
        行动("旧金山_红蜘蛛酒馆_玩21点", [] {
            对话("红蜘蛛酒馆", "旧金山_红蜘蛛酒馆_玩21点");
            // The card game has a cooldown, so the page is refreshed after the dialogue call, the
            // same pattern the two auctions follow.
            刷新();
        });
        行动("旧金山_和瓦伦蒂娜交谈", [] { 对话("红蜘蛛酒馆", "旧金山_和瓦伦蒂娜交谈"); });
        行动("旧金山_离开红蜘蛛酒馆", [] { 移动(X, Y, 2); });
    }

    std::vector<可行动项> 取可执行项目() override {
        std::vector<可行动项> out;
        out.push_back(项("旧金山_红蜘蛛酒馆_喝酒", "和酒保交流", 0, "酒保一边擦着杯子，一边竖着耳朵听客人们闲聊。"));
        可行动项 cards = 项("旧金山_红蜘蛛酒馆_玩21点", "和酒客玩21点", 0, "角落那桌的酒客正缺一个牌友。");
        cards.冷却 = 60;
        out.push_back(cards);
        // She is listed between two events: after the first meeting raised in page 2's tavern
        // action, and until her recruitment flag is set.
        if (开关真("瓦伦蒂娜出现") && !开关真("瓦伦蒂娜招募"))
            out.push_back(项("旧金山_和瓦伦蒂娜交谈", "和瓦伦蒂娜交谈", 0, "一个红发女人独自坐在吧台尽头，腰间别着两把手枪。"));
        out.push_back(项("旧金山_离开红蜘蛛酒馆", "离开红蜘蛛酒馆", 10, "推开门，回到街上。"));
        return out;
    }
};

class SanFrancisco_14 : public 据点页 {
public:
    SanFrancisco_14()
        : 据点页({"旧金山-现代拍卖会",
                  "拍卖厅里铺着厚厚的地毯，水晶灯照得展台闪闪发光。来宾们戴着面具坐在包厢里，一件件珍品被推上台，"
                  "竞价声此起彼伏，落锤的那一刻总能引来一阵低声的惊叹。",
                  136}) {
        行动("旧金山拍卖行_参与拍卖", [] {
            对话("旧金山拍卖行", "参与拍卖");
            刷新();
        });
        行动("旧金山拍卖行_离开拍卖行", [] { 移动(X, Y, 3); });
    }

    // The page counts down the days until the next auction, built afresh every time.
    场景描述 取场景描述() override {
        // A local copy of the base description. Appending to the stored one would add another
        // countdown line with every build of the page.
        场景描述 d = 场景数据();
        // The cooldown is kept in the leader's data under the action's own key, so this text must
        // match the key registered above. A missing entry reads as 0 and adds no line.
        const int64_t h = Lord->探索冷却.get("旧金山拍卖行_参与拍卖", 0).i(0);
        if (h > 0)
            d.介绍 += "\n" +
                      (h <= 24 ? std::string("距离拍卖会再次开始还有:不到1天。")
                               : "距离拍卖会再次开始还有:" + std::to_string(h / 24) + "天。") +
                      "\n";
        return d;
    }

    std::vector<可行动项> 取可执行项目() override {
        可行动项 bid = 项("旧金山拍卖行_参与拍卖", "参与拍卖", 60);
        // Ten days of 24 hours, the span the countdown in 取场景描述 starts from.
        bid.冷却 = 240;
        return {bid, 项("旧金山拍卖行_离开拍卖行", "离开拍卖行", 10, "走出拍卖厅，回到中心区。")};
    }
};
}  // namespace

// Registers the inner pages under their class names; pages 1, 12, 13, 30 and 40 of the same city
// belong to the outer half's function, so both have to run.
void 注册旧金山内城() {
    地点脚本::注册类<SanFrancisco_2>("SanFrancisco_2");
    地点脚本::注册类<SanFrancisco_3>("SanFrancisco_3");
    地点脚本::注册类<SanFrancisco_4>("SanFrancisco_4");
    地点脚本::注册类<SanFrancisco_5>("SanFrancisco_5");
    地点脚本::注册类<SanFrancisco_6>("SanFrancisco_6");
    地点脚本::注册类<SanFrancisco_8>("SanFrancisco_8");
    地点脚本::注册类<SanFrancisco_11>("SanFrancisco_11");
    地点脚本::注册类<SanFrancisco_14>("SanFrancisco_14");
}
