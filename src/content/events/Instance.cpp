// The event set 副本: the laboratory dungeon's generator and its events — the boss
// of the wrecked lab with its three windows and battles, the robot and zombie
// attacks of corridors and halls (a battle at once, no window), the gate's card
// reader, the plug-in cabinet's hacking check, and the ceiling collapse that no
// room fires.
#include "content/events/Instance.h"

#include <cmath>

#include <spdlog/spdlog.h>

#include "content/events/EventSet.h"
#include "content/events/LabDungeon.h"
#include "heroes/Hero.h"
#include "heroes/HeroTables.h"
#include "items/ItemCodes.h"
#include "items/ItemObject.h"
#include "main/Main.h"
#include "state/CampData.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "world/WorldMap.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {
namespace 英 = 英雄编号;

const char* const 红色丧尸文本 =
    "[^队伍:0:名称^]刚推开这间实验室的门，浓烈的血腥味就扑面而来。翻倒的实验台后面，一个浑身通红、肌肉虬结的身影慢慢站了起来。"
    "它的皮肤像是被整片剥掉了，暴露在外的血管一下一下地跳动，喉咙里滚出低沉的咆哮。\n"
    "还没等[^队伍:0:名称^]看清，它已经撞开挡路的铁柜，朝你们冲了过来！";
const char* const 紫色丧尸文本 =
    "地上淌着一滩滩冒泡的紫色黏液，把地砖蚀得坑坑洼洼。[^队伍:0:名称^]顺着黏液望过去，只见破碎的培养槽旁趴着一头庞大的怪物，"
    "紫黑色的脓包布满全身，每喘一口气都喷出一团刺鼻的毒雾。\n它缓缓转过头，浑浊的眼睛盯住了[^队伍:0:名称^]。";
const char* const 植物巢穴文本 =
    "这间实验室已经被植物彻底吞没了。粗壮的藤蔓从天花板垂下，缠住了倒塌的仪器；墙角开着几朵一人多高的巨花，"
    "花瓣中间竟然长着一张张扭曲的人脸。\n[^队伍:0:名称^]刚往里迈了一步，那些花就齐刷刷地转了过来，发出让人头皮发麻的窃窃私语。";
const char* const 门禁文本 =
    "实验室的大门紧紧关着，门边的读卡器亮着一点微弱的红光。屏幕上只有一行字：请出示科学家身份卡。\n"
    "看来得先找到一张身份卡插进去，这扇门才会打开。";
const char* const 破解文本 =
    "插件柜被一把电子锁牢牢锁住，面板上要求输入一串六位数的密码。面板下方露出一个维修接口，接上合适的骇入工具，或许能绕过这道密码。\n"
    "不过系统屏幕上闪着自毁保护的警告：一旦破解失败，这个柜子恐怕就再也打不开了。";

Var 造(int 编号) {
    auto h = ClassHero->创建英雄(编号);
    return h ? Var(h) : Var();
}

// 4 to 9, about equally likely: a uniform real in [3, 9) rounded up.
int 袭击人数() { return static_cast<int>(std::floor(eng::Random::game().range_f(3, 9))) + 1; }
// Truncation gives 2, 3 or 4: a draw of 4.7 becomes 4. The upper bound below 5 keeps 5 out.
int 距离() { return static_cast<int>(std::trunc(eng::Random::game().range_f(2, 4.99))); }

Dict 战斗选项(int 阵营, int 距离值) {
    return Dict{{"阵营", 阵营}, {"距离", 距离值}, {"失败结束", true}, {"指定地图", 1}};
}

// Both arguments are taken by value so the coroutine owns them across the await; the handlers pass
// temporaries and locals that are gone by then. The party is read here, not by the callers.
// Without Main there is no battle.
eng::Task<> 开战(Array 敌人, Dict 选项) {
    if (!Main) co_return;
    Array party = Global->取可战斗英雄数组();
    co_await Main->生成战斗(party, std::move(敌人), std::move(选项));
}

void 刷新页面() {
    if (Main) Main->刷新可执行项目();
}

class Event_Instance : public 事件集 {
public:
    Event_Instance() : 事件集("副本", "错误事件_探索:") {
        登记("实验室", [](场景&) { 进入新副本(); });
        登记("实验室_随机Boss", [](场景&) { 随机Boss(); });
        登记("实验室_红色丧尸", [](场景& s) { Boss窗口(s, "狂暴丧尸", 161, 红色丧尸文本, "“什么？”", "实验室_红色丧尸_战斗"); });
        登记("实验室_紫色丧尸", [](场景& s) { Boss窗口(s, "烈毒巨兽", 298, 紫色丧尸文本, "......", "实验室_紫色丧尸_战斗"); });
        登记("实验室_植物巢穴", [](场景& s) { Boss窗口(s, "食人植物的巢穴", 300, 植物巢穴文本, "......", "实验室_植物巢穴_战斗"); });
        登记("实验室_红色丧尸_战斗", [](场景&) { 运行(开战(Array{造(英::红魔丧尸)}, 战斗选项(阵营编号::丧尸, 2))); });
        登记("实验室_紫色丧尸_战斗", [](场景& s) {
            Array enemies{造(英::毒液红魔丧尸)};
            // 增强 is set by one row of 随机Boss and travels through the window's button payload to
            // this code. When set, a second enemy joins: 红魔丧尸 for draws below 35 out of 100,
            // otherwise 强壮丧尸.
            if (s.附加数据.get("增强", false).truthy())
                enemies.push_back(造(eng::Random::game().range_f(0, 100) < 35 ? 英::红魔丧尸 : 英::强壮丧尸));
            运行(开战(enemies, 战斗选项(阵营编号::丧尸, 2)));
        });
        登记("实验室_植物巢穴_战斗", [](场景&) {
            Array enemies{造(英::人面花)};
            // The draw from [1, 4) is floored and raised by one, giving 2 to 4 more and so 3 to 5
            // 人面花 in total. A draw of 2.6 gives 3 more.
            const int more = static_cast<int>(std::floor(eng::Random::game().range_f(1, 4))) + 1;
            for (int i = 0; i < more; ++i) enemies.push_back(造(英::人面花));
            运行(开战(enemies, 战斗选项(阵营编号::丧尸, 2)));
        });
        登记("随机事件_机器人攻击", [](场景&) {
            Array enemies;
            auto& r = eng::Random::game();
            // The number of enemies is fixed in the loop's initialiser. Calling 袭击人数() in the
            // condition would draw a new limit on every pass.
            for (int i = 0, n = 袭击人数(); i < n; ++i) enemies.push_back(造(r.range_f(0, 100) < 35 ? 英::安保机器人 : 英::服务机器人));
            运行(开战(enemies, 战斗选项(阵营编号::失控机器人, 距离())));
        });
        登记("随机事件_丧尸攻击", [](场景&) {
            static const int kinds[] = {英::普通丧尸, 英::强壮丧尸, 英::毒素丧尸, 英::疾行丧尸};
            Array enemies;
            auto& r = eng::Random::game();
            // The indices 0 to 3 cover the four entries of kinds, so a change to that list needs a
            // change to this range.
            for (int i = 0, n = 袭击人数(); i < n; ++i) enemies.push_back(造(kinds[r.range(0, 3)]));
            运行(开战(enemies, 战斗选项(阵营编号::丧尸, 距离())));
        });
        登记("实验室门禁", [](场景& s) { 门禁(s); });
        登记("实验室门禁_解锁", [](场景& s) { 门禁解锁(s); });
        登记("实验室生化插件", [](场景& s) { 生化插件(s); });
        登记("实验室生化插件_解锁", [](场景& s) { 运行(破解(s.附加数据)); });
        登记("随机事件_天花板崩塌", [](场景& s) { 天花板崩塌(s); });
        登记("物资搜索_随机事件5_结果", [](场景& s) { 砸伤(s.附加数据); });
    }

private:
    static void 进入新副本() {
        // A new dungeon replaces any old one, wherever the party stands.
        Global->主数据["特殊场景内容"] = 实验室::生成(eng::Random::game());
        // 在副本中 needs both the scene kind 99 and the content record, so both are written before
        // 进入据点. Room 0 is the gate, where the party starts.
        Global->主数据["特殊场景"] = Array{99, 0};
        世界地图->进入据点();
    }

    static void 随机Boss() {
        // The weights add up to 150: 红色丧尸 has 70 of them (about 47%), 紫色丧尸 has 50 (about 33%, of
        // which 20 carry 增强) and 植物巢穴 has 30 (20%).
        Array rows{Dict{{"编号", "实验室_红色丧尸"}, {"概率", 70}}, Dict{{"编号", "实验室_紫色丧尸"}, {"概率", 30}},
                   Dict{{"编号", "实验室_紫色丧尸"}, {"概率", 20}, {"附加数据", Dict{{"增强", true}}}},
                   Dict{{"编号", "实验室_植物巢穴"}, {"概率", 30}}};
        // The boss follows from the dungeon's seed and the room it stands in.
        eng::RandomGen seeded(实验室::房间种子(实验室::当前房间编号()));
        // The seed depends only on 种子 and the room id, so firing this again in the same room draws
        // the same boss. Outside the dungeon the seeded generator is not passed on.
        const Var row = Lord->权重随机(rows, 实验室::在副本中() ? &seeded : nullptr);
        if (Main) Main->触发事件("副本", row.get("编号", "").s(), row.get("附加数据", Dict{}).dict());
    }

    static void Boss窗口(场景& s, const char* 标题, int 图像, const char* 内容, const char* 按钮, const char* 下一步) {
        s.标题 = 标题;
        s.图像 = 图像;
        s.内容 = 内容;
        // The whole payload goes on to the battle code; dropping it would lose 增强.
        s.加按钮(按钮, "副本", 下一步, s.附加数据);
    }

    static void 门禁(场景& s) {
        s.标题 = "解锁门禁";
        s.图像 = 272;
        s.内容 = 门禁文本;
        // 选择要求 is added to a copy, so it belongs to this option alone and does not enter the
        // window's own payload.
        Dict card = s.附加数据.duplicate(false);
        card["选择要求"] = Dict{{"选择物品提示", "选择插入的科学家身份卡:"},
                               {"选择物品_社区", true},
                               {"要求", Dict{{"要求_编号_真", Array{物品代码::科学家身份卡}}}}};
        s.加按钮("用科学家身份卡解锁门禁", "副本", "实验室门禁_解锁", card);
        s.加按钮("离开", "探索", "null");
    }

    static void 门禁解锁(场景& s) {
        取走选择物品(s.附加数据);
        if (Main) Main->新刷新仓库();
        Var room = 实验室::当前房间();
        if (!room.is_dict()) {
            spdlog::warn("实验室门禁_解锁: the party is not in the laboratory");
            return;
        }
        // The room record is shared with 主数据, so this write opens the gate in the stored dungeon.
        // The page refresh follows so that it sees the new state.
        room["解锁"] = true;
        刷新页面();
    }

    static void 生化插件(场景& s) {
        // An earlier pick is erased before the payload is copied; otherwise the copy for the next
        // attempt would start with the old tool in it.
        s.附加数据.erase("选择物品");
        s.标题 = "破解密码";
        s.图像 = 292;
        s.内容 = 破解文本;
        Dict hack = s.附加数据.duplicate(false);
        hack["选择要求"] = Dict{{"选择物品提示", "选择使用的骇入工具:"},
                               {"要求", Dict{{"要求_技能", Dict{{能力代码::计算, 3}}}}}};
        s.加按钮("尝试破解", "副本", "实验室生化插件_解锁", hack, std::string("进行检定(物品计算、智慧)"));
        s.加按钮("放弃", "探索", "null", s.附加数据);
    }

    static eng::Task<> 破解(Dict 附加数据) {
        const Var picks = 附加数据.get("选择物品", {});
        // The last pick counts, and the size test guards the read at −1. Without a usable tool the
        // level is 0 and only 智慧 adds to the chance.
        auto tool = picks.is_array() && picks.size() > 0 ? picks.get(-1, {}).get("物品", {}).as<背包_道具基类>() : nullptr;
        auto leader = Global->英雄数组.get(0, {}).as<英雄_数据基类>();
        const double level = tool ? tool->取物品能力级别(能力代码::计算) : 0;
        // With a tool of level 3 and a leader of 智慧 8, m is 18 + 8 = 26, so the 成功 row gets 46
        // beside the fixed 100 of 失败. A fraction in 6 × level is cut off before 智慧 is added.
        const int m = static_cast<int>(6 * level) + (leader ? leader->取数据().get("智慧", 0).ii() : 0);
        Dict check{{"概率", Array{Dict{{"概率", 20 + m}, {"内容", "成功"}}, Dict{{"概率", 100}, {"内容", "失败"}}}},
                   {"修正", Array{"设备效率", "智慧"}},
                   {"剩余次数", 3}};
        // The result starts as 失败, so without Main the attempt counts as failed.
        Var result = Dict{{"结果", "失败"}};
        if (Main) result = co_await Main->技能检定(check);
        // The room is looked up after the await, so the result goes to the room that is current
        // when the check ends. Outside the dungeon nothing is written.
        Var room = 实验室::当前房间();
        if (!room.is_dict()) co_return;
        // Exactly one mark is set per attempt, and any result other than 成功 locks the cabinet.
        if (result.get("结果", "").str() == "成功") room["插件解锁"] = true;
        else room["插件锁死"] = true;
        刷新页面();
    }

    static void 天花板崩塌(场景& s) {
        const int n = static_cast<int>(Global->英雄数组.size());
        // An empty party gives index 0 without a draw, since the range 0 to −1 would hold nothing.
        const int who = n > 0 ? static_cast<int>(eng::Random::game().range(0, n - 1)) : 0;
        // The tag and 选择编号 are built from the same index, so the text and the payload name the
        // same member.
        const std::string tag = "[^队伍:" + std::to_string(who) + ":名称^]";
        s.标题 = "天花板崩塌";
        s.图像 = 27;
        s.内容 = "头顶忽然传来一阵让人牙酸的咔嚓声。还没等大家抬头，一大块天花板就轰然塌了下来，碎石和断裂的钢筋正砸在" + tag +
                 "身上。\n" + tag + "咬着牙从瓦砾里爬了出来，身上青一块紫一块。";
        s.加按钮("该死的!", "探索", "物资搜索_随机事件5_结果", Dict{{"选择编号", who}});
    }

    static void 砸伤(const Dict& 附加数据) {
        const int who = 附加数据.get("选择编号", 0).ii();
        auto hero = Global->英雄数组.get(who, {}).as<英雄_数据基类>();
        // An index that no longer names a hero ends here, with neither damage nor a message.
        if (!hero) return;
        hero->承受伤害_战斗(Dict{{"钝击伤害", 10}});
        if (Main) Main->新增提示(hero->取数据().get("名称", "").str() + "被塌落的天花板砸伤了。");
    }
};
}  // namespace

bool 安装副本事件() {
    auto set = std::make_shared<Event_Instance>();
    bool ok = true;
    // All load errors are logged before returning, and the set is registered even when there are
    // some; the false result is what tells the caller.
    for (const std::string& e : set->载入错误()) {
        spdlog::error("event set 副本: {}", e);
        ok = false;
    }
    // The hub stem is "Instance", while events address the set by its word 副本.
    内容集::注册事件集("Instance", set);
    return ok;
}
