// Rooms and wilderness events of the exploration set: item options, accidents named
// by the victim's own index, codes fired by name without their input, the tool named
// before its wear, the swamp's removals, exact loot without luck, the disabled money
// options, the zombie contact, and every code played once with an empty payload.
#include <fstream>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "BuildPaths.h"
#include "events/exploration_fixture.h"
#include "heroes/Hero.h"
#include "heroes/HeroTables.h"
#include "items/ItemCodes.h"
#include "items/ItemObject.h"

using namespace exploretest;

namespace {

// Event codes are put together as prefix, number and optional suffix, so 房 + "3_结果" fires
// 物资搜索_随机事件3_结果.
const std::string 房 = "物资搜索_随机事件";
const std::string 野 = "野外_随机事件";

std::shared_ptr<英雄_数据基类> 首领() { return Global->英雄数组.get(0, {}).as<英雄_数据基类>(); }

// Fills the party up to n members in all, rather than adding n: with one member already there,
// 加队员(3) creates two. A party of n or more is left alone.
void 加队员(int n) {
    while (static_cast<int>(Global->英雄数组.size()) < n) Global->英雄数组.push_back(Var(ClassHero->创建英雄(英雄编号::杀人兔)));
}

// An item with its own abilities {code: level} put over the catalogue's.
Var 能力物品(int 物品, std::initializer_list<std::pair<int, int>> 能力, int 槽) {
    auto item = Item->创建物品(物品, 50);
    Array list;
    for (auto [c, l] : 能力) list.push_back(Dict{{"编号", c}, {"等级", l}});
    // Replaces the whole ability list of this one item, so an option's requirement is met by
    // exactly the levels passed in and by nothing from the catalogue.
    item->数据["能力"] = list;
    Lord->背包[static_cast<size_t>(槽)] = Var(item);
    // The reference and the bag slot hold the same item object, so wear done through the pick also
    // shows on the bag's item. The result is a list of one, the shape in which a pick is passed to
    // an option.
    return Array{Dict{{"类型", "背包"}, {"编号", 槽}, {"物品", Var(item)}, {"数组", Var(Lord->背包)}}};
}

TEST_F(探索测试, 锁住的房间_没有工具只能离开_工具磨损_结果在建窗时定下) {
    触发(房 + "3", Dict{{"进度", 2}, {"类型", 0}});
    ASSERT_EQ(标题(), "锁住的房间");
    const Var pry = 按钮("撬开房门");
    const Var smash = 按钮("砸开房门");
    const Dict pry_payload = pry.get("附加数据", {}).dict();
    EXPECT_TRUE(pry_payload.has("选择要求")) << "a tool option waits for its pick";
    // Dicts are shared when copied, so options built from one payload would all see a pick written
    // into one of them. The identity check proves that this does not happen here.
    EXPECT_FALSE(pry_payload.same(窗()->按钮选项[2].get("附加数据", {}).dict())) << "its own copy";
    EXPECT_EQ(按钮("离开").get("提示", "").str(), "结束本次搜索");
    const std::string pry_to = pry.get("事件", {}).get("编号", "").str();
    // A rfind from position 0 is a starts-with test. The rest of the code varies, because the
    // outcome was already drawn when the window was built.
    EXPECT_TRUE(pry_to.rfind(房 + "3_结果", 0) == 0) << pry_to;
    EXPECT_TRUE(smash.get("事件", {}).get("编号", "").str().rfind(房 + "3_结果", 0) == 0);

    Var crowbar = 放入背包(物品代码::撬棍);
    // Keeping the item's own pointer lets the test read its durability after the choice, even if
    // the outcome were to take it out of the bag.
    auto item = crowbar.get(0, {}).get("物品", {}).as<背包_道具基类>();
    const double before = item->取属性().get("耐久度", 0).f();
    选("撬开房门", crowbar);
    EXPECT_TRUE(标题().rfind("锁住的房间:", 0) == 0) << 标题();
    EXPECT_LT(item->取属性().get("耐久度", 0).f(), before) << "every outcome wears the picked tool";
}

TEST_F(探索测试, 意外用受伤队员自己的编号点名) {
    加队员(3);
    std::set<int64_t> seen;
    // Forty seeds for each room give every one of the three members a turn as victim; the set
    // compared after the loop needs all of 0, 1 and 2.
    for (int seed = 0; seed < 40; ++seed) {
        eng::Random::game().seed_with(static_cast<uint64_t>(seed));
        for (const char* room : {"4", "5"}) {
            触发(房 + room);
            ASSERT_NE(窗(), nullptr);
            const Var go = 按钮("该死的!").get("附加数据", {});
            const int64_t k = go.get("选择编号", -1).i();
            ASSERT_TRUE(k >= 0 && k < 3);
            seen.insert(k);
            const std::string body = 窗()->事件文本.get("内容", "").str();
            // The index in the button's payload decides who is hurt and the tag in the text
            // decides who is named, so both must carry the same k.
            EXPECT_NE(body.find("[^队伍:" + std::to_string(k) + ":名称^]"), std::string::npos) << body;
            if (k != 0) {
                EXPECT_EQ(body.find("[^队伍:0:"), std::string::npos) << body;
            }
            // Without closing, a later firing that opened nothing would still find the old window
            // on top and pass unnoticed.
            关闭全部();
        }
    }
    EXPECT_EQ(seen, (std::set<int64_t>{0, 1, 2}));

    // The blow lands on that member, and the run goes on (no rooms left: the end window).
    auto hero = Global->英雄数组.get(2, {}).as<英雄_数据基类>();
    const double full = hero->数据.get("生命上限", 100).f();
    // Life is set to its maximum first, so that any damage at all makes the later comparison true.
    hero->数据["生命"] = full;
    触发(房 + "5_结果", Dict{{"选择编号", 2}});
    EXPECT_LT(hero->数据.get("生命", 0).f(), full);
    EXPECT_EQ(标题(), "结束搜索");
}

TEST_F(探索测试, 按名触发却缺少输入的代码只写日志) {
    Global->主数据["资金"] = 5000;
    const std::vector<std::string> codes{
        房 + "4_结果", 房 + "5_结果", 房 + "13_结果A_结果", 房 + "47_后续", 野 + "8_选项A", 野 + "9_选项A",
        野 + "11", 野 + "11_选项A", 野 + "11_选项B", 野 + "17_结果A", 野 + "21_后续", 野 + "26_后续", 野 + "27_选项A"};
    for (const std::string& code : codes) {
        SCOPED_TRACE(code);
        player.答复.记录.clear();
        // The payload carries nothing but an index: no picked item, no unit and no run. Each code
        // has to notice what it lacks before it opens a window or touches the money.
        触发(code, Dict{{"选择编号", 7}});
        EXPECT_EQ(窗(), nullptr);
        EXPECT_TRUE(player.答复.记录.empty());
        EXPECT_EQ(Global->主数据.get("资金", 0).i(), 5000);
    }
}

TEST_F(探索测试, 大树_工具名在磨损前读出_断了也照样点名) {
    Var pick = 能力物品(物品代码::伐木斧, {{能力代码::锋利, 2}, {能力代码::割除, 2}}, 0);
    auto axe = pick.get(0, {}).get("物品", {}).as<背包_道具基类>();
    const std::string name = axe->取属性().get("名称", "").str();
    // Brings the axe down to its last point of durability, so the wear of this single use breaks
    // it. The name was read above, while the axe was still whole.
    axe->置物品耐久度(1, false, true);
    触发(野 + "26");
    const Dict ask = 按钮("砍断大树").get("附加数据", {}).get("选择要求", {}).dict();
    EXPECT_EQ(ask.get("装备", false), Var(true));
    EXPECT_FALSE(ask.has("选择物品_社区"));
    选("砍断大树", pick);
    ASSERT_EQ(标题(), "大树拦路:清理");
    const std::string body = 窗()->事件文本.get("内容", "").str();
    // The placeholder must have been replaced by the real name, which is only possible if the code
    // reads the name before the wear removes the axe.
    EXPECT_EQ(body.find("[工具]"), std::string::npos);
    EXPECT_NE(body.find(name), std::string::npos) << body;
    EXPECT_TRUE(Lord->背包[0].is_null()) << "the worn-out axe broke";
    选("“轻轻松松”");
    const size_t n = 物资窗口().size();
    EXPECT_TRUE(n >= 2 && n <= 4) << n;
}

TEST_F(探索测试, 沼泽抛掉至多两件并逐件提示) {
    // One more candy than the event may take: of three, two go and one stays, which shows the
    // limit as well as the removal.
    for (int i = 0; i < 3; ++i) 放入背包(物品代码::糖果, i);
    触发(野 + "20");
    EXPECT_EQ(选项().size(), 2u) << "no option to leave";
    选("抛掉没用的东西");
    int left = 0;
    for (const Var& v : Lord->背包) left += !v.is_null();
    EXPECT_EQ(left, 1);
    int toasts = 0;
    // Counts exact matches, so one toast covering both candies would give 0 or 1 instead of the 2
    // expected.
    for (const std::string& t : 提示文本()) toasts += t == "背包中的【糖果】被移除了。";
    EXPECT_EQ(toasts, 2);
}

TEST_F(探索测试, 不看运气的物资恰好N件_农民按工具件数给) {
    // Luck is set high so that a loot count that took it into account would stray from the exact
    // numbers expected below.
    首领()->数据["幸运"] = 90;
    Array picks;
    // 放入背包 returns a list of one reference; get(0) unwraps it, so picks becomes a flat list of two
    // references and not a list of lists.
    for (int i = 0; i < 2; ++i) picks.push_back(放入背包(物品代码::扳手, i).get(0, {}));
    触发(野 + "9");
    选("用工具交换食物", picks);
    EXPECT_EQ(物资窗口().size(), 10u);
    EXPECT_TRUE(Lord->背包[0].is_null() && Lord->背包[1].is_null()) << "the tools are given away";

    // Exactly the price of the larger purchase: 1500 must still enable it and leave 0. The second
    // half repeats the offer with 1499, one short, where only the smaller purchase stays open.
    Global->主数据["资金"] = 1500;
    触发(野 + "21");
    EXPECT_FALSE(按钮("买").get("禁用", false).truthy());
    EXPECT_FALSE(按钮("大买特买").get("禁用", false).truthy());
    选("大买特买");
    EXPECT_EQ(Global->主数据.get("资金", -1).i(), 0);
    const Var goods = 物资窗口();
    ASSERT_EQ(goods.size(), 3u);
    for (const Var& g : goods.arr())
        EXPECT_TRUE(g.as<背包_道具基类>()->取词条(词条代码::未鉴定));

    Global->主数据["资金"] = 1499;
    触发(野 + "21");
    EXPECT_FALSE(按钮("买").get("禁用", false).truthy());
    EXPECT_TRUE(按钮("大买特买").get("禁用", false).truthy());
    关闭全部();
}

TEST_F(探索测试, 钱不够的选项变灰_争执的提示) {
    Global->主数据["资金"] = 40;
    触发(野 + "12");
    EXPECT_FALSE(按钮("少买一些").get("禁用", false).truthy());
    EXPECT_TRUE(按钮("多买一些").get("禁用", false).truthy());
    EXPECT_EQ(按钮("\"不要。\"").get("事件", {}).get("编号", "").str(), "Null");
    选("少买一些");
    // The small purchase costs 30, so 40 leaves 10. That remainder is also what greys out 亲自购买 in
    // the next event.
    EXPECT_EQ(Global->主数据.get("资金", -1).i(), 10);
    const size_t n = 物资窗口().size();
    EXPECT_TRUE(n == 2 || n == 3) << n;

    触发(野 + "25");
    EXPECT_EQ(按钮("说服买家").get("提示", "").str(), "进行检定(贸易、社交、幸运)");
    EXPECT_TRUE(按钮("亲自购买").get("禁用", false).truthy());
    选("说服买家");
    EXPECT_EQ(标题(), "路边的争执:成功调解");
    // No answer is set for this window in the test, so the success comes from the player's table.
    // What is checked here is its input: the three attributes that modify the roll, in the order
    // the hint names them.
    const Var wheel = 最后("NJNJD");
    EXPECT_EQ(wheel.get("数据", {}).get("修正", {}), Var(Array{"贸易", "社交", "幸运"}));
}

TEST_F(探索测试, 丧尸群接触_胜利移除单位_给肉只拿走一件) {
    Global->生成单位(Dict{{"编号", 0}, {"点数", 3}});
    ASSERT_FALSE(世界地图->地图单位数组.empty());
    // The unit just spawned is the last one in the array. The same object goes into the contact
    // payload, so the event can remove it from the map and the test can watch it.
    auto unit = 世界地图->地图单位数组.back();
    Array enemies{Var(ClassHero->创建英雄(英雄编号::普通丧尸))};
    const Dict contact{{"单位", enemies}, {"单位编号", Var(std::static_pointer_cast<eng::Object>(unit))}};

    触发(野 + "11", contact);
    ASSERT_EQ(标题(), "丧尸袭击");
    // Two equal pieces of meat, of which only the one in slot 0 is picked. Removing by item code
    // instead of by reference could take both or the wrong one.
    Var meat = 放入背包(物品代码::小块生肉, 0);
    放入背包(物品代码::小块生肉, 1);
    选("用食物吸引丧尸的注意力然后逃离", meat);
    EXPECT_TRUE(Lord->背包[0].is_null());
    EXPECT_FALSE(Lord->背包[1].is_null());
    EXPECT_TRUE(unit->存活()) << "the horde stays";

    // The answer must be in the table before the option is chosen, because the battle window
    // replies at once. Each choice closes its window, so the contact is fired again for every
    // outcome.
    答("NNZD", Dict{{"胜负", false}, {"我方逃跑", true}});
    触发(野 + "11", contact);
    选("战斗");
    EXPECT_TRUE(unit->存活()) << "a flight keeps the horde on the map";
    答("NNZD", Dict{{"胜负", true}});
    触发(野 + "11", contact);
    选("战斗");
    EXPECT_FALSE(unit->存活());
    EXPECT_EQ(最后("NNZD").get("敌方英雄", {}), Var(enemies)) << "the contact's own units fight";
}

TEST_F(探索测试, 化学泄露_不要冒险以空记录结束_真菌先开下一间再受害) {
    触发(房 + "26", Dict{{"进度", 1}, {"类型", 5}});
    EXPECT_FALSE(按钮("不要冒险").has("附加数据"));
    EXPECT_EQ(按钮("不要冒险").get("事件", {}).get("编号", "").str(), 房 + "0");
    关闭全部();
    auto leader = 首领();
    const double before = leader->数据.get("损伤", {}).get("中毒", {}).get("数值", 0).f();
    触发(房 + "18_结果", Dict{});
    // With no 进度 in the payload there is no next room, so the end window opens. The poison must
    // reach the leader all the same, which is why both are checked after one firing.
    EXPECT_EQ(标题(), "结束搜索");
    EXPECT_GT(leader->数据.get("损伤", {}).get("中毒", {}).get("数值", 0).f(), before);
}

// Every code of the set once, with an empty payload and with a run's: nothing throws,
// every window offers a choice, and every picture it shows has its caption.
TEST_F(探索测试, 每个代码空记录走一遍_图片都有说明) {
    std::set<int> captioned;
    {
        std::ifstream in(std::string(GAME_SOURCE_DIR) + "/tools/event_pictures.json");
        ASSERT_TRUE(in.good());
        for (const auto& row : nlohmann::json::parse(in)) captioned.insert(row.at("编号").get<int>());
    }
    auto set = 探索集();
    ASSERT_TRUE(set);
    std::set<int> shown;
    for (const std::string& code : set->全部代码()) {
        for (const Dict& payload : {Dict{}, Dict{{"进度", 1}, {"类型", 0}}}) {
            SCOPED_TRACE(code);
            // A deep copy gives the event a payload of its own, since codes such as the run step
            // change the one they receive.
            hub->触发事件("探索", code, payload.duplicate(true));
            步(3);
            for (EVENT* w : 窗口们()) {
                bool any = false;
                for (const Var& b : w->按钮选项) {
                    any = any || !b.get("禁用", false).truthy();
                    const Var to = b.get("事件", {});
                    const std::string next = to.get("编号", "").str();
                    // Only addresses inside this set can be looked up in it; options leading to
                    // another set are not followed here.
                    if (to.get("事件集", "").str() == "探索") {
                        EXPECT_TRUE(set->有代码(next) || 事件集::是关闭代码(next)) << next;
                    }
                }
                // A window whose options are all disabled would leave the player stuck, so at
                // least one must be open even with an empty payload.
                EXPECT_TRUE(any) << w->事件文本.get("标题", "").str();
                if (w->事件文本.has("图像")) shown.insert(static_cast<int>(w->事件文本.get("图像", 0).i()));
            }
            关闭全部();
        }
    }
    for (int p : shown) EXPECT_TRUE(captioned.count(p)) << "picture " << p << " has no caption";
    // Guards the loop itself: if most codes opened no window, the caption check would pass with
    // almost nothing to compare.
    EXPECT_GT(shown.size(), 60u);
}

}  // namespace
