/*
 * Opens the setup screen inside a scene tree and checks three things: the widgets against the
 * screen's own character record, the answers to presses, and the record that starting a game
 * leaves in Achieve->难度设定. The tests press buttons or call the screen's handlers directly, then
 * read the result. A change of scene needs a tree step before the new scene is looked up, while
 * widget texts are read straight after a press. The random generator and the store bridge are
 * shared state outside the screen, so the tests that depend on them seed or start them first.
 */
#include "GameSetup.h"
#include "fixtures/FakeStorePlugin.h"
#include "front_fixture.h"
#include "frontend/SetupScreen.h"
#include "frontend/TitleScreen.h"
#include "skills/BattleSkillTables.h"
#include "state/Lord.h"

using namespace fronttest;

namespace {

class 设置测试 : public 前端测试 {
protected:
    // The tree takes ownership of the screen, so the pointer returned here is borrowed and lasts
    // only until the next change of scene.
    ZDY* 打开() {
        tree.change_scene(std::make_unique<ZDY>());
        tree.step(0.01);
        return 当前<ZDY>();
    }
    // Gives the cells in list order, the origin first and then the skills. Cells queued for
    // deletion are still children of the list, so they are left out; otherwise a count taken right
    // after a click could include cells already replaced.
    static std::vector<SSJMJN*> 单元格(ZDY* z) {
        std::vector<SSJMJN*> out;
        for (const auto& c : z->技能列表()->children())
            if (auto* s = dynamic_cast<SSJMJN*>(c.get()); s && !s->is_queued_for_deletion()) out.push_back(s);
        return out;
    }
};

TEST_F(设置测试, 标题第一项按两次进入设置) {
    前端::回到标题(tree);
    tree.step(0.01);
    State* t = 当前<State>();
    t->条目(0)->press();
    tree.step(0.01);
    EXPECT_EQ(当前<State>(), t);
    t->条目(0)->press();
    tree.step(0.01);
    EXPECT_TRUE(当前<ZDY>());
}

// The setup screen rolls before any game reseeds the generator, so its first roll is
// what the start-up's seeding makes it: another launch's entropy rolls another leader,
// a fixed seed rolls the same one whatever the machine drew.
TEST_F(设置测试, 首次掷点随启动的熵而变_固定种子时不变) {
    // Packs origin, five attributes and the id:level pairs into one string, so two rolls compare
    // in a single check. Each call seeds before the screen exists, because the roll is made while
    // it opens.
    auto 首次掷点 = [&](uint64_t 固定种子, uint64_t 熵) {
        app::播种随机数(固定种子, 熵);
        前端::回到标题(tree);
        tree.step(0.01);
        State* t = 当前<State>();
        t->条目(0)->press();
        tree.step(0.01);
        t->条目(0)->press();
        tree.step(0.01);
        ZDY* z = 当前<ZDY>();
        // Two failed openings give equal strings, so the EXPECT_NE checks below are the ones that
        // notice a screen that never opened.
        if (!z) return std::string("no setup screen");
        std::string roll = std::string(z->角色().起源->名称);
        for (int i = 0; i < 5; ++i) roll += " " + z->属性数值(i)->text();
        for (const auto& [id, lv] : z->角色().技能) roll += " " + std::to_string(id.ii()) + ":" + std::to_string(lv.ii());
        return roll;
    };
    const uint64_t 熵甲 = 0x9e3779b97f4a7c15ULL, 熵乙 = 0x2545f4914f6cdd1dULL;
    // A fixed seed of 0 counts as none, which leaves the roll to the entropy; 42 and 43 below
    // override it.
    EXPECT_NE(首次掷点(0, 熵甲), 首次掷点(0, 熵乙));
    EXPECT_EQ(首次掷点(0, 熵甲), 首次掷点(0, 熵甲));
    EXPECT_EQ(首次掷点(42, 熵甲), 首次掷点(42, 熵乙));
    EXPECT_NE(首次掷点(42, 熵甲), 首次掷点(43, 熵甲));
    // Under a fixed seed, a draw of entropy later in the run (a game starting) follows from it.
    app::播种随机数(42, 熵甲);
    const uint64_t 后来 = eng::Random::entropy();
    app::播种随机数(42, 熵乙);
    EXPECT_EQ(eng::Random::entropy(), 后来);
}

TEST_F(设置测试, 打开时的预选与单元格) {
    ZDY* z = 打开();
    EXPECT_EQ(z->名称框()->text(), "卢卡斯");
    EXPECT_EQ(z->当前头像(), 1);
    EXPECT_TRUE(z->性别(0)->is_pressed());
    EXPECT_TRUE(z->难度选项(1)->is_pressed());
    EXPECT_TRUE(z->变异选项(1)->is_pressed());
    EXPECT_TRUE(z->食物选项(0)->is_pressed());
    // Option buttons and their explanation texts share an index: option 1 pressed shows text 1.
    EXPECT_EQ(z->难度说明()->text(), ZDY::难度文本()[1]);
    EXPECT_EQ(z->变异说明()->text(), ZDY::变异度文本()[1]);
    EXPECT_EQ(z->食物说明()->text(), ZDY::食物消耗文本()[0]);
    EXPECT_TRUE(z->角色面板()->is_visible());
    EXPECT_FALSE(z->规则面板()->is_visible());

    开局角色& r = z->角色();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(z->属性数值(i)->text(), std::to_string(r.属性值(i)));
    EXPECT_EQ(z->总和()->text(), "属性总和: " + std::to_string(r.总和()));
    auto cells = 单元格(z);
    // One cell for the origin plus one for each skill; the assertion also keeps the indexing below
    // within range.
    ASSERT_EQ(cells.size(), 1 + r.技能.size());
    EXPECT_FALSE(cells[0]->类型);
    EXPECT_EQ(cells[0]->标题()->text(), std::string("起源:") + r.起源->名称);
    EXPECT_EQ(cells[0]->内容()->text(), r.起源->介绍);
    // Starts past the origin cell and advances with the record, so the cells must list the skills
    // in the record's own order.
    size_t k = 1;
    for (const auto& [id, lv] : r.技能) {
        const auto* row = ClassBattleSkill->等级行(id.ii(), lv.ii());
        ASSERT_TRUE(row);
        EXPECT_EQ(cells[k]->标题()->text(), "『" + row->名称 + "』 Lv." + std::to_string(lv.ii()));
        EXPECT_EQ(cells[k]->内容()->text(), row->介绍);
        ++k;
    }
}

TEST_F(设置测试, 头像翻页循环) {
    struct Case {
        std::vector<int> 步;
        int 头像;
    };
    // Together the cases describe a ring of 1, 3, 129, 76. Four steps forward come back to 1, and
    // two back then one forward go 76, 129, 76.
    const std::vector<Case> cases = {{{-1}, 76}, {{1}, 3}, {{1, 1}, 129}, {{1, 1, 1, 1}, 1}, {{-1, -1, 1}, 76}};
    for (const Case& c : cases) {
        // A new screen for each case puts the portrait back at 1, where each walk starts.
        ZDY* z = 打开();
        for (int s : c.步) z->find_as<eng::Button>(s > 0 ? "角色面板/下一头像" : "角色面板/上一头像")->press();
        EXPECT_EQ(z->当前头像(), c.头像);
    }
}

TEST_F(设置测试, 锁定标记与技能单元格) {
    ZDY* z = 打开();
    z->锁定标记(1)->press();
    EXPECT_EQ(z->属性标题(1)->text(), "体质(锁定)");
    EXPECT_EQ(z->属性标题(0)->text(), "力量");
    z->锁定标记(3)->press();  // the lock moves
    EXPECT_EQ(z->属性标题(1)->text(), "体质");
    EXPECT_EQ(z->属性标题(3)->text(), "敏捷(锁定)");
    // Read before the roll, since only the locked attribute has to come through it unchanged.
    const int kept = z->角色().属性值(3);
    z->find_as<eng::Button>("角色面板/重摇")->press();
    EXPECT_EQ(z->角色().属性值(3), kept);
    EXPECT_EQ(z->属性数值(3)->text(), std::to_string(kept));
    // Pressing the mark that holds the lock releases it, so the suffix goes away without another
    // attribute taking it.
    z->锁定标记(3)->press();
    EXPECT_EQ(z->属性标题(3)->text(), "敏捷");

    auto cells = 单元格(z);
    ASSERT_GE(cells.size(), 2u);
    const size_t before = cells.size();
    cells[0]->点击();  // the origin cell does nothing
    EXPECT_FALSE(z->角色().锁住技能);
    EXPECT_EQ(单元格(z).size(), before);
    const int skill = cells[1]->编号;
    cells[1]->点击();
    ASSERT_TRUE(z->角色().锁住技能);
    EXPECT_EQ(z->角色().锁住技能->first, skill);
    // Fetched again so the title checked belongs to a cell still in the list. The locked skill has
    // to stay at index 1.
    cells = 单元格(z);
    EXPECT_NE(cells[1]->标题()->text().find("(锁定)"), std::string::npos);
    cells[1]->点击();
    EXPECT_FALSE(z->角色().锁住技能);
    for (SSJMJN* c : 单元格(z)) EXPECT_EQ(c->标题()->text().find("(锁定)"), std::string::npos);
}

TEST_F(设置测试, 违禁名字被拒绝后以卢卡斯开始) {
    ZDY* z = 打开();
    z->名称框()->set_text("张毒品三");
    // Confirming only swaps the character panel for the rules panel; the name is not judged until
    // the game is started.
    z->确定按钮();
    EXPECT_TRUE(z->规则面板()->is_visible());
    EXPECT_FALSE(z->角色面板()->is_visible());
    z->开始游戏();
    tree.step(0.01);
    EXPECT_EQ(提示, (std::vector<提示框>{{"请使用其他词汇。", "名称违规"}}));
    EXPECT_EQ(z->名称框()->text(), "卢卡斯");
    EXPECT_EQ(当前<ZDY>(), z);
    // A refused start must leave no trace in the new game record, not even the choices that were
    // valid.
    EXPECT_TRUE(Achieve->难度设定.empty());
}

TEST_F(设置测试, 开始时逐项写入新局记录) {
    // The unrelated key shows that starting writes into the existing record instead of replacing
    // it, while the old 难度 of 2 must give way to 0.
    Achieve->难度设定 = Dict{{"保留", "原样"}, {"难度", 2}};
    ZDY* z = 打开();
    z->名称框()->set_text("艾米");
    z->性别(1)->press();
    z->find_as<eng::Button>("角色面板/下一头像")->press();
    z->find_as<eng::Button>("角色面板/下一头像")->press();
    z->难度选项(0)->press();
    z->变异选项(5)->press();
    z->食物选项(3)->press();
    EXPECT_EQ(z->变异说明()->text(), ZDY::变异度文本()[5]);
    EXPECT_EQ(z->食物说明()->text(), ZDY::食物消耗文本()[3]);
    const 开局角色 r = z->角色();
    z->开始游戏();
    const Dict& d = Achieve->难度设定;
    EXPECT_EQ(d.get("保留", "").s(), "原样");
    EXPECT_EQ(d.get("职业", -1).i(), r.起源->编号);
    EXPECT_EQ(d.get("名称", "").s(), "艾米");
    // From here to 队友食物消耗 each fallback differs from the value expected, so a missing key fails
    // instead of passing by chance.
    EXPECT_EQ(d.get("头像", 0).i(), 129);
    EXPECT_EQ(d.get("性别", 0).i(), 1);
    EXPECT_EQ(d.get("难度", -1).i(), 0);
    EXPECT_EQ(d.get("变异模式", -1).i(), 5);
    EXPECT_EQ(d.get("队友食物消耗", -1).i(), 3);
    // The fallbacks differ, -1 against 0, so an attribute missing on both sides still fails.
    for (const char* k : 开局角色::属性顺序()) EXPECT_EQ(d.get("属性", {}).get(k, -1).i(), r.属性.get(k, 0).i()) << k;
    EXPECT_EQ(d.get("技能", {}).dict(), r.技能);
    // A copy: rolling again leaves the record alone.
    EXPECT_FALSE(d.get("技能", {}).dict().same(z->角色().技能));
}

TEST_F(设置测试, 激励视频只在加载成功时播放且不给奖励) {
    std::vector<std::string> calls;
    // Starting the bridge logs a call of its own at index 0, which is why the video calls are
    // looked for from index 1.
    TapTapBridge->启动(tree, std::make_unique<eng::FakeStorePlugin>(&calls));
    ZDY* z = 打开();
    z->观看广告();
    // The group is named as soon as the video is asked for, before any answer can arrive, because
    // the bridge routes the codes by it.
    EXPECT_EQ(TapTapBridge->组信号, "自定义窗口");
    tree.step(0.01);  // the fake answers 200, then the video's codes
    tree.step(0.01);
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[1], "initRewardVideoAd  激励测试 " + eng::Os::device_id());
    EXPECT_EQ(calls[2], "showRewardVideoAd");
    EXPECT_EQ(calls.size(), 3u);  // 205 and the rest change nothing
}

}  // namespace
