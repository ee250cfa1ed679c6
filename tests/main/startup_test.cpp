/*
 * Starts new games from different setup choices and checks the state they leave in the shared
 * Global, Lord and Achieve objects, and on the main screen. Each game goes through one helper that
 * swaps the scene, stores the choices, prepares the game and points hub at the new screen, so the
 * checks read state only after it returns. The last test starts no game of its own and checks what
 * the fixture has already set up.
 */
#include "heroes/Hero.h"
#include "heroes/HeroTables.h"
#include "hub_fixture.h"
#include "skills/BattleSkillTables.h"
#include "skills/SkillIds.h"

using namespace hubtest;

namespace {

class 开局 : public 中枢 {
protected:
    // A new main screen on the given choices, as the loading screen makes it.
    void 新游戏(Dict 设定) {
        // An empty scene takes the old main screen's place while the new game's state is written.
        // Until hub is assigned below, it still holds the old screen's pointer and must not be
        // used.
        tree.change_scene(std::make_unique<eng::Node>());
        tree.step(0.001);
        // The choices go in before 新局准备() and before the main screen is built, so both run with
        // this game's settings.
        Achieve->难度设定 = 设定;
        新局准备();
        hub = static_cast<主界面*>(tree.change_scene(std::make_unique<主界面>()));
        tree.step(0.001);
    }
    // Looked up afresh on each call, so it follows the latest 新游戏(). Tests assert it is non-null
    // before reading through it.
    std::shared_ptr<英雄_数据基类> 首领() { return Global->英雄数组.get(0, {}).as<英雄_数据基类>(); }
};

TEST_F(开局, 起源与变异模式) {
    struct Case {
        const char* 名;
        int 职业, 变异模式;
        int64_t 资金;
        Array 位置;
        double 变异度;
    };
    const std::vector<Case> cases = {
        {"lost", 0, 4, 0, Array{16, 18, 0}, 300},
        {"merchant", 1, 5, 2000, Array{4, 33, 0}, 200},
        {"mercenary", 2, 1, 150, Array{44, 10, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        新游戏(Dict{{"难度", 1}, {"职业", c.职业}, {"名称", "甲"}, {"头像", 4}, {"变异模式", c.变异模式}});
        ASSERT_TRUE(首领());
        EXPECT_EQ(首领()->数据.get("名称", "").s(), "甲");
        // The fallback of -1 keeps a missing key from passing as the 0 that "lost" expects; the
        // position checks below do the same.
        EXPECT_EQ(Global->主数据.get("资金", -1).i(), c.资金);
        EXPECT_EQ(Global->主数据.get("位置", {}).get(0, -1).i(), c.位置.get(0, 0).i());
        EXPECT_EQ(Global->主数据.get("位置", {}).get(1, -1).i(), c.位置.get(1, 0).i());
        EXPECT_EQ(Lord->全局开关.get("变异度", 0).f(), c.变异度);
        EXPECT_EQ(Global->主数据.get("时", 0).i(), 9);
        // The bag was given 100 slots, then cut to what the party carries.
        EXPECT_LT(Lord->背包.size(), 100u);
        EXPECT_EQ(Global->股票.size(), 8u);
    }
    auto merchant_level = [&] {
        return 首领()->数据.get("技能", Dict{}).get(static_cast<int>(skills::技能编号::有志商人), 0).i();
    };
    // With a top level of 1 the expected level is 1; with 5 it is 2.
    新游戏(Dict{{"难度", 1}, {"职业", 1}});
    // Two raises, up to the skill's level count.
    EXPECT_EQ(merchant_level(), std::min(2, ClassBattleSkill->最大等级(skills::技能编号::有志商人)));
}

TEST_F(开局, 首领的背景故事用玩家起的名字) {
    新游戏(Dict{{"难度", 1}, {"职业", 0}, {"名称", "林恩"}});
    ASSERT_TRUE(首领());
    const std::string bio = 首领()->取数据().get("介绍", "").str();
    EXPECT_NE(bio.find("林恩"), std::string::npos) << bio;
    EXPECT_EQ(bio.find("卢卡斯"), std::string::npos) << "the biography still names the template: " << bio;
    // 取数据() supplies the story although 数据 has no such key.
    EXPECT_FALSE(首领()->数据.has("介绍")) << "the save keeps no copy of the story";
    // A hero under its template's own name reads the story as written.
    auto lucas = ClassHero->创建英雄(英雄编号::卢卡斯);
    EXPECT_EQ(lucas->取数据().get("介绍", "").str(), ClassHero->模板(英雄编号::卢卡斯).get("介绍", "").str());
}

TEST_F(开局, 教程难度忽略选择) {
    新游戏(Dict{{"难度", 2}, {"职业", 3}, {"名称", "不用"}});
    ASSERT_TRUE(首领());
    EXPECT_EQ(首领()->数据.get("名称", "").s(), "皮特");
    EXPECT_EQ(首领()->数据.get("编号", -1).i(), 英雄编号::皮特);
    EXPECT_EQ(Lord->全局开关.get("新手教程步骤", 0).i(), 1);
    EXPECT_TRUE(hub->提示信号->is_visible());
    EXPECT_TRUE(hub->提示信号->find_as<eng::Control>("1")->is_visible());
    EXPECT_FALSE(hub->find_as<eng::Control>("固定节点/底部功能/功能4")->is_visible());
    EXPECT_EQ(Global->主数据.get("位置", {}).get(2, 0).i(), 5);
    // Each pointer names the control that moves it on: the bottom bar's hero button,
    // then the hero window's second tab, which hides it.
    auto 文本 = [&](const char* 帧) { return hub->提示信号->find_as<eng::Label>(std::string(帧) + "/文本")->text(); };
    const std::string hero = hub->find_as<eng::Button>("固定节点/底部功能/功能8")->text();
    EXPECT_NE(文本("1").find("【" + hero + "】"), std::string::npos) << 文本("1");
    hub->打开探索英雄界面();
    EXPECT_EQ(Lord->全局开关.get("新手教程步骤", 0).i(), 2);
    ASSERT_TRUE(hub->提示信号->find_as<eng::Control>("2")->is_visible());
    // This path resolves only while the hero window is open, so the lookup follows 打开探索英雄界面().
    auto* tab = hub->find_as<eng::Button>("浮动节点/NYXJD/窗体/列/页签/英雄页面按钮2");
    ASSERT_TRUE(tab);
    EXPECT_NE(文本("2").find("【" + tab->text() + "】"), std::string::npos) << 文本("2");
    tab->press();
    EXPECT_FALSE(hub->提示信号->is_visible());
    EXPECT_EQ(Lord->全局开关.get("新手教程步骤", 0).i(), 3);
    // Opening the window moved the step from 1 to 2 and the tab moved it to 3; opening it again
    // must not set it back to 2.
    hub->打开探索英雄界面();
    EXPECT_EQ(Lord->全局开关.get("新手教程步骤", 0).i(), 3);
}

TEST_F(开局, 经验曲线与准备) {
    Array skill = Lord->英雄_经验要求.get("技能", {}).arr(), level = Lord->英雄_经验要求.get("等级", {}).arr();
    // The sizes are asserted first because the lines below index into both arrays.
    ASSERT_EQ(skill.size(), 21u);
    ASSERT_EQ(level.size(), 501u);
    EXPECT_EQ(skill[0].i(), 500);
    EXPECT_EQ(skill[1].i(), 1100);
    EXPECT_EQ(level[0].i(), 300);
    EXPECT_EQ(level[1].i(), 552);
    EXPECT_EQ(Lord->地图探索数据.size(), Lord->地图数据.size());
    EXPECT_TRUE(eng::Files::exists(目录 + "/GameSave/Data"));
}

}  // namespace
