// The laboratory dungeon: the generator's shape over many seeds, entering and
// leaving by the gate, the gate's card, way labels and explored marks, one-shot
// room events (bosses with a window, attacks without), seeded loot that leaves the
// shared generator alone, the plug-in cabinet's hacking check, and a dungeon kept
// whole through a save and a load.
#include <set>

#include "content/events/EventSet.h"
#include "battle/BattleInstall.h"
#include "battle/BattleWindow.h"
#include "engine/Json.h"
#include "heroes/Hero.h"
#include "items/ItemCatalogue.h"
#include "items/ItemCodes.h"
#include "items/ItemObject.h"
#include "main/Qj.h"
#include "narrative/EventWindow.h"
#include "narrative/ItemSlot.h"
#include "world/Collect.h"
#include "state/SaveFormat.h"
#include "places_fixture.h"

using namespace placetest;

namespace {

// Keeps the stored order, because the tests read meaning from it: the first link leads on, the
// last leads back and those between are side rooms. A room with no 通向 gives an empty list.
std::vector<std::string> 链接(const Var& room) {
    std::vector<std::string> out;
    for (const Var& l : room.get("通向", Array{}).arr()) out.push_back(l.get("编号", "").str());
    return out;
}

TEST(实验室生成, 许多种子下的形状) {
    测试::开始游戏世界();
    std::set<int> counts;
    int bosses = 0, runs = 0;
    // Which side rooms may hang off which main room, keyed by the main room's 房间编号. Kind "5" and
    // kind "8" share only 茶水间, so a side room under the wrong kind fails the lookup further down.
    const std::map<std::string, std::set<std::string>> 侧室{{"5", {"化学实验室", "机器人实验室", "茶水间", "药品储藏室"}},
                                                           {"8", {"员工休息室", "休息室", "茶水间"}}};
    const std::map<std::string, std::string> 侧室种类{{"化学实验室", "7"}, {"机器人实验室", "13"}, {"茶水间", "9"},
                                                     {"药品储藏室", "15"}, {"员工休息室", "6"}, {"休息室", "3"}};
    // Each seed gets its own generator, so a failing seed named by the trace can be run again
    // alone with the same dungeon.
    for (uint64_t seed = 1; seed <= 3000; ++seed) {
        SCOPED_TRACE(seed);
        eng::RandomGen r(seed);
        const Dict d = 实验室::生成(r);
        ++runs;
        ASSERT_EQ(d.get("类型", "").str(), "实验室");
        const int64_t s = d.get("种子", 0).i();
        // The range is half open: -999999 may occur, 999999 may not.
        EXPECT_GE(s, -999999);
        EXPECT_LT(s, 999999);
        const Dict rooms = d.get("房间", Dict{}).dict();
        // Counts the main line "0", "1", "2" and so on up to the first gap. Side room ids carry a
        // "_" and are left out. A length of 5 leaves two rooms between the reception and the last
        // room, a length of 9 leaves six.
        int n = 0;
        while (rooms.has(std::to_string(n))) ++n;
        ASSERT_GE(n, 5);
        ASSERT_LE(n, 9);
        counts.insert(n);
        auto room = [&](const std::string& id) { return rooms.get(id, {}); };
        // The gate and the reception.
        EXPECT_EQ(room("0").get("房间编号", "").str(), "1");
        // The default is the opposite of the expected value, so a gate that lacks the 解锁 key fails
        // here instead of passing as locked.
        EXPECT_EQ(room("0").get("解锁", true), Var(false));
        EXPECT_TRUE(链接(room("0")).empty());
        const auto r1 = 链接(room("1"));
        EXPECT_EQ(room("1").get("房间编号", "").str(), "2");
        // Has to be fatal: the range built below drops the first and last link, and with fewer
        // than two links its start would lie past its end.
        ASSERT_GE(r1.size(), 2u);
        EXPECT_EQ(r1.front(), "2");
        EXPECT_EQ(r1.back(), "0");
        std::vector<std::string> sides(r1.begin() + 1, r1.end() - 1);
        EXPECT_TRUE(sides.empty() || sides == std::vector<std::string>{"1_杂物间"} || sides == std::vector<std::string>{"1_茶水间"} ||
                    sides == (std::vector<std::string>{"1_杂物间", "1_茶水间"}));
        if (rooms.has("1_杂物间")) {
            EXPECT_EQ(room("1_杂物间").get("房间编号", "").str(), "4");
        }
        if (rooms.has("1_茶水间")) {
            EXPECT_EQ(room("1_茶水间").get("房间编号", "").str(), "3");
        }
        // The last room.
        const std::string last = std::to_string(n - 1);
        const std::string lk = room(last).get("房间编号", "").str();
        EXPECT_TRUE(lk == "11" || lk == "12" || lk == "13") << lk;
        EXPECT_EQ(链接(room(last)), std::vector<std::string>{std::to_string(n - 2)});
        // The rooms between.
        size_t side_rooms = rooms.size() - static_cast<size_t>(n);
        // Starts with the reception's own side rooms, because the loop below begins at room 2 and
        // would never count them.
        size_t counted = (rooms.has("1_杂物间") ? 1 : 0) + (rooms.has("1_茶水间") ? 1 : 0);
        for (int a = 2; a <= n - 2; ++a) {
            const std::string id = std::to_string(a);
            const Var rec = room(id);
            const std::string k = rec.get("房间编号", "").str();
            const auto links = 链接(rec);
            if (k == "14") {
                // Counts at most one per dungeon, since the boss room may only stand at n - 2.
                // Over 3000 runs the closing check therefore asks for more than 2400 dungeons with
                // a boss.
                ++bosses;
                EXPECT_EQ(a, n - 2);
                EXPECT_EQ(links, (std::vector<std::string>{std::to_string(a + 1), std::to_string(a - 1)}));
                EXPECT_EQ(rec.get("事件", {}).get("编号", "").str(), "实验室_随机Boss");
                continue;
            }
            ASSERT_TRUE(k == "5" || k == "8" || k == "10") << k;
            // A room of kind "10" is a dead end: it links back only, although the room before it
            // still links forward to it. The event and side room checks below don't apply to it,
            // so the loop moves on.
            if (k == "10") {
                EXPECT_EQ(links, std::vector<std::string>{std::to_string(a - 1)});
                EXPECT_FALSE(rec.has("事件"));
                continue;
            }
            ASSERT_GE(links.size(), 2u);
            EXPECT_EQ(links.front(), std::to_string(a + 1));
            EXPECT_EQ(links.back(), std::to_string(a - 1));
            // Two of the links are the way on and the way back, so a main room has three side
            // rooms at the most.
            EXPECT_LE(links.size(), 5u);
            for (size_t i = 1; i + 1 < links.size(); ++i) {
                const std::string& sid = links[i];
                const std::string prefix = id + "_";
                // A match at position 0 means the id starts with the main room's own id. For
                // "2_化学实验室48213" in room 2 the prefix is "2_", and once the trailing digits are
                // stripped the word 化学实验室 is left, which must map to kind "7". Stripping stops at
                // the word because the bytes of a Chinese character in UTF-8 are never ASCII
                // digits.
                ASSERT_EQ(sid.rfind(prefix, 0), 0u) << sid;
                std::string word = sid.substr(prefix.size());
                while (!word.empty() && word.back() >= '0' && word.back() <= '9') word.pop_back();
                EXPECT_TRUE(侧室.at(k).count(word)) << sid;
                EXPECT_EQ(room(sid).get("房间编号", "").str(), 侧室种类.at(word));
                EXPECT_EQ(链接(room(sid)), std::vector<std::string>{id});
                EXPECT_FALSE(room(sid).has("事件"));
                ++counted;
            }
            if (links.size() == 2) {
                EXPECT_FALSE(rec.has("事件")) << "a room without side rooms has no event";
            }
            if (rec.has("事件")) {
                const std::string code = rec.get("事件", {}).get("编号", "").str();
                EXPECT_TRUE(code == "随机事件_丧尸攻击" || code == "随机事件_机器人攻击") << code;
                EXPECT_EQ(rec.get("事件", {}).get("事件集", "").str(), "副本");
            }
        }
        // Catches orphans: a side room that no main room links to is part of side_rooms but is
        // never counted, so the two numbers differ.
        EXPECT_EQ(counted, side_rooms) << "every side room hangs off one main room";
        for (const auto& [k, v] : rooms) {
            EXPECT_NE(v.get("房间编号", "").str(), "16");
        }
        EXPECT_FALSE(room("0").has("事件"));
    }
    // All five lengths must turn up over the seeds, so a generator stuck on a few of them fails
    // even though each single dungeon is within the limits.
    EXPECT_EQ(counts, (std::set<int>{5, 6, 7, 8, 9}));
    // Nine times in ten the room before the last is the boss room (less the collapsed corridors' share).
    EXPECT_GT(bosses, runs * 80 / 100);
}

// Fixture for the rooms themselves. It writes a hand-made dungeon straight into Global->主数据
// instead of generating one, so a test knows each room, link and event it will meet, and then
// walks by pressing the page's own buttons.
class 副本 : public 地点测试 {
protected:
    // Enters a dungeon of the given shape at (20, 10), standing in room 房间.
    void 进入(Dict rooms, const std::string& 房间 = "0", int64_t 种子 = 777) {
        站在(20, 10);
        // The rooms and the scene {99, room id} must both be stored before 进入据点, since the page it
        // shows is that of the room the scene names. The seed is kept with the rooms because
        // bosses and loot are derived from it.
        Global->主数据["特殊场景内容"] = Dict{{"房间", rooms}, {"种子", 种子}, {"类型", "实验室"}};
        Global->主数据["特殊场景"] = Array{99, 房间};
        世界地图->进入据点();
        步(3);
    }
    // Reception "1" with a store room, a corridor "2" with a chemistry lab, the gate "0".
    static Dict 小副本() {
        // Links follow the generator's order: the way on, side rooms, the way back. Room "2"
        // carries an unfired event and room "3", of kind "11", holds the plug-in cabinet. Each
        // call builds new rooms, so a test may change its copy and a later entry starts without
        // marks.
        return Dict{
            {"0", Dict{{"房间编号", "1"}, {"解锁", false}, {"通向", Array{}}}},
            {"1", Dict{{"房间编号", "2"}, {"通向", Array{Dict{{"编号", "2"}}, Dict{{"编号", "1_杂物间"}}, Dict{{"编号", "0"}}}}}},
            {"1_杂物间", Dict{{"房间编号", "4"}, {"通向", Array{Dict{{"编号", "1"}}}}}},
            {"2", Dict{{"房间编号", "5"},
                       {"通向", Array{Dict{{"编号", "3"}}, Dict{{"编号", "2_化学实验室48213"}}, Dict{{"编号", "1"}}}},
                       {"事件", Dict{{"事件集", "副本"}, {"编号", "随机事件_丧尸攻击"}}}}},
            {"2_化学实验室48213", Dict{{"房间编号", "7"}, {"通向", Array{Dict{{"编号", "2"}}}}}},
            {"3", Dict{{"房间编号", "11"}, {"通向", Array{Dict{{"编号", "2"}}}}}},
        };
    }
    Var 房(const std::string& id) { return 实验室::房间(id); }
    // Walks a way of the page by its label.
    void 走(const std::string& 名称) {
        for (tsxd* b : page()->行动数组())
            if (b->数据().名称 == 名称) {
                // The press can move the party to another room, so the function returns at once
                // and the loop never goes on over the buttons of the page just left.
                b->press();
                步(3);
                return;
            }
        // Records a failure without ending the test, and names the room where the way was looked
        // for.
        ADD_FAILURE() << "no way " << 名称 << " on " << page()->名称文字();
    }
    // The battles asked for, newest last: {敌方英雄, 战场数据}.
    std::vector<Var> 战斗() const {
        // Picks the battle requests out of the record of all windows opened. The list keeps
        // growing within a test, so checks either compare its size or take the last entry.
        std::vector<Var> out;
        for (const auto& [w, in] : 窗口记录)
            if (w == "NNZD") out.push_back(in);
        return out;
    }
    static std::vector<std::string> 敌人(const Var& battle) {
        std::vector<std::string> out;
        for (const Var& h : battle.get("敌方英雄", Array{}).arr())
            out.push_back(h.as<英雄_数据基类>()->数据.get("名称", "").str());
        return out;
    }
    Var 物品(int code) { return Var(Item->创建物品(code, 60)); }
};

TEST_F(副本, 用地图进入_大门_离开后副本消失) {
    站在(20, 10);
    hub->触发事件("副本", "实验室");
    步(3);
    // The map stores the gate as the number 0, while walking stores ids as strings such as "1".
    // Code that reads the room id has to accept both.
    EXPECT_EQ(Global->主数据.get("特殊场景", {}), Var(Array{99, 0}));
    ASSERT_TRUE(Global->主数据.get("特殊场景内容", {}).is_dict());
    EXPECT_EQ(位置(), Var(Array{20, 10, 1}));
    ASSERT_TRUE(page()->可见());
    EXPECT_EQ(page()->名称文字(), "实验室-大门");
    EXPECT_EQ(page()->图片编号(), 194);
    EXPECT_EQ(page()->描述文字().find("[^"), std::string::npos);  // the leader is named
    EXPECT_EQ(标签(), (std::vector<std::string>{"解锁大门", "离开"}));
    EXPECT_EQ(钮("后退")->介绍文字(), "离开后，此副本会消失");
    EXPECT_FALSE(hub->时钟运行());
    // A second map replaces the dungeon wherever the party is.
    const Var first = Global->主数据.get("特殊场景内容", {});
    // Puts the party past the gate by hand, so that the second map has to bring it back to room 0
    // as well as replace the rooms.
    Global->主数据["特殊场景"] = Array{99, "1"};
    hub->触发事件("副本", "实验室");
    步(3);
    EXPECT_EQ(Global->主数据.get("特殊场景", {}), Var(Array{99, 0}));
    EXPECT_FALSE(Global->主数据.get("特殊场景内容", {}) == first);
    const int64_t t0 = 分钟();
    按("后退");
    EXPECT_EQ(分钟() - t0, 10);
    // Leaving must clear the scene and its contents together and put the party back on layer 0 of
    // the same square. Only then does the page close and the clock run again.
    EXPECT_TRUE(Global->主数据.get("特殊场景", {}).is_null());
    EXPECT_TRUE(Global->主数据.get("特殊场景内容", {}).is_null());
    EXPECT_EQ(位置(), Var(Array{20, 10, 0}));
    EXPECT_FALSE(page()->可见());
    EXPECT_TRUE(hub->时钟运行());
    auto* leave = hub->find_as<eng::Control>("固定节点/底部功能/功能7");
    ASSERT_NE(leave, nullptr);
    EXPECT_TRUE(leave->is_visible());
}

TEST_F(副本, 大门要一张科学家身份卡) {
    进入(小副本());
    按("解锁门禁");
    auto windows = 事件窗口();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0]->事件文本.get("标题", "").str(), "解锁门禁");
    EXPECT_EQ(windows[0]->事件文本.get("图像", 0).i(), 272);
    const Array buttons = windows[0]->按钮选项;
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0].get("文本", "").str(), "用科学家身份卡解锁门禁");
    const Var need = buttons[0].get("附加数据", {}).get("选择要求", {});
    EXPECT_EQ(need.get("选择物品提示", "").str(), "选择插入的科学家身份卡:");
    EXPECT_EQ(need.get("要求", {}).get("要求_编号_真", {}), Var(Array{物品代码::科学家身份卡}));
    EXPECT_EQ(buttons[1].get("事件", {}), Var(Dict{{"事件集", "探索"}, {"编号", "null"}}));
    // Closing the window without choosing must change nothing, so the gate is checked to be still
    // locked.
    关闭事件窗口();
    EXPECT_EQ(房("0").get("解锁", true), Var(false));

    // The card button's branch: one card used, the gate open.
    Lord->背包[0] = 物品(物品代码::科学家身份卡);
    Lord->背包[1] = 物品(物品代码::科学家身份卡);
    const Var card = Lord->背包[0];
    // The payload the item picker would hand on, built by hand: the slot number, the item in it
    // and the array it came from. With it the branch can be fired directly, without the window.
    Dict picked{{"选择物品", Array{Dict{{"类型", "背包"}, {"编号", 0}, {"物品", card}, {"数组", Lord->背包}}}}};
    hub->触发事件("副本", "实验室门禁_解锁", picked);
    步(3);
    // Using the card empties its slot and does not close up the list, so the second card is still
    // in slot 1.
    EXPECT_TRUE(Lord->背包[0].is_null());
    EXPECT_FALSE(Lord->背包[1].is_null());
    EXPECT_EQ(房("0").get("解锁", false), Var(true));
    EXPECT_EQ(标签(), (std::vector<std::string>{"前进", "离开"}));
    EXPECT_EQ(钮("前进")->介绍文字(), "大门已被解锁，可以顺利前进了。");
    按("前进");
    EXPECT_EQ(Global->主数据.get("特殊场景", {}), Var(Array{99, "1"}));
    EXPECT_EQ(page()->名称文字(), "实验室-接待处");
    走("返回:大门");
    EXPECT_EQ(标签(), (std::vector<std::string>{"前进", "离开"}));
    EXPECT_FALSE(房("0").get("已探索", false).truthy());  // the gate never marks itself
}

TEST_F(副本, 路的名字_探索标记_塌陷的走廊) {
    Dict rooms = 小副本();
    // Replaces the cabinet room with a collapsed corridor, whose single link leads back to room
    // "2".
    rooms["3"] = Dict{{"房间编号", "10"}, {"通向", Array{Dict{{"编号", "2"}}}}};
    进入(rooms, "1");
    EXPECT_EQ(标签(), (std::vector<std::string>{"搜刮物资", "前往:走廊", "前往:杂物间", "返回:大门"}));
    for (tsxd* b : page()->行动数组())
        if (b->数据().事件 == "前进") {
            EXPECT_EQ(b->时间文字(), "5分钟");
        }
    EXPECT_EQ(房("1").get("已探索", false), Var(true));
    走("前往:杂物间");
    EXPECT_EQ(page()->名称文字(), "实验室-杂物间");
    EXPECT_EQ(标签(), (std::vector<std::string>{"搜刮物资", "返回:接待处"}));
    // The reception was marked as explored when its page was first listed, so the way back to it
    // already says so.
    EXPECT_EQ(page()->行动数组()[1]->介绍文字(), "你已探索过这个房间");
    走("返回:接待处");
    走("前往:走廊");
    // The corridor's side room id holds more "_" and a bigger digit number: 前往; its way back reads 返回.
    EXPECT_EQ(标签(), (std::vector<std::string>{"前往:塌陷的走廊", "前往:化学实验室", "返回:接待处"}));
    走("前往:化学实验室");
    EXPECT_EQ(标签(), (std::vector<std::string>{"搜刮物资", "返回:走廊"}));
    走("返回:走廊");
    走("前往:塌陷的走廊");
    EXPECT_EQ(标签(), (std::vector<std::string>{"返回:走廊", "前进"}));
    tsxd* blocked = page()->行动数组()[1];
    EXPECT_TRUE(blocked->数据().禁用);
    EXPECT_EQ(blocked->介绍文字(), "前方的道路被堵死了，无法前进");
    EXPECT_EQ(blocked->时间文字(), "");
    // The digits of an id are joined in order: "3" and "12" give 312. In the same way
    // "2_化学实验室48213" gives 248213, which is above the corridor's 2, so the lab reads 前往 from the
    // corridor and the corridor reads 返回 from the lab.
    EXPECT_EQ(实验室::数字编号("3_茶水间12"), 312);
    EXPECT_EQ(实验室::数字编号("1_杂物间"), 1);
}

TEST_F(副本, 房间事件只在第一次列出时触发_袭击不开窗口) {
    进入(小副本(), "1");
    EXPECT_TRUE(战斗().empty());
    走("前往:走廊");
    步(3);
    ASSERT_EQ(战斗().size(), 1u);
    EXPECT_TRUE(事件窗口().empty());
    const Var battle = 战斗()[0];
    const size_t n = battle.get("敌方英雄", Array{}).size();
    EXPECT_GE(n, 4u);
    EXPECT_LE(n, 9u);
    EXPECT_EQ(battle.get("战场数据", {}).get("阵营", 0).i(), 99);
    EXPECT_EQ(battle.get("战场数据", {}).get("指定地图", 0).i(), 1);
    const int64_t d = battle.get("战场数据", {}).get("距离", 0).i();
    EXPECT_TRUE(d >= 2 && d <= 4) << d;
    // The event is taken out of the room once it has fired, and that is what keeps it from firing
    // again.
    EXPECT_FALSE(房("2").has("事件"));
    EXPECT_TRUE(房("2").get("已探索", false).truthy());
    // Lists the same room once more, then leaves it and comes back. Neither may start a second
    // battle, so the count below is still 1.
    hub->刷新可执行项目();
    走("前往:化学实验室");
    走("返回:走廊");
    步(3);
    EXPECT_EQ(战斗().size(), 1u);
}

// With the game's own battle screen: the attack a corridor carries opens it over the
// room being shown, and the room's page is whole under it.
TEST_F(副本, 袭击在房间页上打开游戏的战斗画面) {
    安装卡牌战斗();  // the battle screen in place of the fixture's answer
    进入(小副本(), "1");
    走("前往:走廊");
    步(10);
    auto* w = dynamic_cast<NNZD*>(hub->浮动节点->find_child_recursive("NNZD"));
    ASSERT_NE(w, nullptr);
    EXPECT_GE(w->敌方英雄.size(), 4u);
    EXPECT_LE(w->敌方英雄.size(), 9u);
    EXPECT_FALSE(hub->时钟运行());
    EXPECT_EQ(page()->名称文字(), "实验室-走廊");
    EXPECT_EQ(标签(), (std::vector<std::string>{"前往:生化插件实验室", "前往:化学实验室", "返回:接待处"}));
}

TEST_F(副本, 袭击和首领的敌人) {
    进入(小副本(), "1");
    // Both limits are inclusive. The payload matters for one row: 实验室_紫色丧尸_战斗 has one enemy
    // without 增强 and two with it.
    struct 行 {
        const char* 代码;
        Dict 数据;
        size_t 下限, 上限;
        int 阵营;
    };
    const std::vector<行> rows = {
        {"随机事件_机器人攻击", {}, 4, 9, 93},
        {"随机事件_丧尸攻击", {}, 4, 9, 99},
        {"实验室_红色丧尸_战斗", {}, 1, 1, 99},
        {"实验室_紫色丧尸_战斗", {}, 1, 1, 99},
        {"实验室_紫色丧尸_战斗", Dict{{"增强", true}}, 2, 2, 99},
        {"实验室_植物巢穴_战斗", {}, 3, 5, 99},
    };
    for (const 行& r : rows) {
        SCOPED_TRACE(r.代码);
        // The number of enemies may vary between calls, so each row is fired twenty times and
        // every result must stay within its limits.
        for (int i = 0; i < 20; ++i) {
            hub->触发事件("副本", r.代码, r.数据);
            步(2);
            const Var b = 战斗().back();
            const auto names = 敌人(b);
            EXPECT_GE(names.size(), r.下限);
            EXPECT_LE(names.size(), r.上限);
            EXPECT_EQ(b.get("战场数据", {}).get("阵营", 0).i(), r.阵营);
            if (std::string(r.代码) == "实验室_植物巢穴_战斗") {
                for (const auto& n : names) EXPECT_EQ(n, names[0]);
            }
        }
    }
    EXPECT_TRUE(事件窗口().empty());
}

TEST_F(副本, 首领由种子决定并先开窗口) {
    auto boss = [&](int64_t seed) {
        Dict rooms = 小副本();
        rooms["2"] = Dict{{"房间编号", "14"},
                          {"通向", Array{Dict{{"编号", "3"}}, Dict{{"编号", "1"}}}},
                          {"事件", Dict{{"事件集", "副本"}, {"编号", "实验室_随机Boss"}}}};
        进入(rooms, "2", seed);
        auto windows = 事件窗口();
        // A non-fatal check, because a fatal one can't be used in a lambda that returns a value.
        // The title is therefore guarded against an empty list.
        EXPECT_EQ(windows.size(), 1u);
        std::string title = windows.empty() ? "" : windows[0]->事件文本.get("标题", "").str();
        关闭事件窗口();
        // Going back to the map ends this visit, so the next call enters a new set of rooms whose
        // boss event has not fired yet.
        到(20, 10, 0);
        return title;
    };
    std::set<std::string> titles;
    for (int64_t seed : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}) {
        const std::string a = boss(seed);
        EXPECT_EQ(boss(seed), a) << seed;
        titles.insert(a);
    }
    for (const std::string& t : titles) {
        EXPECT_TRUE(t == "狂暴丧尸" || t == "烈毒巨兽" || t == "食人植物的巢穴") << t;
    }
    // At least two different bosses over the sixteen seeds show that the seed really takes part in
    // the choice.
    EXPECT_GE(titles.size(), 2u);

    // Each window has one button that starts its battle with the payload handed on.
    struct 行 {
        const char* 代码;
        const char* 标题;
        int 图;
        const char* 按钮;
        const char* 下一步;
    };
    for (const 行& r : {行{"实验室_红色丧尸", "狂暴丧尸", 161, "“什么？”", "实验室_红色丧尸_战斗"},
                        行{"实验室_紫色丧尸", "烈毒巨兽", 298, "......", "实验室_紫色丧尸_战斗"},
                        行{"实验室_植物巢穴", "食人植物的巢穴", 300, "......", "实验室_植物巢穴_战斗"}}) {
        SCOPED_TRACE(r.代码);
        hub->触发事件("副本", r.代码, Dict{{"增强", true}});
        步();
        auto windows = 事件窗口();
        ASSERT_EQ(windows.size(), 1u);
        EXPECT_EQ(windows[0]->事件文本.get("标题", "").str(), r.标题);
        EXPECT_EQ(windows[0]->事件文本.get("图像", 0).i(), r.图);
        // The stored event text still holds the placeholder for the leader's name, unlike the
        // page's description, where it has already been replaced.
        EXPECT_NE(windows[0]->事件文本.get("内容", "").str().find("[^队伍:0:名称^]"), std::string::npos);
        ASSERT_EQ(windows[0]->按钮选项.size(), 1u);
        const Var b = windows[0]->按钮选项[0];
        EXPECT_EQ(b.get("文本", "").str(), r.按钮);
        EXPECT_EQ(b.get("事件", {}).get("编号", "").str(), r.下一步);
        EXPECT_EQ(b.get("附加数据", {}).get("增强", false), Var(true));
        关闭事件窗口();
    }
}

TEST_F(副本, 同一种子同一房间同样的战利品_共享生成器不动) {
    auto loot = [&](int64_t seed) {
        进入(小副本(), "1", seed);
        // A copy, not a reference. Drawing one number from this copy and one from a copy taken
        // after the search compares the two states without moving the game's own generator.
        eng::RandomGen before = eng::Random::game();
        auto run = page()->当前脚本()->执行项目("搜刮物资", {});
        步();
        eng::RandomGen after = eng::Random::game();
        EXPECT_EQ(before.next_u32(), after.next_u32()) << "the room's draws leave the game's generator alone";
        std::vector<std::pair<int, int>> items;
        for (const Var& v : 最后输入("WZSJ").get("道具", Array{}).arr()) {
            auto it = v.as<背包_道具基类>();
            items.emplace_back(it->编号(), it->数据.get("质量", 0).ii());
        }
        EXPECT_TRUE(钮("搜刮物资")->数据().禁用);
        EXPECT_EQ(钮("搜刮物资")->介绍文字(), "你已经搜刮过这里了");
        到(20, 10, 0);
        return items;
    };
    std::set<std::vector<std::pair<int, int>>> distinct;
    // A negative seed is included because the generator hands out seeds on both sides of zero.
    for (int64_t seed : {5, 99, -4321, 123456}) {
        SCOPED_TRACE(seed);
        const auto a = loot(seed);
        EXPECT_GE(a.size(), 1u);  // the reception rolls 1 to 4, more with luck
        EXPECT_EQ(loot(seed), a);
        distinct.insert(a);
    }
    EXPECT_GT(distinct.size(), 1u);
}

TEST_F(副本, 武器柜一件武器_药品柜一次) {
    auto leader = Global->英雄数组.get(0, {}).as<英雄_数据基类>();
    leader->数据["幸运"] = 100;  // a bonus above 1 doubles the rolls
    // The counts below rest on this bonus. Kinds "15" and "16" give one item doubled to 2, while
    // the weapon cabinet must stay at 1 whatever the luck.
    ASSERT_GT(幸运收集效率(), 1.0);
    struct 行 {
        const char* 种类;
        const char* 键;
        size_t 件数;
    };
    for (const 行& r : {行{"12", "开启武器柜", 1}, 行{"15", "搜刮物资", 2}, 行{"16", "搜刮物资", 2}}) {
        SCOPED_TRACE(r.种类);
        Dict rooms{{"0", Dict{{"房间编号", "1"}, {"解锁", true}, {"通向", Array{}}}},
                   {"1", Dict{{"房间编号", r.种类}, {"通向", Array{Dict{{"编号", "0"}}}}}}};
        进入(rooms, "1");
        EXPECT_EQ(钮(r.键)->时间文字(), "15分钟");
        按(r.键);
        EXPECT_EQ(Lord->可收集物资.get("道具", Array{}).size(), r.件数);
        EXPECT_TRUE(钮(r.键)->数据().禁用);
        if (std::string(r.种类) == "16") {
            EXPECT_EQ(page()->行动数组().back()->介绍文字().rfind("进行检定(敏捷、幸运)", 0), 0u);
        }
        到(20, 10, 0);
    }
}

TEST_F(副本, 插件柜的破解检定) {
    auto leader = Global->英雄数组.get(0, {}).as<英雄_数据基类>();
    leader->数据["智慧"] = 0;
    // Checks the value from 取数据(), which the chance is compared with at the end of the test, and
    // not just the raw field set above.
    ASSERT_EQ(leader->取数据().get("智慧", 0).ii(), 0);
    Var tool = 物品(物品代码::主板);
    // Level 3 is exactly the lowest level the window's item requirement accepts.
    tool.as<背包_道具基类>()->数据["增加能力"] = Array{Dict{{"编号", 能力代码::计算}, {"等级", 3}}};
    ASSERT_EQ(tool.as<背包_道具基类>()->取物品能力级别(能力代码::计算), 3);
    Lord->背包[2] = tool;
    const Dict picked{{"选择物品", Array{Dict{{"类型", "背包"}, {"编号", 2}, {"物品", tool}, {"数组", Lord->背包}}}}};

    for (const char* result : {"成功", "失败"}) {
        SCOPED_TRACE(result);
        进入(小副本(), "3");
        EXPECT_EQ(钮("解锁插件")->介绍文字(), "尚未解锁插件柜的开启权限");
        按("解锁插件");
        auto windows = 事件窗口();
        ASSERT_EQ(windows.size(), 1u);
        EXPECT_EQ(windows[0]->事件文本.get("标题", "").str(), "破解密码");
        EXPECT_EQ(windows[0]->事件文本.get("图像", 0).i(), 292);
        const Array buttons = windows[0]->按钮选项;
        ASSERT_EQ(buttons.size(), 2u);
        EXPECT_EQ(buttons[0].get("提示", "").str(), "进行检定(物品计算、智慧)");
        EXPECT_EQ(buttons[0].get("附加数据", {}).get("选择要求", {}).get("要求", {}).get("要求_技能", {}),
                  Var(Dict{{能力代码::计算, 3}}));
        EXPECT_EQ(buttons[1].get("文本", "").str(), "放弃");
        关闭事件窗口();
        答("NJNJD", Dict{{"结果", result}});
        // A shallow copy gives each trigger its own outer dictionary, so picked can be used again,
        // while the tool inside is still the same item.
        hub->触发事件("副本", "实验室生化插件_解锁", picked.duplicate(false));
        步(3);
        const Var check = 最后输入("NJNJD").get("数据", {});
        // 20 to start with, plus 3 levels times 6, plus 智慧 0, makes 38. The second entry is 100
        // and not the remaining 62.
        EXPECT_EQ(check.get("概率", {}).get(0, {}).get("概率", 0).i(), 38);
        EXPECT_EQ(check.get("概率", {}).get(1, {}).get("概率", 0).i(), 100);
        EXPECT_EQ(check.get("修正", {}), Var(Array{"设备效率", "智慧"}));
        EXPECT_EQ(Lord->背包[2], tool);  // the tool is not used up
        if (std::string(result) == "成功") {
            EXPECT_EQ(钮("解锁插件")->介绍文字(), "插件柜已开启");
            按("解锁插件");
            EXPECT_EQ(Lord->可收集物资.get("道具", Array{}).size(), 1u);
            EXPECT_EQ(钮("解锁插件")->介绍文字(), "你已经搜刮过这里了");
        } else {
            EXPECT_EQ(钮("解锁插件")->介绍文字(), "解锁失败，插件柜已被锁死");
            EXPECT_TRUE(钮("解锁插件")->数据().禁用);
        }
        到(20, 10, 0);
    }
    // Each level of 计算 adds 6 and each point of 智慧 one.
    leader->数据["智慧"] = 4;
    // picked was built before this change and is not built again. Level 5 counts in the next check
    // because picked refers to this same item object.
    tool.as<背包_道具基类>()->数据["增加能力"] = Array{Dict{{"编号", 能力代码::计算}, {"等级", 5}}};
    进入(小副本(), "3");
    hub->触发事件("副本", "实验室生化插件_解锁", picked.duplicate(false));
    步(3);
    // With an effective 智慧 of 4 this comes to 54. The value is read from the leader, so the sum
    // still holds if something else changes it.
    EXPECT_EQ(最后输入("NJNJD").get("数据", {}).get("概率", {}).get(0, {}).get("概率", 0).i(),
              20 + 30 + leader->取数据().get("智慧", 0).ii());
}

// The gate and the cabinet as a player meets them: the game's own event window, its
// item slot filled through the picker, and a hold on the button.
TEST_F(副本, 大门和插件柜经过事件窗口与物品选择) {
    // Reads the slot at the moment of the call, so the item must already be in the backpack.
    auto ref = [](int i) {
        return Var(Dict{{"类型", "背包"}, {"编号", i}, {"物品", Lord->背包[static_cast<size_t>(i)]}, {"数组", Lord->背包}});
    };
    // Looks the button up anew each time and returns null unless exactly one event window is open
    // and has that button. Callers check for null before using it.
    auto 按钮 = [&](size_t i) -> EVENT_AN* {
        auto windows = 事件窗口();
        if (windows.size() != 1 || windows[0]->按钮().size() <= i) return nullptr;
        return windows[0]->按钮()[i];
    };
    // Fills a button's item slot with what the picker answers, then holds the button.
    auto 选了再按 = [&](size_t i, Var picked) {
        EVENT_AN* b = 按钮(i);
        ASSERT_NE(b, nullptr);
        // The answer has to be in place before the slot is pressed, because the press is what
        // opens the picker. 计时进度 then stands for the finished hold on the button.
        答("WPXZ", picked);
        b->槽()->pressed.emit();
        步(2);
        b->计时进度();
        步(3);
    };

    Lord->背包[0] = 物品(物品代码::科学家身份卡);
    Lord->背包[1] = 物品(物品代码::科学家身份卡);
    进入(小副本());
    按("解锁门禁");
    ASSERT_NE(按钮(0), nullptr);
    EXPECT_FALSE(按钮(0)->可确认()) << "no card picked yet";
    // Picks the card in slot 1 and not the first one, so the checks below can tell the picked card
    // being used from the first card found being used.
    选了再按(0, Array{ref(1)});
    EXPECT_TRUE(事件窗口().empty());
    EXPECT_TRUE(Lord->背包[1].is_null()) << "the picked card is used up";
    EXPECT_FALSE(Lord->背包[0].is_null());
    EXPECT_EQ(房("0").get("解锁", false), Var(true));
    EXPECT_EQ(标签(), (std::vector<std::string>{"前进", "离开"}));

    Var tool = 物品(物品代码::主板);
    tool.as<背包_道具基类>()->数据["增加能力"] = Array{Dict{{"编号", 能力代码::计算}, {"等级", 3}}};
    Lord->背包[2] = tool;
    进入(小副本(), "3");
    // Giving up leaves the cabinet closed, not locked.
    按("解锁插件");
    {
        EVENT_AN* give_up = 按钮(1);
        ASSERT_NE(give_up, nullptr);
        give_up->计时进度();
        步(3);
    }
    EXPECT_TRUE(事件窗口().empty());
    EXPECT_EQ(钮("解锁插件")->介绍文字(), "尚未解锁插件柜的开启权限");
    EXPECT_FALSE(钮("解锁插件")->数据().禁用);

    答("NJNJD", Dict{{"结果", "成功"}});
    按("解锁插件");
    选了再按(0, Array{ref(2)});
    // One check in all: giving up earlier must not have opened one.
    EXPECT_EQ(窗口次数("NJNJD"), 1);
    EXPECT_EQ(Lord->背包[2], tool) << "the hacking tool stays";
    EXPECT_EQ(钮("解锁插件")->介绍文字(), "插件柜已开启");
}

TEST_F(副本, 存档读档后房间的标记都在) {
    进入(小副本(), "1");
    按("搜刮物资");
    走("前往:走廊");
    步(3);
    房("0")["解锁"] = true;
    房("3")["插件锁死"] = true;
    // A deep copy, taken before the live data is cleared, so neither the clearing nor the load can
    // change what the result is compared with.
    const Var before = Global->主数据.get("特殊场景内容", {}).duplicate(true);
    const std::string text = 存档格式::生成存档文本();
    auto checked = 存档格式::检查存档文本(text);
    ASSERT_TRUE(checked.ok) << checked.错误;
    // Wipes the dungeon and the scene first, so that what is found afterwards can only have come
    // from the save.
    Global->主数据["特殊场景内容"] = Var();
    Global->主数据["特殊场景"] = Var();
    hub->载入已检查存档(checked.数据);
    步(3);
    const Var after = Global->主数据.get("特殊场景内容", {});
    for (const char* id : {"0", "1", "2", "3"}) {
        SCOPED_TRACE(id);
        // Compares truth values, so a missing key equals false and a number that comes back as
        // another type does no harm. 事件 is among the keys because the fired event of room "2" must
        // not return with the load.
        for (const char* k : {"解锁", "已探索", "搜刮", "插件锁死", "事件"})
            EXPECT_EQ(after.get("房间", {}).get(id, {}).get(k, {}).truthy(), before.get("房间", {}).get(id, {}).get(k, {}).truthy())
                << k;
    }
    EXPECT_EQ(实验室::种子(), 777);
    EXPECT_EQ(page()->名称文字(), "实验室-走廊");
    // A save made at the gate right after the map brings the room id back as 0.0, still room "0".
    Global->主数据["特殊场景"] = Array{99.0, 0.0};
    EXPECT_EQ(实验室::当前房间编号(), "0");
}

}  // namespace
