/*
 * Runs the loading screen one frame at a time on the fixture's scene tree and checks what stands
 * afterwards. The tests put their input into shared state first, the setup's choice in Achieve or
 * a pending save in Qj, and then make a new LDZZ the current scene. Stepping the tree carries the
 * load through its stages until the main screen replaces the loader, or a failed stage leads back
 * to the title. A second game in the same process must start from fresh globals, so one test
 * dirties them on purpose between two loads.
 */
#include "front_fixture.h"
#include "frontend/LoadingScreen.h"
#include "frontend/SetupScreen.h"
#include "frontend/TitleScreen.h"
#include "heroes/Hero.h"
#include "items/ItemCatalogue.h"
#include "main/Main.h"
#include "main/Qj.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "state/TaskClass.h"

using namespace fronttest;

namespace {

class 载入测试 : public 前端测试 {
protected:
    struct 记录 {
        std::vector<double> 进度;
        // Stays -1 when no frame showed a loader, which no real bar maximum equals.
        double 最大 = -1;
        int 帧 = 0;
    };
    // Steps frame by frame until the main screen stands (or `frames` ran out).
    记录 载到主界面(int frames = 200) {
        记录 r;
        // Running out of frames is not reported here, so callers check for the main screen
        // themselves.
        for (int i = 0; i < frames && !当前<主界面>(); ++i) {
            tree.step(1.0 / 60);
            ++r.帧;
            // The loader can still be null in the first frames of the scene; such frames count in
            // 帧 but record no value.
            if (auto* l = 当前<LDZZ>(); l && l->载入器()) {
                r.进度.push_back(l->进度条()->value());
                r.最大 = l->进度条()->max_value;
            }
        }
        return r;
    }
    std::shared_ptr<英雄_数据基类> 首领() const { return Global->英雄数组.get(0, {}).as<英雄_数据基类>(); }
};

TEST_F(载入测试, 进度条跟着真实阶段走到最大再进入主界面) {
    Achieve->难度设定 = Dict{{"难度", 1}, {"职业", 1}, {"名称", "甲"}};
    tree.change_scene(std::make_unique<LDZZ>());
    记录 r = 载到主界面();
    ASSERT_TRUE(当前<主界面>());
    ASSERT_TRUE(Main);
    const int stages = LDZZ::新载入器()->阶段数();
    EXPECT_EQ(stages, 1 + 主界面::搭建阶段数() + 1);  // the node, the hub's stages, the console
    // The bar runs from 0 to stages - 1, so N stages give N different values, which is why the set
    // below must have exactly that size.
    EXPECT_EQ(r.最大, stages - 1);
    ASSERT_FALSE(r.进度.empty());
    for (size_t i = 1; i < r.进度.size(); ++i) EXPECT_GE(r.进度[i], r.进度[i - 1]) << i;
    EXPECT_EQ(r.进度.back(), stages - 1);
    // Every stage value showed once, one stage a frame.
    std::set<double> shown(r.进度.begin(), r.进度.end());
    EXPECT_EQ(static_cast<int>(shown.size()), stages);
    // The main screen started the game the setup chose.
    ASSERT_TRUE(首领());
    EXPECT_EQ(首领()->数据.get("名称", "").s(), "甲");
    EXPECT_EQ(Global->主数据.get("资金", 0).i(), 2000);
}

TEST_F(载入测试, 卡片是贴士或者物品并且贴士约占九分之五) {
    int tips = 0;
    const int n = 9000;
    for (int i = 0; i < n; ++i) {
        LDZZ::卡片 c = LDZZ::抽卡();
        if (c.是贴士) {
            ++tips;
            EXPECT_GE(c.序号, 0);
            EXPECT_LT(c.序号, 9);
        } else {
            EXPECT_GE(c.序号, 1);
            EXPECT_LT(c.序号, static_cast<int>(Item->物品.size()));
        }
    }
    // About 5000 of 9000 draws should be tips; 0.02 allows 180 either way, while one standard
    // deviation is about 47.
    EXPECT_NEAR(tips / double(n), 5.0 / 9.0, 0.02);
    // On the screen, the item card shows "#物品之" with the index, a blank and the name.
    for (uint64_t seed = 1; seed < 40; ++seed) {
        // The fixture's constant source would give each load the same entropy, so the seed changes
        // per load until an item card turns up.
        eng::Random::set_entropy_source([seed] { return seed; });
        tree.change_scene(std::make_unique<LDZZ>());
        走(0.2);
        auto* l = 当前<LDZZ>();
        ASSERT_TRUE(l);
        if (l->物品框()->is_visible()) {
            EXPECT_FALSE(l->贴士框()->is_visible());
            EXPECT_EQ(l->物品名称()->text().rfind("#物品之", 0), 0u);
            return;
        }
        EXPECT_TRUE(l->贴士框()->is_visible());
    }
    ADD_FAILURE() << "no item card in 40 loads";
}

TEST_F(载入测试, 第二局不留第一局的任何东西) {
    Achieve->难度设定 = Dict{{"难度", 1}, {"职业", 2}, {"名称", "第一"}};
    tree.change_scene(std::make_unique<LDZZ>());
    载到主界面();
    ASSERT_TRUE(首领());
    Global->主数据["资金"] = 99999;
    Lord->全局开关["杀死黑熊"] = 7;
    Lord->设置数据["音乐大小"] = 3;  // not saved to the file
    TaskClass->添加任务(TaskClass->任务列表.begin()->first);
    // Two entries now, so a size of 1 after the second load shows the array was rebuilt.
    Global->英雄数组.push_back(Global->英雄数组.get(0, {}));
    ASSERT_FALSE(TaskClass->任务.empty());

    // The title, a new setup, the loading screen again.
    前端::回到标题(tree);
    tree.step(0.01);
    State* t = 当前<State>();
    // The first press selects the entry and the second one opens it.
    t->条目(0)->press();
    t->条目(0)->press();
    tree.step(0.01);
    ZDY* z = 当前<ZDY>();
    ASSERT_TRUE(z);
    z->名称框()->set_text("第二");
    z->开始游戏();
    载到主界面();
    ASSERT_TRUE(当前<主界面>());
    EXPECT_EQ(Global->英雄数组.size(), 1u);
    EXPECT_EQ(首领()->数据.get("名称", "").s(), "第二");
    EXPECT_NE(Global->主数据.get("资金", 0).i(), 99999);
    // The fallback -1 differs from the expected 0, so the switch has to exist and be reset, not
    // just be absent.
    EXPECT_EQ(Lord->全局开关.get("杀死黑熊", -1).i(), 0);
    EXPECT_EQ(Lord->设置数据.get("音乐大小", 0).i(), 80);
    EXPECT_TRUE(TaskClass->任务.empty());
    EXPECT_TRUE(TaskClass->任务历史.empty());
}

TEST_F(载入测试, 没有选过难度时主数据保持默认难度) {
    // Taken from a newly built GlobalData, so the test holds whatever the default difficulty is.
    const Var fresh = GlobalData().主数据.get("难度", Var());
    tree.change_scene(std::make_unique<LDZZ>());
    走(0.05);  // the fresh world exists; nothing is built yet
    EXPECT_TRUE(Achieve->难度设定.empty());
    EXPECT_EQ(Global->主数据.get("难度", Var()), fresh);
    // Difficulty 0 is a real choice and must not be taken for "nothing chosen"; the fallback -1
    // below tells the two apart.
    Achieve->难度设定 = Dict{{"难度", 0}};
    tree.change_scene(std::make_unique<LDZZ>());
    走(0.05);
    EXPECT_EQ(Global->主数据.get("难度", -1).i(), 0);
}

TEST_F(载入测试, 失败的阶段提示并回到标题) {
    Qj->待载入存档 = Dict{{"假的", true}};
    tree.change_scene(std::make_unique<LDZZ>());
    LDZZ* l = 当前<LDZZ>();
    // A stage can be added only once the loader exists, which takes some frames after the scene
    // change.
    for (int i = 0; i < 30 && !l->载入器(); ++i) tree.step(1.0 / 60);
    ASSERT_TRUE(l->载入器());
    // The alert must name this stage. The next call ends on the title, so l is not used after it.
    l->载入器()->加入阶段("坏掉的层", [] { throw std::runtime_error("broken"); });
    载到主界面(60);
    EXPECT_FALSE(当前<主界面>());
    EXPECT_FALSE(Main);  // the half-built screen went with the loader
    EXPECT_TRUE(当前<State>());
    EXPECT_TRUE(Qj->待载入存档.is_null());
    ASSERT_EQ(提示.size(), 1u);
    EXPECT_EQ(提示[0].标题, "载入失败");
    EXPECT_NE(提示[0].文本.find("坏掉的层"), std::string::npos);
}

}  // namespace
