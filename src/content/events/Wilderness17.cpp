// Wilderness events 17 to 28: the deer to shoot, two timed searches, the poisonous
// swamp, the mysterious merchant's blind purchase, the beggar, the merchant beset by
// zombies, the raiders' ambush (whose lost fight ends the game), the roadside quarrel,
// the fallen tree, the open-pit mine and the hooded woman's potion. Their loot goes to
// the supply window without waiting.
#include <spdlog/spdlog.h>

#include "content/events/Exploration.h"
#include "content/events/ExplorationKit.h"
#include "engine/Random.h"
#include "heroes/Hero.h"
#include "items/AttributeCodes.h"
#include "items/ItemCodes.h"
#include "items/ItemObject.h"
#include "main/Main.h"
#include "state/CampData.h"
#include "state/Global.h"
#include "state/Lord.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 探索;

namespace {
// Builds each event as a chain of handlers keyed by text codes: the event's own code opens a
// window, the pressed option fires a follow-up code, and that handler takes the cost or hands out
// the result. Later steps learn of earlier ones through the option's payload, 附加数据, and through
// global game data. Fights and checks suspend, so they run as coroutines started by 运行; a check
// then opens its outcome through 接着. A code that gives loot is also the key of its loot table, so
// the two must be renamed together.
const std::string 野 = "野外_随机事件";

const char* const 野鹿文本 = "一头迷了路的野鹿突然从树林里冲了出来，在不远处停下，警惕地望着你们。";
const char* const 骸骨文本 = "路边躺着一具骸骨，看样子已经死了很久，死者的物资散落在四周。";
const char* const 装甲车文本 = "一辆锈迹斑斑的报废装甲车陷在路边的泥地里，炮塔歪向一边，舱门半开着。";
const char* const 沼泽文本 =
    "[^队伍:0:名称^]一脚踩进了沼泽，两条腿立刻陷了下去。浑浊的泥水带着毒，皮肤一阵阵地灼痛，越挣扎陷得越深。\n"
    "必须想办法尽快脱身！";
const char* const 神秘商人文本 =
    "一个裹着斗篷的商人拦住了你们，他的脸藏在兜帽的阴影里，看不清长相。\n"
    "“我这里有好东西，”他压低了声音，“能救你一命的好东西。不过，得先付钱才能看。”";
const char* const 乞丐文本 = "路边坐着一个瘦得皮包骨头的乞丐。看到你们走近，他颤巍巍地伸出手：“行行好吧……给一点钱就行……”";
const char* const 施舍文本 = "乞丐接过钱，连声道谢，然后一瘸一拐地走远了。";
const char* const 商人遇袭文本 =
    "一个浑身是血的商人踉踉跄跄地朝你们跑来，身后跟着十几只摇摇晃晃的丧尸。\n"
    "“救救我！”他喊道，“帮我把它们解决掉，我给你们钱！”";
const char* const 伏击文本 =
    "走进一条狭窄的山谷时，两边的山坡上突然冒出一群荒野掠夺者，把你们团团围住。\n"
    "“把值钱的东西都交出来！”领头的人狞笑着喊道。";
const char* const 争执文本 = "大树底下，两个人正争得面红耳赤。一个想卖掉手里的东西，另一个嫌贵，谁也不肯让步。";
const char* const 调解成功文本 =
    "[^队伍:0:名称^]三言两语就说动了买家，让他以一个更公道的价钱买下了东西。卖家感激不尽，硬塞给你们一些礼物作为谢意。";
const char* const 调解失败文本 = "不管[^队伍:0:名称^]怎么劝，两人都固执己见，最后不欢而散。";
const char* const 大树文本 =
    "一个农民开着满载庄稼的三轮摩托，被一棵倒下的大树拦住了去路。他急得团团转，看见你们就像看见了救星。\n"
    "“帮帮忙吧！只要能把这棵树弄开，车上的菜随你们挑！”";
const char* const 清理文本 =
    "[^队伍:0:名称^]抡起[工具]，没几下就把树干截成了几段，挪到了路边。农民千恩万谢，从车上搬下一些蔬菜作为报酬。";
const char* const 矿坑文本 = "眼前是一个废弃的露天矿坑，坑壁上还露着几道矿脉。要是有合适的工具，说不定能挖出点什么。";
const char* const 秘药文本 =
    "狭窄的街巷里，一个戴着兜帽的女人叫住了[^队伍:0:名称^]。她从怀里掏出一个小瓶子，瓶里的液体泛着奇异的光。\n"
    "“要试试我的秘药吗？喝下去，能让你脱胎换骨。”";
const char* const 秘药A文本 = "[^队伍:0:名称^]一口喝下了药水，一股暖流从腹中扩散开来，传遍了全身。";
const char* const 秘药B文本 = "[^队伍:0:名称^]喝下了药水，却什么感觉都没有。抬头一看，那个女人早已不见了踪影。";
const char* const 秘药C文本 = "药水刚一下肚，[^队伍:0:名称^]的肚子就一阵绞痛。再抬起头时，那个女人已经消失得无影无踪。";

// An empty N passes no count and leaves it to the table; the mysterious merchant passes the number
// of goods and the mine passes the tool's level.
void 发物资(const std::string& 代码, std::optional<int> N = {}) { 事件集::交出(掉落表(代码, N)); }

事件集::物品要求 要物品(const char* 提示, Dict 要求) {
    事件集::物品要求 r;
    r.提示 = 提示;
    r.要求 = std::move(要求);
    return r;
}

// The one picked item, or null (logged): a code fired without its pick does nothing.
std::shared_ptr<背包_道具基类> 所选(const Dict& 附加数据, const std::string& 代码) {
    const auto picked = 事件集::选择的物品(附加数据);
    if (picked.empty()) spdlog::warn("{}: no item was picked", 代码);
    return picked.empty() ? nullptr : picked.front();
}

// Neither time nor loot moves here. The follow-up handler does both, so the 15 minutes in the hint
// must agree with its 流逝(15).
void 搜索(场景& s, const char* 标题, int 图像, const char* 内容, const std::string& 代码) {
    s.窗口(标题, 图像, 内容);
    s.加选项("花点时间收集有用的东西", 代码, s.附加数据, std::string("花费15分钟"));
    s.加关闭("离开", "Null");
}

// Bag slots emptied at random: at most two of the filled ones, destroyed.
void 抛掉物品() {
    std::vector<int> filled;
    for (size_t i = 0; i < Lord->背包.size(); ++i)
        if (!Lord->背包[i].is_null()) filled.push_back(static_cast<int>(i));
    // Taking the first two after a shuffle gives two different slots. If slots 0, 3 and 4 are
    // filled and the order becomes 4, 0, 3, slots 4 and 0 are emptied and 3 is kept.
    eng::Random::game().shuffle(filled);
    for (size_t i = 0; i < filled.size() && i < 2; ++i) Global->移除物品(filled[i], true);
    if (Main) Main->新刷新仓库();
}

eng::Task<> 救商人() {
    const Var r = co_await 事件集::强度战斗(阵营编号::丧尸);
    if (!事件集::胜利(r)) co_return;
    事件集::提示("商人留下了一些钱作为感谢。");
    Global->变更资金(事件集::整数(100, 300));
}

// The result is not read: 失败结束 leaves the consequence of a loss to the fight itself, and a win
// pays nothing here.
eng::Task<> 伏击() {
    Dict options{{"失败结束", true}};
    co_await 事件集::强度战斗(阵营编号::荒野掠夺者, options);
}

// The payload is taken by value so that it lives in the coroutine's frame; a reference into the
// handler's 场景 could dangle once the check suspends.
eng::Task<> 劝说(Dict 附加数据) {
    const Var v = 事件集::领队数据();
    // 贸易 and 社交 count double and 幸运 once, on a base of 20: values of 5, 3 and 4 give 20 + 10 + 6 +
    // 4 = 40. A missing value counts as 0.
    const double w = 20 + 2 * v.get("贸易", 0).f() + 2 * v.get("社交", 0).f() + v.get("幸运", 0).f();
    const Array labels{"贸易", "社交", "幸运"};
    const bool ok = co_await 事件集::检定成功(w, labels);
    接着(野 + (ok ? "25_结果A" : "25_结果B"), 附加数据);
}

eng::Task<> 试药(Dict 附加数据) {
    // Paid before the check, so all three outcomes cost the same 100.
    Global->变更资金(-100);
    const double m = 3 * 事件集::领队数据().get("幸运", 0).f();
    // Luck raises the two better rows and leaves 失败 at 50. With 幸运 0 the rows are 10, 20 and 50;
    // with 幸运 10, m is 30 and they become 40, 65 and 50. They need not sum to 100.
    Array rows{Dict{{"概率", 10 + m}, {"内容", "成功"}}, Dict{{"概率", 20 + 1.5 * m}, {"内容", "中立"}},
               Dict{{"概率", 50}, {"内容", "失败"}}};
    const Array labels{"幸运"};
    const std::string r = co_await 事件集::检定(std::move(rows), labels);
    接着(野 + (r == "成功" ? "28_结果A" : r == "中立" ? "28_结果B" : "28_结果C"), 附加数据);
}

void 药效() {
    auto leader = 事件集::队员(0);
    if (!leader) return;
    // One draw settles the attribute for both the raise and the message; exactly 50 falls to 体质.
    const char* attr = 事件集::实数(0, 100) > 50 ? "力量" : "体质";
    leader->属性提升(attr, 1);
    事件集::提示(leader->取数据().get("名称", "").str() + "的【" + attr + "】提升了。");
}

std::string 替换工具(std::string 文本, const std::string& 名称) {
    const std::string mark = "[工具]";
    // The search resumes behind the inserted name, so a name that itself contains the mark cannot
    // keep the loop running for ever.
    for (size_t at = 文本.find(mark); at != std::string::npos; at = 文本.find(mark, at + 名称.size()))
        文本.replace(at, mark.size(), 名称);
    return 文本;
}
}  // namespace

// The handlers use 野 without a capture because it has static storage. It is still a std::string
// built at start-up, so this must not be called from another file's static initialiser, which may
// run first.
void Event_Exploration::登记野外17() {
    登记(野 + "17", [](场景& s) {
        s.窗口("野鹿", 132, 野鹿文本);
        s.加物品选项("射杀它", 野 + "17_结果A",
                     要物品("选择使用的远程武器:", Dict{{"要求_技能", Dict{{能力代码::射击, 3}}}, {"要求_弹药", true}}),
                     std::string("需要一把拥有【射击】能力的物品"));
        s.加关闭("让它走吧", "Null");
    });
    登记(野 + "17_结果A", [](场景& s) {
        auto gun = 所选(s.附加数据, 野 + "17_结果A");
        if (!gun) return;
        // The pick is a shared pointer, so the round leaves the weapon itself: 7 becomes 6.
        gun->数据["弹药"] = gun->数据.get("弹药", 0).i() - 1;
        发物资(野 + "17_结果A");
    });

    登记(野 + "18", [](场景& s) { 搜索(s, "又一具骸骨", 139, 骸骨文本, 野 + "18_结果A_后续"); });
    登记(野 + "19", [](场景& s) { 搜索(s, "报废装甲车", 167, 装甲车文本, 野 + "19_结果A_后续"); });
    for (const char* n : {"18_结果A_后续", "19_结果A_后续"}) {
        // Each handler captures its own copy of the code, because this string dies at the end of
        // the loop pass, before the event can fire.
        const std::string code = 野 + n;
        登记(code, [code](场景&) {
            流逝(15);
            发物资(code);
        });
    }

    登记(野 + "20", [](场景& s) {
        s.窗口("有毒沼泽", 174, 沼泽文本);
        s.加选项("抛掉没用的东西", 野 + "20_结果A_后续", s.附加数据, std::string("随机失去背包中的至多2个物品"));
        s.加选项("“我会挣脱的...只是需要时间...”", 野 + "20_结果B_后续", s.附加数据,
             std::string("花费10分钟、会受到中毒伤害"));
    });
    登记(野 + "20_结果A_后续", [](场景&) { 抛掉物品(); });
    登记(野 + "20_结果B_后续", [](场景&) {
        事件集::全队损伤(Dict{{损伤代码::中毒, 5}});
        流逝(10);
    });

    登记(野 + "21", [](场景& s) {
        s.窗口("神秘商人", 180, 神秘商人文本);
        // The payload carries the number of goods to the shared follow-up code. The last argument
        // is true when funds fall short: at 499 for one piece, but not at 500.
        s.加选项("买", 野 + "21_后续", Dict{{"次数", 1}}, std::string("花费500资金 (1件未鉴定物品)"), 事件集::资金() < 500);
        s.加选项("大买特买", 野 + "21_后续", Dict{{"次数", 3}}, std::string("花费1500资金 (3件未鉴定物品)"), 事件集::资金() < 1500);
        s.加关闭("不买", "null");
    });
    登记(野 + "21_后续", [](场景& s) {
        const int n = static_cast<int>(s.附加数据.get("次数", 0).i());
        // Fired without the purchase payload, the count reads as 0 and the handler stops before
        // any money moves.
        if (n <= 0) {
            spdlog::warn("{}21_后续: no count of goods was bought", 野);
            return;
        }
        // 3 pieces cost 1500. The hints and funds tests above repeat this price and must change
        // with it.
        Global->变更资金(-500 * n);
        发物资(野 + "21_后续", n);
    });

    登记(野 + "22", [](场景& s) {
        s.窗口("祈求施舍的乞丐", 181, 乞丐文本);
        s.加选项("“只是一点点钱的话...”", 野 + "22_后续", s.附加数据, std::string("花费20资金"), 事件集::资金() < 20);
        s.加关闭("转头离开", "null");
    });
    登记(野 + "22_后续", [](场景& s) {
        Global->变更资金(-20);
        事件集::全队需求(Dict{{属性代码::心情, 10}});
        s.窗口("祈求施舍的乞丐:施舍", 181, 施舍文本);
        s.加关闭("......", "null");
    });

    登记(野 + "23", [](场景& s) {
        s.窗口("被袭击的商人", 0, 商人遇袭文本);
        s.加选项("和丧尸战斗", 野 + "23_选项A", s.附加数据);
        s.加关闭("径直离开", "null");
    });
    登记(野 + "23_选项A", [](场景&) { 运行(救商人()); });

    登记(野 + "24", [](场景& s) {
        s.窗口("强盗的伏击", 183, 伏击文本);
        s.加选项("战斗", 野 + "24_选项A", s.附加数据);
    });
    登记(野 + "24_选项A", [](场景&) { 运行(伏击()); });

    登记(野 + "25", [](场景& s) {
        s.窗口("路边的争执", 208, 争执文本);
        s.加选项("说服买家", 野 + "25_选项A", s.附加数据, std::string("进行检定(贸易、社交、幸运)"));
        s.加选项("亲自购买", 野 + "25_选项B", s.附加数据, std::string("花费200资金"), 事件集::资金() < 200);
        s.加关闭("不管这闲事", "离开");
    });
    登记(野 + "25_选项A", [](场景& s) { 运行(劝说(s.附加数据)); });
    登记(野 + "25_结果A", [](场景& s) {
        s.窗口("路边的争执:成功调解", 208, 调解成功文本);
        s.加选项("收下礼物", 野 + "25_结果A_后续", s.附加数据);
    });
    登记(野 + "25_结果A_后续", [](场景&) { 发物资(野 + "25_结果A_后续"); });
    登记(野 + "25_结果B", [](场景& s) {
        s.窗口("路边的争执:失败调解", 208, 调解失败文本);
        s.加关闭("......", "离开");
    });
    登记(野 + "25_选项B", [](场景&) {
        Global->变更资金(-200);
        发物资(野 + "25_选项B");
    });

    登记(野 + "26", [](场景& s) {
        s.窗口("大树拦路", 209, 大树文本);
        事件集::物品要求 tool = 要物品("选择使用的工具:", Dict{{"要求_技能", Dict{{能力代码::锋利, 2}, {能力代码::割除, 2}}}});
        tool.社区 = false;
        tool.装备 = true;
        s.加物品选项("砍断大树", 野 + "26_后续", tool);
        s.加关闭("离开", "离开");
    });
    // The tool is named before its wear, so a tool that breaks is still named.
    登记(野 + "26_后续", [](场景& s) {
        auto tool = 所选(s.附加数据, 野 + "26_后续");
        if (!tool) return;
        const std::string name = tool->取属性(Dict{}).get("名称", "").str();
        // The tool wears when the tree is cut; the vegetables wait until the button fires the
        // settling code.
        tool->置物品耐久度(-1, false, false);
        s.窗口("大树拦路:清理", 209, 替换工具(清理文本, name));
        s.加选项("“轻轻松松”", 野 + "26_后续_结算", s.附加数据);
    });
    登记(野 + "26_后续_结算", [](场景&) { 发物资(野 + "26_后续_结算"); });

    登记(野 + "27", [](场景& s) {
        s.窗口("露天矿坑", 236, 矿坑文本);
        事件集::物品要求 dig = 要物品("选择用于挖掘的工具:", Dict{{"要求_技能", Dict{{能力代码::挖掘, 3}}}});
        dig.多选 = true;
        // A limit of one matches 所选, which uses the first pick and ignores others.
        dig.多选数量 = 1;
        s.加物品选项("挖", 野 + "27_选项A", dig);
        s.加关闭("离开", "null");
    });
    登记(野 + "27_选项A", [](场景& s) {
        auto tool = 所选(s.附加数据, 野 + "27_选项A");
        if (!tool) return;
        // The tool's digging level becomes the count for the loot table, so a level 4 tool asks
        // for 4 where a level 3 tool asks for 3.
        发物资(野 + "27_选项A", static_cast<int>(tool->取物品能力级别(能力代码::挖掘)));
    });

    登记(野 + "28", [](场景& s) {
        s.窗口("秘药与毒药", 241, 秘药文本);
        s.加选项("购买", 野 + "28_选项A", s.附加数据, std::string("花费100资金，并进行检定(幸运)"), 事件集::资金() < 100);
        s.加选项("\"猪都不会喝这东西\"", "离开");
    });
    登记(野 + "28_选项A", [](场景& s) { 运行(试药(s.附加数据)); });
    登记(野 + "28_结果A", [](场景& s) {
        s.窗口("秘药与毒药:秘药", 241, 秘药A文本);
        s.加选项("\"这是...\"", 野 + "28_结果A_后续", s.附加数据);
    });
    登记(野 + "28_结果A_后续", [](场景&) { 药效(); });
    登记(野 + "28_结果B", [](场景& s) {
        s.窗口("秘药与毒药:无效", 241, 秘药B文本);
        s.加关闭("......", "离开");
    });
    登记(野 + "28_结果C", [](场景& s) {
        s.窗口("秘药与毒药:毒药", 241, 秘药C文本);
        s.加选项("\"该死的...\"", 野 + "28_结果C_后续", s.附加数据);
    });
    登记(野 + "28_结果C_后续", [](场景&) {
        // Index 0 is the leader, who alone drank; the swamp above poisons the whole party instead.
        队员损伤(0, Dict{{损伤代码::中毒, 4}});
    });
}
