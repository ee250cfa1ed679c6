// San Francisco: the first-visit toll, the way into Deepwater Lane, the lane's
// scavenge, 蝮蛇's two talks, the relation gates, the customs check, the apartment
// box, the auction countdown, cooldowns that hide an entry at once, 瓦伦蒂娜 and the
// wharf, and the workshop tools of the gun shop.
#include "heroes/Hero.h"
#include "items/ItemCatalogue.h"
#include "items/ItemCodes.h"
#include "items/ItemObject.h"
#include "state/CampData.h"
#include "state/Statuses.h"
#include "places_fixture.h"

using namespace placetest;

namespace {

class 旧金山 : public 地点测试 {
protected:
    // The temporary part is set to zero so that r alone decides how the gates tested below behave.
    void 好感(int r) {
        CampData->阵营["5"]["关系"] = r;
        CampData->阵营["5"]["临时关系"] = 0;
    }
};

TEST_F(旧金山, 各个行动的效果) {
    // The 蝮蛇 row presses the same button twice: the first press brings the introduction and leaves
    // 蝮蛇_初次交谈 set, and the second then brings the ordinary talk. Rows that start with a switch
    // need it for a button to be on the list; the way to the 鲨鱼帮, for one, is absent without it.
    const std::vector<例> rows = {
        {"进出内城", {4, 33, 1}, {}, {"旧金山_进入内城", "旧金山_进入外城"}, {4, 33, 1}, {}, {}, {}, 20},
        {"诊所和枪店", {4, 33, 30}, {},
         {"旧金山_前往8号诊所", "黑鸟镇_和金英振交谈", "旧金山_离开8号诊所", "旧金山_进入查克枪械店", "旧金山_和查克交谈",
          "旧金山_离开查克枪械店"},
         {4, 33, 30}, {{"金英振", "金英振_对话"}, {"查克", "旧金山_进入查克枪械店"}}},
        {"塔比的家", {4, 33, 30}, {{"塔比初次登场", true}}, {"旧金山_塔比_交流"}, {4, 33, 30}, {{"塔比", "塔比_普通交流"}}},
        {"蝮蛇", {4, 33, 30}, {{"鲨鱼帮初次进入", true}},
         {"旧金山_前往鲨鱼帮总部", "鲨鱼帮_和蝮蛇交谈", "鲨鱼帮_和蝮蛇交谈", "鲨鱼帮_离开总部"}, {4, 33, 30},
         {{"蝮蛇", "蝮蛇_初次交流"}, {"蝮蛇", "蝮蛇_普通交流"}}, {}, {{"蝮蛇_初次交谈", true}}},
        {"离开深水巷", {4, 33, 30}, {}, {"旧金山_离开深水巷"}, {4, 33, 1}},
        {"离开旧金山", {4, 33, 1}, {}, {"离开据点"}, {4, 33, 0}, {}, {}, {}, 10},
        {"码头", {4, 33, 2}, {}, {"旧金山_进入渔人码头", "旧金山_和布尔基奇交谈", "旧金山_进入外城"}, {4, 33, 2},
         {{"布尔基奇", "布尔基奇_交谈"}}},
        {"买房", {4, 33, 2}, {}, {"旧金山_购买房屋"}, {4, 33, 2}, {}, {{"旧金山", "购买房屋"}}, {}, 0},
        {"公寓", {4, 33, 2}, {{"旧金山_购买房屋", true}}, {"旧金山_进入公寓", "购买家具", "旧金山_离开公寓"}, {4, 33, 2}, {},
         {{"特殊", "旧金山_购买家具"}}, {}, 5},
        {"中心区", {4, 33, 3}, {},
         {"旧金山_进入TST服装店", "旧金山_在左岸餐厅吃饭", "旧金山_进入商会总部", "旧金山_商会服务", "旧金山_股票交易",
          "旧金山_离开商会总部", "旧金山_进入内城"},
         {4, 33, 2},
         {{"莫里茨", "交谈"}, {"旧金山", "左岸餐厅_前菜"}, {"大湾区商会总部", "商会交互"}, {"股票机器", "旧金山股票"}}, {}, {},
         30},
        {"拍卖行", {4, 33, 3}, {}, {"旧金山_进入旧金山现代拍卖行", "旧金山拍卖行_参与拍卖", "旧金山拍卖行_离开拍卖行"},
         {4, 33, 3}, {{"旧金山拍卖行", "参与拍卖"}}, {}, {}, 80},
        {"酒馆", {4, 33, 11}, {{"瓦伦蒂娜出现", true}},
         {"旧金山_红蜘蛛酒馆_喝酒", "旧金山_红蜘蛛酒馆_玩21点", "旧金山_和瓦伦蒂娜交谈", "旧金山_离开红蜘蛛酒馆"}, {4, 33, 2},
         {{"红蜘蛛酒馆", "旧金山_红蜘蛛酒馆_和酒保交流"}, {"红蜘蛛酒馆", "旧金山_红蜘蛛酒馆_玩21点"},
          {"红蜘蛛酒馆", "旧金山_和瓦伦蒂娜交谈"}}},
        {"没人来的拍卖会", {4, 33, 5}, {}, {"旧金山_和负责人交谈", "旧金山_参与拍卖", "旧金山_离开拍卖会"}, {4, 33, 3},
         {{"旧金山拍卖会", "格里菲斯_普通交流"}, {"旧金山拍卖会", "参与拍卖"}}, {}, {}, 16},
    };
    for (const 例& c : rows) 跑(c);
}

TEST_F(旧金山, 第一次进城的过路费只有一次) {
    进城(4, 33);
    EXPECT_TRUE(对话过("旧金山", "初次进入旧金山外围"));
    EXPECT_TRUE(page()->可见());
    EXPECT_EQ(page()->名称文字(), "旧金山-最外围");
    对话记录.clear();
    按("离开据点");
    // Neither a second entry from the map nor a walk back out from the inner city may bring the
    // toll dialogue again.
    进城(4, 33);
    到(4, 33, 2);
    到(4, 33, 1);
    EXPECT_TRUE(对话记录.empty());
}

TEST_F(旧金山, 去深水巷_劫匪或塔比) {
    int robbed = 0;
    for (int i = 0; i < 300; ++i) {
        // With this switch true the lane brings no first meeting, so it is put back before each
        // walk.
        开关("塔比初次登场", false);
        到(4, 33, 1);
        对话记录.clear();
        const int64_t t0 = 分钟();
        按("旧金山_进入深水巷");
        EXPECT_EQ(分钟() - t0, 10);
        // The two outcomes exclude each other. A robbery leaves the party on level 1 without the
        // meeting, while an undisturbed walk ends on level 30 and must bring it. The ten minutes
        // pass either way.
        if (对话过("深水巷", "旧金山_深水巷_拦路抢劫")) {
            ++robbed;
            EXPECT_EQ(层(), 1);  // the robbery decides where the party ends up
            EXPECT_FALSE(对话过("塔比", "塔比_初次登场"));
        } else {
            EXPECT_EQ(层(), 30);
            EXPECT_TRUE(对话过("塔比", "塔比_初次登场"));
        }
    }
    EXPECT_GE(robbed, 30);
    EXPECT_LE(robbed, 90);
    // Once met, she is not met again, and her house is on the lane's list.
    开关("塔比初次登场", true);
    // Robberies can still happen on these walks, so the level is not checked here, and the party
    // is placed in the lane directly afterwards.
    for (int i = 0; i < 30; ++i) {
        到(4, 33, 1);
        对话记录.clear();
        按("旧金山_进入深水巷");
        EXPECT_FALSE(对话过("塔比", "塔比_初次登场"));
    }
    到(4, 33, 30);
    EXPECT_NE(钮("旧金山_塔比_交流"), nullptr);
    EXPECT_EQ(钮("旧金山_前往鲨鱼帮总部"), nullptr);
}

TEST_F(旧金山, 深水巷捡垃圾_幸运加成和冷却) {
    auto leader = Global->英雄数组.get(0, {}).as<英雄_数据基类>();
    for (int luck : {0, 16}) {
        SCOPED_TRACE(luck);
        leader->数据["幸运"] = luck;
        // The computed value must equal the raw one. If something else added to the leader's luck,
        // the item counts below would not belong to 0 and 16.
        ASSERT_EQ(leader->取数据().get("幸运", 0).ii(), luck);
        // The first round leaves the action cooling down, which would hide the button the second
        // round has to press.
        Lord->探索冷却 = Dict{};
        到(4, 33, 30);
        按("旧金山_深水巷_捡垃圾");
        const Array found = 最后输入("WZSJ").get("道具", Array{}).arr();
        EXPECT_EQ(found.size(), luck == 0 ? 5u : 7u);
        for (const Var& v : found) {
            // An item without a quality reads as -1 and fails the lower bound. The range is half
            // open: 0 is allowed, 30 is not.
            const double q = v.as<背包_道具基类>()->数据.get("质量", -1).f();
            EXPECT_GE(q, 0);
            EXPECT_LT(q, 30);
        }
        EXPECT_EQ(钮("旧金山_深水巷_捡垃圾"), nullptr);
    }
    // 180 hours from the press, less those the 48 minutes crossed.
    const int64_t left = Lord->探索冷却.get("旧金山_深水巷_捡垃圾", 0).i();
    // A press at ten past ends at 58 minutes past and leaves 180; one at twenty past ends in the
    // next hour and leaves 179.
    EXPECT_TRUE(left == 180 || left == 179) << left;
    // With 2 set, the first hour leaves 1 and the button stays hidden; the second leaves 0 and it
    // returns. The party does not move, so the list has to be refreshed by hand before each look.
    Lord->探索冷却["旧金山_深水巷_捡垃圾"] = 2;  // its last hours
    过小时(1);
    hub->刷新可执行项目();
    EXPECT_EQ(钮("旧金山_深水巷_捡垃圾"), nullptr);
    过小时(1);
    hub->刷新可执行项目();
    EXPECT_NE(钮("旧金山_深水巷_捡垃圾"), nullptr);
}

TEST_F(旧金山, 商会好感的两道门槛) {
    struct 行 {
        int 好感;
        bool 富人区, 总部;  // disabled
    };
    // The values stand on both sides of each gate: the headquarters is open at -25 and shut at
    // -26, the rich quarter open at -50 and shut at -51. A shut gate stays on the list, disabled
    // and with the reason as its description, unlike an action on cooldown, which leaves the list.
    for (const 行& r : {行{0, false, false}, 行{-25, false, false}, 行{-26, false, true}, 行{-50, false, true},
                        行{-51, true, true}}) {
        SCOPED_TRACE(r.好感);
        好感(r.好感);
        到(4, 33, 2);
        EXPECT_EQ(钮("旧金山_进入富人区")->数据().禁用, r.富人区);
        if (r.富人区) {
            EXPECT_EQ(钮("旧金山_进入富人区")->介绍文字(), "大湾区商会的好感度过低");
        }
        到(4, 33, 3);
        EXPECT_EQ(钮("旧金山_进入商会总部")->数据().禁用, r.总部);
        if (r.总部) {
            EXPECT_EQ(钮("旧金山_进入商会总部")->介绍文字(), "大湾区商会的好感度过低");
        }
    }
    // At −40 the check is open; its dialogue decides, and the ten minutes pass.
    好感(-40);
    跑({"入城审查", {4, 33, 2}, {}, {"旧金山_进入富人区"}, {4, 33, 2}, {{"旧金山", "旧金山入城审查"}}, {}, {}, 10});
}

TEST_F(旧金山, 公寓的储藏箱) {
    开关("旧金山_购买房屋", true);
    到(4, 33, 6);
    EXPECT_EQ(钮("打开箱子")->标题(), "『储藏箱:等级1』");
    EXPECT_EQ(钮("打开箱子")->介绍文字(), "把身上的东西放到箱子里");
    EXPECT_EQ(钮("购买家具")->介绍文字(), "购买家具之后，房屋会获得更多功能");
    按("打开箱子");
    Array shown = 最后输入("WZSJ").get("道具", Array{}).arr();
    // A box that was never filled is still shown as a full row of 15 empty slots.
    ASSERT_EQ(shown.size(), 15u);
    for (const Var& v : shown) {
        EXPECT_TRUE(v.is_null());
    }
    // Three items in slots 1, 5 and 9, as the player would leave them in the window.
    Array placed;
    for (int i = 0; i < 15; ++i) placed.push_back(Var());
    for (int at : {1, 5, 9}) placed[static_cast<size_t>(at)] = Var(Item->创建物品(物品代码::绷带, 50));
    Lord->物品储存变量["旧金山_房屋"] = placed;
    按("打开箱子");
    shown = 最后输入("WZSJ").get("道具", Array{}).arr();
    ASSERT_EQ(shown.size(), 15u);
    // Opening the box closes the gaps in the stored list, so 15 slots with three items become 3
    // entries, while the window is still given 15.
    EXPECT_EQ(Lord->物品储存变量.get("旧金山_房屋", Array{}).size(), 3u);
    按("打开箱子");
    shown = 最后输入("WZSJ").get("道具", Array{}).arr();
    ASSERT_EQ(shown.size(), 15u);
    for (size_t i = 0; i < 15; ++i) {
        // The items from slots 1, 5 and 9 now stand in 0, 1 and 2, and the rest is empty.
        EXPECT_EQ(shown[i].is_null(), i >= 3) << i;
    }
    // The switch counts from zero: unset reads as level 1, and 2 as level 3. Each level holds 15
    // slots, so 3 × 15 gives the 45 checked below.
    开关("旧金山_箱子等级", 2);
    hub->刷新可执行项目();
    EXPECT_EQ(钮("打开箱子")->标题(), "『储藏箱:等级3』");
    按("打开箱子");
    EXPECT_EQ(最后输入("WZSJ").get("道具", Array{}).size(), 45u);
}

TEST_F(旧金山, 拍卖会的倒计时) {
    struct 行 {
        int 小时;
        const char* 尾;  // nullptr: no countdown line
    };
    // Whole days are counted, but exactly 24 hours still reads as less than one day: 25 gives 1,
    // and 240 / 24 gives 10.
    for (const 行& r : {行{0, nullptr}, 行{24, "距离拍卖会再次开始还有:不到1天。"}, 行{25, "距离拍卖会再次开始还有:1天。"},
                        行{240, "距离拍卖会再次开始还有:10天。"}}) {
        SCOPED_TRACE(r.小时);
        Lord->探索冷却 = Dict{};
        if (r.小时) Lord->探索冷却["旧金山拍卖行_参与拍卖"] = r.小时;
        到(4, 33, 14);
        到(4, 33, 14);  // twice: still one line
        const std::string plain = "“" + page()->当前脚本()->场景数据().介绍 + "”";
        if (!r.尾) {
            EXPECT_EQ(page()->描述文字(), plain);
        }
        else EXPECT_EQ(page()->描述文字(), "“" + page()->当前脚本()->场景数据().介绍 + "\n" + r.尾 + "\n”");
    }
}

TEST_F(旧金山, 冷却的行动当场消失) {
    到(4, 33, 14);
    按("旧金山拍卖行_参与拍卖");
    // No refresh is called between the press and this check, so the press itself has to take the
    // button off the list.
    EXPECT_EQ(钮("旧金山拍卖行_参与拍卖"), nullptr);
    EXPECT_EQ(Lord->探索冷却.get("旧金山拍卖行_参与拍卖", 0).i(), 239);
    到(4, 33, 11);
    按("旧金山_红蜘蛛酒馆_玩21点");
    EXPECT_EQ(钮("旧金山_红蜘蛛酒馆_玩21点"), nullptr);
    EXPECT_EQ(Lord->探索冷却.get("旧金山_红蜘蛛酒馆_玩21点", 0).i(), 60);
}

TEST_F(旧金山, 瓦伦蒂娜与布尔基奇) {
    到(4, 33, 11);
    EXPECT_EQ(钮("旧金山_和瓦伦蒂娜交谈"), nullptr);
    开关("瓦伦蒂娜出现", true);
    到(4, 33, 11);
    EXPECT_EQ(键().back(), "旧金山_离开红蜘蛛酒馆");
    EXPECT_EQ(键()[键().size() - 2], "旧金山_和瓦伦蒂娜交谈");
    // 瓦伦蒂娜出现 is still true here, so the recruitment switch must hide her by itself.
    开关("瓦伦蒂娜招募", true);
    到(4, 33, 11);
    EXPECT_EQ(钮("旧金山_和瓦伦蒂娜交谈"), nullptr);
    // Her first appearance comes one time in five on the way in, then never again.
    int shown = 0;
    for (int i = 0; i < 300; ++i) {
        开关("瓦伦蒂娜出现", false);
        到(4, 33, 2);
        对话记录.clear();
        按("旧金山_进入红蜘蛛酒馆");
        ASSERT_EQ(层(), 11);
        if (对话过("红蜘蛛酒馆", "旧金山_红蜘蛛酒馆_初见瓦伦蒂娜")) {
            ++shown;
            // The first sight of her sets the very switch that lists her talk, which is why the
            // loop clears it before each visit.
            EXPECT_EQ(Lord->全局开关.get("瓦伦蒂娜出现", false), Var(true));
        }
    }
    EXPECT_GE(shown, 30);
    EXPECT_LE(shown, 90);

    // With this status on the leader the wharf offers the way back and nothing else; the 码头 row
    // above shows the talk that is there without it.
    Global->英雄数组.get(0, {}).as<英雄_数据基类>()->新增状态(状态编号::雇佣_布尔基奇, 7);
    到(4, 33, 8);
    EXPECT_EQ(标签(), std::vector<std::string>{"回到外城区"});
}

TEST_F(旧金山, 枪店里有四样工具) {
    到(4, 33, 13);
    EXPECT_EQ(Global->取可用工具().size(), 4u);
    到(4, 33, 30);
    EXPECT_TRUE(Global->取可用工具().empty());
}

}  // namespace
