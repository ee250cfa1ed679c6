// Blackbird Town with its zombie-tide defences and the house with its growing box,
// Desert Station, Grove Town's scavenge, Falcon Fortress, the tutorial room, and the
// pages nothing leads to (the laboratory ruins, Moon Village's gate, the Abyss).
#include <cmath>

#include "content/places/PlaceKit.h"
#include "main/Main.h"
#include "content/places/Places.h"
#include "state/Statuses.h"
#include "world/Collect.h"
#include "world/ScriptRegistry.h"
#include "world/WorldTables.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 地点;

namespace {

// ------------------------------------------------------------------ Blackbird Town

class Blackbird_Town_1 : public 据点页 {
public:
    // Every key offered by 取可执行项目 needs a handler under exactly the same text here; a key without
    // one ends in 空项目 when pressed. The handlers check no conditions themselves, so what the
    // player may do is decided by the entry list alone.
    Blackbird_Town_1()
        : 据点页({"黑鸟镇",
                  "黑鸟镇是一座靠着旧公路发展起来的小镇。镇子四周竖着用废车和铁丝网拼成的围墙，瞭望台上日夜有人值守。"
                  "镇上的居民大多是从附近城市逃难来的，他们在这里种地、修车、交换物资，日子虽然清苦，却还算安稳。"
                  "只是每到夜里，远处传来的嘶吼声总会提醒人们：尸潮离这里并不远。",
                  63}) {
        行动("黑鸟镇_和乌图姆交谈", [] { 对话("乌图姆", "乌图姆_普通交谈"); });
        行动("黑鸟镇_和伍德交谈", [] { 对话("伍德", "伍德_对话选项"); });
        行动("黑鸟镇_加固防御设施", [] { 事件("特殊", "黑鸟镇_加固防御"); });
        // Layer 99 of the town's own cell is the house page, Blackbird_Town_99, whose way out
        // leads back to layer 1.
        行动("黑鸟镇_进入房子", [] { 移动(16, 15, 99); });
        // Answered, though no list offers it.
        行动("黑鸟镇_狂暴赛车竞速", [] { 对话("森下雷", "森下雷_对话选项"); });
        行动("离开据点", [] { 离开据点(16, 15); });
    }
    bool 有进入事件() const override { return true; }
    // Rolls for a city event on the way in and returns true whether or not one fires, so the roll
    // never keeps the party out.
    bool 进入事件() override {
        城市事件("黑鸟镇");
        return true;
    }

    std::vector<可行动项> 取可执行项目() override {
        std::vector<可行动项> out;
        out.push_back(项("黑鸟镇_和乌图姆交谈", "和乌图姆交谈", 0, "镇长乌图姆守在镇公所里，镇上大小事都要经过他。"));
        out.push_back(项("黑鸟镇_和伍德交谈", "和伍德交谈", 0, "伍德管着镇子的防务，工坊里堆满了修补围墙的材料。"));
        // Repairs are offered only while the zombie-tide story stands at exactly 2; at any other
        // value the entry is absent, not greyed out.
        if (开关数("黑鸟镇_尸潮剧情") == 2) {
            const int64_t p = 开关数("黑鸟镇_尸潮剧情_加固");
            // Each bound belongs to the lower grade: 25 still reads 简陋, 26 reads 普通, 75 reads 稳固
            // and 76 reads 坚如磐石.
            const char* word = p <= 25 ? "简陋" : p <= 50 ? "普通" : p <= 75 ? "稳固" : "坚如磐石";
            可行动项 e = 项("黑鸟镇_加固防御设施", "加固防御设施", 0, std::string("当前防御设施修缮进度:") + word);
            // Uses the same bound as the last grade above, so the entry is disabled exactly when
            // it reads 坚如磐石. Change the two together.
            e.禁用 = p > 75;
            out.push_back(e);
        }
        // The purchase flag is tested only here; the handler for entering the house does not look
        // at it.
        if (开关真("黑鸟镇_购买房屋")) out.push_back(项("黑鸟镇_进入房子", "进入房子", 0));
        out.push_back(离开据点项());
        return out;
    }
};

// The inside of the bought house, reached from the town page. The box level is a flag counted from
// 0, and both the capacity and the level shown to the player are worked out from it on each use,
// so neither is stored.
class Blackbird_Town_99 : public 据点页 {
public:
    Blackbird_Town_99()
        : 据点页({"黑鸟镇-房屋",
                  "这是一栋属于你们的两层小楼。墙皮有些剥落，窗户用木板加固过，但屋里干燥整洁，壁炉也还能生火。"
                  "在废土上，能有一扇可以从里面锁上的门，已经是莫大的奢侈。",
                  99}) {
        行动("购买家具", [] { 事件("特殊", "黑鸟镇_购买家具"); });
        // Registered with 等待行动 because the handler is a coroutine: 执行项目 awaits it, so the action
        // lasts until the box has been dealt with.
        等待行动("打开箱子", []() -> eng::Task<> {
            const int level = static_cast<int>(开关数("黑鸟镇_箱子等级"));
            // Level 0 gives 30 slots, level 1 gives 45, and each further level adds 15. The key
            // names the stored box, so changing it would open another box and leave the old items
            // behind.
            co_await 打开房屋箱子("黑鸟镇_房屋", (level + 1) * 15 + 15);
        });
        // Goes back to layer 1, the town page, not to the map. 移动 skips the entry event, so
        // stepping out of the house does not roll for a city event again.
        行动("离开房子", [] { 移动(16, 15, 1); });
    }

    std::vector<可行动项> 取可执行项目() override {
        const int64_t level = 开关数("黑鸟镇_箱子等级");
        // Shown one higher than stored: flag value 0 reads as 等级1.
        return {项("购买家具", "购买家具", 0, "添置些家具，屋里能放下的东西也会更多。"),
                项("打开箱子", "储藏箱:等级" + std::to_string(level + 1), 0, "打开储藏箱，把暂时用不上的东西存起来。"),
                项("离开房子", "离开房子", 0)};
    }
};

// ------------------------------------------------------------------ Desert Station

class DesertStation_1 : public 据点页 {
public:
    DesertStation_1()
        : 据点页({"沙漠驿站",
                  "驿站孤零零地立在沙漠公路边，一座加油站改成的旅店、几辆生锈的房车，再加上一口深井，就是它的全部。"
                  "往来的商队和佣兵都会在这里歇脚，补充清水，顺便打听路上的消息。风沙很大，但这里的灯火从来没有熄过。",
                  60}) {
        行动("沙漠驿站_和伊藤雄一交谈", [] {
            // Only a game begun with the mercenary origin plays the welcome scene, once.
            if (!开关真("沙漠驿站_新手佣兵初始剧情")) {
                // Raised before the conversation starts. 对话 returns without waiting for it to end,
                // so a flag set by this handler marks the scene as started, not as finished.
                设开关("沙漠驿站_新手佣兵初始剧情", true);
                对话("伊藤雄一", "伊藤雄一_新手佣兵特殊剧情");
            } else {
                对话("伊藤雄一", "伊藤雄一_交谈");
            }
        });
        行动("沙漠驿站_和雷明顿交谈", [] { 对话("雷明顿", "雷明顿_交谈"); });
        行动("沙漠驿站_和卡洛斯交谈", [] { 对话("卡洛斯", "卡洛斯_交谈"); });
        行动("沙漠驿站_和西岭墨舟交谈", [] { 对话("西岭墨舟", "西岭墨舟_对话选项"); });
        行动("离开据点", [] { 离开据点(44, 10); });
    }

    std::vector<可行动项> 取可执行项目() override {
        std::vector<可行动项> out;
        out.push_back(项("沙漠驿站_和伊藤雄一交谈", "和伊藤雄一交谈", 0, "驿站的老板伊藤雄一正在柜台后擦着杯子。"));
        out.push_back(项("沙漠驿站_和雷明顿交谈", "和雷明顿交谈", 0, "商人雷明顿的货车就停在驿站门口。"));
        // Carlos leaves the list while the leader carries the hired status. Only the first hero is
        // asked, so the status on another party member does not hide him.
        if (!领队有状态(状态编号::雇佣_卡洛斯))
            out.push_back(项("沙漠驿站_和卡洛斯交谈", "和卡洛斯交谈", 0, "角落里坐着一个抱着步枪打盹的佣兵。"));
        out.push_back(项("沙漠驿站_和西岭墨舟交谈", "和西岭墨舟交谈", 0, "一个穿着长衫的怪人，据说什么事都知道一点。"));
        out.push_back(离开据点项());
        return out;
    }
};

// ------------------------------------------------------------------ Grove Town

class GroveTown_1 : public 据点页 {
public:
    GroveTown_1()
        : 据点页({"格罗夫镇",
                  "格罗夫镇曾经是个宁静的果园小镇，如今大半房屋都已坍塌，街道上长满了齐腰高的野草。"
                  "镇上只剩下寥寥几户人家守着残破的教堂过日子。废墟里也许还藏着前人没来得及带走的东西。",
                  134}) {
        行动("格罗夫镇_搜刮", [] {
            // The draw is a real number in [1, 6), so cutting off the fraction gives 1 to 5 with
            // equal chance and never 6; 5.9 becomes 5.
            const int64_t rolls = static_cast<int64_t>(std::trunc(随机(1, 6)));
            Collect->新生成可收集物资(Dict{{"额外收集效率", 幸运收集效率()},
                                           {"总生成次数", rolls},
                                           {"道具列表", Collect->道具列表(道具列表代码::普通小镇1)},
                                           {"探索", true}});
            刷新();
        });
        行动("格罗夫镇_和可乐交谈", [] { 对话("可乐", "可乐_对话"); });
        行动("离开据点", [] { 离开据点(20, 20); });
    }

    std::vector<可行动项> 取可执行项目() override {
        可行动项 scavenge = 项("格罗夫镇_搜刮", "搜刮资源", 120, "在镇上的废墟里仔细翻找，说不定能找到些有用的东西。");
        // 项 has no parameter for a cooldown, so it is set on the finished entry before the list is
        // built.
        scavenge.冷却 = 360;
        return {scavenge, 项("格罗夫镇_和可乐交谈", "和可乐交谈", 0), 离开据点项(true)};
    }
};

// ------------------------------------------------------------------ Falcon Fortress

class FalconFortress_1 : public 据点页 {
public:
    // The way out must name this fortress's own cell, since 离开据点 puts the party on layer 0 of the
    // cell it is given.
    FalconFortress_1()
        : 据点页({"猎鹰堡垒",
                  "猎鹰堡垒建在一处陡峭的岩壁上，原本是一座废弃的军事哨所。厚重的水泥墙上布满弹痕，塔楼顶上飘着一面褪色的猎鹰旗。"
                  "守在这里的人对外来者并不热情，但只要规矩做生意，他们也不会为难你。",
                  173}) {
        行动("猎鹰堡垒_和埃米利亚诺交谈", [] { 对话("埃米利亚诺", "埃米利亚诺_对话选项"); });
        行动("离开据点", [] { 离开据点(30, 47); });
    }
    bool 有进入事件() const override { return true; }
    bool 进入事件() override { return true; }

    std::vector<可行动项> 取可执行项目() override {
        return {项("猎鹰堡垒_和埃米利亚诺交谈", "和埃米利亚诺交谈", 0), 离开据点项()};
    }
};

// ------------------------------------------------------------------ the tutorial room

class Beginner_Tutorial_1 : public 据点页 {
public:
    Beginner_Tutorial_1()
        : 据点页({"越野训练场地",
                  "盐湖城民兵用来操练新人的越野训练场。场地上散落着轮胎、沙袋和用木板搭成的障碍，远处的靶子已经被打得千疮百孔。"
                  "教官说，在这里多流一滴汗，到了荒野上就能少流一滴血。",
                  71}) {
        // The room lies on Salt Lake City's cell; leaving puts the party on the map there.
        行动("离开据点", [] { 离开据点(31, 19); });
    }
    bool 有进入事件() const override { return true; }
    bool 进入事件() override { return true; }

    std::vector<可行动项> 取可执行项目() override { return {离开据点项()}; }
};

// ------------------------------------------------------------------ pages nothing leads to

class LaboratoryRuins_2 : public 据点页 {
public:
    LaboratoryRuins_2()
        : 据点页({"实验室",
                  "这是一座埋在地下的旧实验室。应急灯还亮着惨白的光，走廊里到处是翻倒的文件柜和碎玻璃，"
                  "墙上的警示标志已经褪色，只能勉强认出“生物危害”几个字。",
                  4}) {
        // This page has no 离开据点 entry; the security door is its way to layer 0. It calls 移动
        // directly, so unlike 离开据点 it does not stop the city theme.
        行动("打开实验室安全门", [] { 移动(26, 25, 0); });
        行动("搜索实验室", [] {
            // The flag goes up before the refresh below, because the list drops the search entry
            // by reading it. In the other order the refreshed list would still offer the search.
            设开关("搜索实验室", true);
            事件("特殊", "搜索实验室");
            刷新();
        });
        行动("前往休眠室", [] { 移动(26, 25, 2); });
    }

    std::vector<可行动项> 取可执行项目() override {
        std::vector<可行动项> out;
        out.push_back(项("打开实验室安全门", "打开实验室安全门", 0));
        if (!开关真("搜索实验室")) out.push_back(项("搜索实验室", "搜索实验室", 0, "翻一翻实验台和柜子，也许还有没被拿走的东西。"));
        out.push_back(项("前往休眠室", "前往休眠室", 0));
        return out;
    }
};

class LaboratoryRuins_1 : public 据点页 {
public:
    LaboratoryRuins_1()
        : 据点页({"休眠室",
                  "一排排休眠仓整齐地排列在幽暗的房间里，玻璃罩上结着一层薄霜。大多数休眠仓都已经断电，里面空空如也，"
                  "只有仪表盘上零星的指示灯还在一闪一闪。",
                  50}) {
        行动("检查其他休眠仓", [] {
            // The list hides this entry once the flag is set, but the handler checks again, so a
            // press that still arrives gives only a notice and the event is not started twice.
            if (!开关真("搜索休眠仓")) {
                设开关("搜索休眠仓", true);
                事件("特殊", "搜索休眠仓");
            } else if (Main) {
                Main->新增提示("已经检查过其他休眠仓了。");
            }
            刷新();
        });
        行动("前往实验室", [] { 移动(26, 25, 1); });
    }

    std::vector<可行动项> 取可执行项目() override {
        std::vector<可行动项> out;
        if (!开关真("搜索休眠仓"))
            out.push_back(项("检查其他休眠仓", "检查其他休眠仓", 0, "挨个擦去玻璃上的霜，看看里面还有什么。"));
        out.push_back(项("前往实验室", "前往实验室", 0));
        return out;
    }
};

class MoonVillage_1 : public 据点页 {
public:
    MoonVillage_1()
        : 据点页({"月亮村-村口",
                  "一道用原木和石块垒成的寨墙挡住了山谷的入口，寨门上挂着一轮铁皮剪成的弯月。门后隐约能看到炊烟和梯田，"
                  "可守门的人从不轻易放外人进去。",
                  234}) {
        // Uses plain 移动, so the city theme is left as it is, as on the paths of 进入事件 that turn the
        // party away.
        行动("离开据点", [] { 移动(25, 4, 0); });
    }
    bool 有进入事件() const override { return true; }
    // Decides whether the party may stay, in three stages. The first visit plays 进村事件 and sends
    // the party back to the map; later visits play 交谈 and do the same until 月亮村_陈查理进村剧情 is set,
    // which nothing in this class does. The result is false whenever the party has been moved off
    // and true only when it stays.
    bool 进入事件() override {
        if (!开关真("月亮村_陈查理初始剧情")) {
            // Set before the scene so that it plays on one visit only; the next visit falls
            // through to the second check.
            设开关("月亮村_陈查理初始剧情", true);
            对话("陈查理", "陈查理_进村事件");
            // 对话 only starts the conversation, so this move runs at once and does not wait for the
            // talk to end.
            移动(25, 4, 0);
            return false;
        }
        if (!开关真("月亮村_陈查理进村剧情")) {
            对话("陈查理", "陈查理_交谈");
            移动(25, 4, 0);
            return false;
        }
        return true;
    }

    std::vector<可行动项> 取可执行项目() override { return {离开据点项()}; }
};

class Abyss_1 : public 据点页 {
public:
    Abyss_1()
        : 据点页({"无底深渊",
                  "大地在这里裂开了一道望不见底的深谷，冷风从裂缝深处一阵阵往上涌，夹着一股说不出的腥味。"
                  "扔下去的石头听不到落地的回响，仿佛整个世界的尽头就在脚下。",
                  173}) {
        行动("离开据点", [] { 离开据点(28, 33); });
    }
    bool 有进入事件() const override { return true; }
    bool 进入事件() override { return true; }

    std::vector<可行动项> 取可执行项目() override { return {离开据点项()}; }
};

}  // namespace

// Ties each page class to the name it is registered under. A new page in this file needs a line
// here as well, since the classes are local to the file and nothing outside can name them.
void 注册前哨() {
    地点脚本::注册类<Blackbird_Town_1>("Blackbird_Town_1");
    地点脚本::注册类<Blackbird_Town_99>("Blackbird_Town_99");
    地点脚本::注册类<DesertStation_1>("DesertStation_1");
    地点脚本::注册类<GroveTown_1>("GroveTown_1");
    地点脚本::注册类<FalconFortress_1>("FalconFortress_1");
    地点脚本::注册类<Beginner_Tutorial_1>("Beginner_Tutorial_1");
    地点脚本::注册类<LaboratoryRuins_2>("LaboratoryRuins_2");
    地点脚本::注册类<LaboratoryRuins_1>("LaboratoryRuins_1");
    地点脚本::注册类<MoonVillage_1>("MoonVillage_1");
    地点脚本::注册类<Abyss_1>("Abyss_1");
}
