// The event set 特殊: the one-offs of the story and of a few places — each origin's
// opening window, the two death windows and the road back to the title, the bear
// king, the searches of the laboratory ruins, the casino hotel's shows and rest,
// fortifying Blackbird Town, the bigger house chests, and a developer test window.
#include <spdlog/spdlog.h>

#include "content/events/EventSet.h"
#include "content/events/EventSets.h"
#include "content/events/EventTables.h"
#include "frontend/Frontend.h"
#include "heroes/Hero.h"
#include "heroes/HeroTables.h"
#include "items/AttributeCodes.h"
#include "items/ItemCodes.h"
#include "main/Main.h"
#include "state/CampData.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "state/Statuses.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {

// One window of the set: its title, picture, body and the options it offers.
struct 窗口行 {
    // The code the window is registered under, so it must be the one that callers fire.
    const char* 代码;
    const char* 标题;
    int 图像;
    // The body keeps its placeholders as written; 填 passes the text on unchanged.
    const char* 内容;
};

const 窗口行 起源_迷茫失忆者{
    "起源_迷茫失忆者", "从荒野中醒来", 96,
    "刺骨的冷风把你从昏沉中吹醒。你发现自己赤身躺在一片陌生的荒野上，身下是粗糙的砂砾，四周除了枯草和乱石，什么也没有。\n"
    "你想不起自己是谁，也想不起是怎么来到这里的，脑海里只剩一片空白。\n"
    "不管过去发生过什么，眼下最要紧的，是先活下去。"};
const 窗口行 起源_破产商人{
    "起源_破产商人", "破产商人", 97,
    "你把全部身家都押在了那支商队上。可商队出发之后就再也没有回来——人、货和车，全都消失在了荒原深处。\n"
    "为了还清债务，你当掉了能当的一切：房子、家具，连祖父留下的怀表也没能留住。\n"
    "如今你身上只剩最后两千块钱。你咬了咬牙，踏上了前往旧金山的路。"};
const 窗口行 起源_新手佣兵{
    "起源_新手佣兵", "新手佣兵", 95,
    "你所在的佣兵小队在护送途中遭到了荒野掠夺者的伏击。枪声四起，同伴一个接一个倒下，你拼尽全力才从混乱中逃了出来。\n"
    "你在沙漠里不知走了多久，终于眼前一黑，栽倒在滚烫的沙地上。\n"
    "再次醒来时，你已经躺在沙漠驿站的一张硬板床上。是驿站的老板把你拖了回来，一点点把你照料好。从那以后，你便在驿站里暂时住了下来。"};
const 窗口行 结束事件0{
    "结束事件0", "死亡", 40,
    "[^队伍:0:名称^]的身体终于撑不住了。伤口的剧痛渐渐变得遥远，[^队伍:0:代词^]想要站起来，四肢却再也不听使唤。\n"
    "眼前的光一点点暗了下去，耳边的声音也越来越轻。最后，[^队伍:0:名称^]的意识沉入了无边的黑暗。"};
const 窗口行 特殊结束{
    "特殊结束", "死亡", 239,
    "[^队伍:0:名称^]倒在了这片荒原上，再也没有站起来。\n"
    "在这个崩坏的世界里，每天都有人像这样悄无声息地死去。没有人会为[^队伍:0:代词^]立碑，也没有人会记得[^队伍:0:代词^]的名字。"
    "风沙很快就会掩埋一切，就好像[^队伍:0:名称^]从来没有来过。"};
const 窗口行 熊之王_出现事件{
    "熊之王_出现事件", "咆哮的巨兽", 259,
    "黑熊庞大的身躯刚刚倒下，脚下的大地就开始微微颤动。\n"
    "远处的暮色被一道诡异的红光撕开，一阵震耳欲聋的咆哮由远及近，连周围的树木都在簌簌发抖。\n"
    "有什么更可怕的东西，正朝这边过来了。"};
const 窗口行 搜索休眠仓{
    "搜索休眠仓", "搜索休眠仓", 7,
    "[^队伍:0:名称^]一个接一个地查看这些休眠仓。大多数舱门早已敞开，里面空空如也，只积着厚厚的灰尘。\n"
    "只有最里面的一台还紧闭着。透过布满裂纹的玻璃，能看到里面躺着一具早已干枯的骸骨，骸骨旁边还放着些东西。"};
const 窗口行 搜索实验室{
    "搜索实验室", "搜索实验室", 4,
    "实验室里一片狼藉：翻倒的实验台、碎裂的试管，还有散落一地的文件。\n"
    "[^队伍:0:名称^]在这堆杂物里翻找了好一阵，总算挑出了几件还能用的东西。"};
const 窗口行 凯撒宫_表演1{
    "凯撒宫_表演1", "凯撒宫的表演 其1", 91,
    "今天凯撒宫上演的是一出舞台剧。\n"
    "这是一部充满哲思的戏：一位年迈的哲人在废墟中与自己的影子对话，追问一个人在失去一切之后，究竟还剩下什么。"
    "台下的观众时而沉默，时而低声议论。"};
const 窗口行 凯撒宫_表演2{
    "凯撒宫_表演2", "凯撒宫的表演 其2", 91,
    "今天凯撒宫上演的是一出舞台剧。\n"
    "故事发生在一座古老城市的剧院里：一个落魄的提琴手爱上了每晚都来看戏的姑娘，两人在战火燃起的前夜许下了誓言。"
    "演到动情处，台下不少人悄悄抹起了眼泪。"};
const 窗口行 凯撒宫_表演3{
    "凯撒宫_表演3", "凯撒宫的表演 其3", 91,
    "今天凯撒宫上演的是一出舞台剧。\n"
    "这是一部历史剧，讲的是一群年轻学生常在一家老茶馆里聚会，争论国家的出路。茶馆里人来人往，他们的理想和热血，"
    "也随着时代的风浪起起落落。"};
const 窗口行 凯撒宫_休息{
    "凯撒宫_休息", "休息", 250,
    "房间的布置带着几分旧日的讲究：厚重的窗帘、雕花的木桌，还有一张铺得平平整整的软床。\n"
    "在荒原上奔波了这么久，能在这样的地方好好睡上一觉，简直是一种奢侈。"};
const 窗口行 黑鸟镇_加固防御{
    "黑鸟镇_加固防御", "加固防御", 18,
    "镇上的防御设施已经破旧不堪：木栅栏东倒西歪，铁皮围墙也锈出了好几个窟窿。\n"
    "要是能赶在尸潮到来之前把这些设施好好加固一番，到时候冲进镇子的丧尸就会少得多。"};
const 窗口行 黑鸟镇_购买家具{
    "黑鸟镇_购买家具", "购买家具", 297,
    "[^队伍:0:名称^]打量着这间空荡荡的集装箱小屋。四面都是冰冷的铁皮，除了一张床，几乎什么都没有。\n"
    "要是能添置几件家具，再换个大一点的储物箱，这里就更像个家了。"};
const 窗口行 旧金山_购买家具{
    "旧金山_购买家具", "购买家具", 302,
    "新买的公寓里空空荡荡的，说句话都能听见回声。[^队伍:0:名称^]琢磨着，是时候添些家具了。\n"
    "好在附近就有一家家具市场，储物箱之类的东西在那里应该都买得到。"};

// Sets only the title, picture and body. Each handler calls it first and then adds its own
// options, since the row holds none.
void 填(事件集::场景& s, const 窗口行& w) { s.窗口(w.标题, w.图像, w.内容); }

// A house whose chest grows: the level flag, the follow-up code and its window.
struct 房屋 {
    // The flag holds the number of upgrades bought; while it is unset the level reads as 0.
    const char* 等级开关;
    const char* 升级代码;
    // Points at a window row of static storage, so the house and the handlers built from it can
    // keep the pointer.
    const 窗口行* 窗口;
};
const 房屋 黑鸟镇房屋{"黑鸟镇_箱子等级", "黑鸟镇_购买家具_箱子", &黑鸟镇_购买家具};
const 房屋 旧金山房屋{"旧金山_箱子等级", "旧金山_购买家具_箱子", &旧金山_购买家具};
// Levels run from 0 to 5, which allows five purchases. Both the window and the upgrade itself test
// this limit.
constexpr int kChestTop = 5;

// The next chest level's price at level L: (L + 1) × 5000 + 5000.
int64_t 箱子价格(int64_t L) { return (L + 1) * 5000 + 5000; }

// A fortifying material: each piece counts 点数, the success weight grows by 系数
// a level of the leader's 工艺.
struct 加固材料 {
    const char* 名称;
    int 物品;
    // Points that one piece adds to the fortification flag, which 加固窗口 measures against 100.
    int 点数;
    int 系数;
    const char* 代码;
};
const 加固材料 木板{"木板", 物品代码::木板, 5, 8, "黑鸟镇_加固防御_木板"};
const 加固材料 铁片{"铁片", 物品代码::铁片, 10, 12, "黑鸟镇_加固防御_铁片"};

class Event_Special : public 事件集 {
public:
    // Registers every code of the set. The handlers run long after the constructor has returned,
    // so they copy the loop's pointer and never refer to the loop variable; what it points at is a
    // constant of static storage.
    Event_Special() : 事件集("特殊", "错误事件_特殊:") {
        for (const 窗口行* w : {&起源_迷茫失忆者, &起源_新手佣兵})
            登记(w->代码, [w](场景& s) {
                填(s, *w);
                s.加关闭("......");
            });
        登记(起源_破产商人.代码, [](场景& s) {
            填(s, 起源_破产商人);
            s.加关闭("不成功便成仁");
        });
        for (const 窗口行* w : {&结束事件0, &特殊结束})
            登记(w->代码, [w](场景& s) {
                填(s, *w);
                // Both death windows offer this one way out, so the game cannot be resumed from
                // them.
                s.加选项("...", "游戏结束");
            });
        登记("游戏结束", [](场景&) { 游戏结束(); });
        登记(熊之王_出现事件.代码, [](场景& s) {
            填(s, 熊之王_出现事件);
            s.加选项("留下", "熊之王_战斗", std::nullopt, std::string("将与熊之王战斗"));
            s.加关闭("逃离");
        });
        登记("熊之王_战斗", [](场景&) { 运行(熊之王战斗()); });
        登记(搜索休眠仓.代码, [](场景& s) {
            填(s, 搜索休眠仓);
            s.加选项("(拿走尸体边上的东西)", "搜索休眠仓2");
        });
        登记(搜索实验室.代码, [](场景& s) {
            填(s, 搜索实验室);
            s.加选项("(拍打灰尘)", "搜索实验室2");
        });
        for (const char* list : {"搜索休眠仓2", "搜索实验室2"})
            登记(list, [list](场景&) {
                掉落 d;
                // The follow-up code doubles as the key of its item list, so renaming the code
                // means renaming the table entry too. The list is fixed: nothing is rolled here.
                d.已有道具 = 事件表::取().物品("特殊", list);
                交出(d);
            });
        for (const 窗口行* w : {&凯撒宫_表演1, &凯撒宫_表演2, &凯撒宫_表演3})
            登记(w->代码, [w](场景& s) {
                填(s, *w);
                // All three shows fire the effect code of the first, so a change to that handler
                // changes every show.
                s.加选项("(观看表演)", "凯撒宫_表演1_效果");
            });
        登记("凯撒宫_表演1_效果", [](场景&) {
            全队需求(Dict{{属性代码::心情, 15}});
            if (Main) Main->刷新可执行项目();
        });
        登记(凯撒宫_休息.代码, [](场景& s) {
            填(s, 凯撒宫_休息);
            // One 层数 stands for three hours, because 休息 multiplies it by 180 minutes. The labels
            // have to follow that factor.
            s.加选项("休息3个小时", "凯撒宫_休息_后续", Dict{{"层数", 1}});
            s.加选项("休息6个小时", "凯撒宫_休息_后续", Dict{{"层数", 2}});
            s.加选项("休息9个小时", "凯撒宫_休息_后续", Dict{{"层数", 3}});
        });
        登记("凯撒宫_休息_后续", [](场景& s) { 休息(s.附加数据); });
        登记(黑鸟镇_加固防御.代码, [](场景& s) { 加固窗口(s); });
        for (const 加固材料* m : {&木板, &铁片})
            登记(m->代码, [m](场景& s) { 运行(加固(*m, s.附加数据)); });
        for (const 房屋* h : {&黑鸟镇房屋, &旧金山房屋}) {
            登记(h->窗口->代码, [h](场景& s) { 家具窗口(s, *h); });
            登记(h->升级代码, [h](场景& s) { 升级箱子(*h, s.附加数据); });
        }
        登记("测试物品", [](场景& s) { 测试窗口(s); });
        登记("移除物品", [](场景& s) { 移除物品(s.附加数据); });
    }

private:
    // Back to the title: the running game goes without being saved.
    static void 游戏结束() {
        // Going back to the title needs the running tree, which is dereferenced below; without it
        // the call does nothing.
        if (!Main || !Main->tree()) return;
        前端::回到标题(*Main->tree());
    }

    static eng::Task<> 熊之王战斗() {
        auto king = ClassHero->创建英雄(英雄编号::熊之王);
        Array enemies;
        if (king) enemies.push_back(Var(king));
        // Unlike the crazed zombie's fight among the scavenging rooms, these options name neither
        // a flight nor a map.
        Dict options{{"阵营", 阵营编号::野生动物}, {"距离", 5}, {"失败结束", true}};
        const Var r = co_await 战斗(enemies, options);
        // The flag is written only after the awaited fight has returned a win, so any other
        // outcome leaves it as it was.
        if (胜利(r)) 设开关("杀死熊之王", true);
    }

    static void 休息(const Dict& 附加数据) {
        const int layers = 附加数据.get("层数", 0).ii();
        // A payload without 层数 reads as 0 and is turned away here, before any time passes or any
        // status is given.
        if (layers < 1 || layers > 3) {
            spdlog::warn("凯撒宫_休息_后续: no rest length (层数) in the payload");
            return;
        }
        // Two layers make 360 minutes, the six hours of the second option. The same number then
        // goes into each hero's status.
        流逝(180 * layers);
        for (const Var& v : Array(Global->英雄数组))
            if (auto h = v.as<英雄_数据基类>()) h->新增状态(状态编号::休息, 2, Dict{{"层数", layers}});
        Hub->刷新其余窗口数据();
    }

    static void 加固窗口(场景& s) {
        填(s, 黑鸟镇_加固防御);
        const int64_t D = 开关("黑鸟镇_尸潮剧情_加固").i(0);
        for (const 加固材料* m : {&木板, &铁片}) {
            物品要求 req;
            req.提示 = "选择用于加固防御的材料:";
            req.要求 = Dict{{"要求_编号_真", Array{m->物品}}};
            req.多选 = true;
            // Limits the pick to what still fits under 100, rounded down but never below one
            // piece. At D = 0 that is 20 planks or 10 sheets; at D = 93 the division gives 1 plank
            // and 0 sheets, and the floor raises the sheets to 1. That last sheet can carry the
            // flag past 100.
            req.多选数量 = static_cast<int>(std::max<int64_t>((100 - D) / m->点数, 1));
            s.加物品选项(std::string("使用") + m->名称 + "加固防御", m->代码, req);
        }
        s.加关闭("离开");
    }

    // The material and the payload are taken by value because both are still needed after the
    // check has suspended the coroutine.
    static eng::Task<> 加固(加固材料 m, Dict 附加数据) {
        const int n = static_cast<int>(选择的物品(附加数据).size());
        if (n == 0) {
            spdlog::warn("{}: no material picked", m.代码);
            co_return;
        }
        // The pieces are used up before the roll, so a failed attempt loses them as well.
        取走选择物品(附加数据);
        Hub->新刷新仓库();
        // The number of pieces does not change the odds, only the gain. With 工艺 4, planks weigh 20
        // + 32 = 52 and sheets 20 + 48 = 68.
        const double w = 20 + m.系数 * 领队数据().get("工艺", 0).f();
        Array labels{"工艺"};
        const bool ok = co_await 检定成功(w, labels);
        if (ok) {
            提示(std::string("成功的用【") + m.名称 + "】加固了设施。");
            // The flag is read after the await, so the gain is added to its current value. Six
            // planks add 30.
            设开关("黑鸟镇_尸潮剧情_加固", 开关("黑鸟镇_尸潮剧情_加固").i(0) + static_cast<int64_t>(m.点数) * n);
            Hub->播放音效("bgm/jianzao.wav");
        } else {
            提示("未能成功加固设施。");
        }
        if (Main) Main->刷新可执行项目();
    }

    static void 家具窗口(场景& s, const 房屋& h) {
        填(s, *h.窗口);
        const int64_t L = 开关(h.等级开关).i(0);
        // At the top level the upgrade option is left out altogether, and the window offers only
        // its close button.
        if (L < kChestTop) {
            const int64_t price = 箱子价格(L);
            const bool short_of = 资金() < price;
            std::string hint = "升级之后箱子会获得更多储存空间 需要" + std::to_string(price) + "资金";
            if (short_of) hint += "(资金不足)";
            // The price travels in the payload, so the upgrade charges exactly the sum the hint
            // has shown.
            s.加选项("升级箱子", h.升级代码, Dict{{"资金", price}}, hint, short_of);
        }
        s.加关闭("“还是算了...”");
    }

    static void 升级箱子(const 房屋& h, const Dict& 附加数据) {
        const int64_t L = 开关(h.等级开关).i(0);
        const Var price = 附加数据.get("资金", {});
        // Checked before anything changes: without a numeric price, or at level 5, neither the
        // flag nor the funds are touched.
        if (!price.is_number() || L >= kChestTop) {
            spdlog::warn("{}: no chest price in the payload, or the chest is at its top level", h.升级代码);
            return;
        }
        设开关(h.等级开关, L + 1);
        Global->变更资金(-price.i());
        if (Main) Main->刷新可执行项目();
        提示("购买了更大的储存箱。");
    }

    static void 测试窗口(场景& s) {
        s.窗口("这是一个测试事件", std::nullopt, "这是一段用来测试事件窗口的文字。");
        物品要求 a;
        a.提示 = "选择物品:";
        a.要求 = Dict{{"要求_编号_真", Array{2, 3, 4}}};
        s.加物品选项("测试选项A", "移除物品", a, std::string("选择编号为2/3/4的物品"));
        物品要求 b;
        b.提示 = "选择物品:";
        b.要求 = Dict{{"要求_价值_高于", 200}};
        // Options B and C both lead back to the title, so B tries out the value filter without
        // removing the picked item.
        s.加物品选项("测试选项B", "游戏结束", b, std::string("选择价值大于200的物品"));
        s.加选项("测试选项C", "游戏结束");
    }

    static void 移除物品(const Dict& 附加数据) {
        const Var picks = 附加数据.get("选择物品", {});
        if (!picks.is_array() || picks.size() == 0) {
            spdlog::warn("移除物品: no item picked");
            return;
        }
        if (!Main) return;
        for (const Var& ref : picks.arr())
            if (ref.get("类型", "").str() == "背包") Main->移除指定物品(true, ref.get("编号", -1).ii(-1));
    }
};
}  // namespace

std::shared_ptr<事件集> 创建特殊事件集() { return std::make_shared<Event_Special>(); }
